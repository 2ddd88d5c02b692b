// Material files (.ZRM): the static colours and power, the name and the texture source of a
// material. Tracks other than the animation progress, the cut-out and the texture transform
// stay with effects and objects.
#include "io/file_header.h"
#include "platform/paths.h"
#include "scene/animation_cache.h"
#include "scene/material_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

namespace {

// Everything a material file holds, read whole before the material is touched.
struct MaterialFileBody {
  int32_t type = 0;
  wchar_t name[MIRQ_MAX_PATH] = {};
  D3DMATERIAL9 current{};
  wchar_t path[MIRQ_MAX_PATH] = {};  // picture, or animation folder
  int32_t reserved = 0;
  CFrameCore<float> progress;
  int32_t videoNumber = 0;
};

bool ReadContent(BinaryReader& in, MaterialFileBody& body) {
  if (!in.read(body.type) || !in.readStringField(body.name, MIRQ_MAX_PATH) || !in.read(body.current)) return false;
  int32_t frameCount = 0;
  switch (body.type) {
    case MATERIAL_COLOR:
      return true;
    case MATERIAL_TEXTURE:
      return in.readStringField(body.path, MIRQ_MAX_PATH);
    case MATERIAL_ANIMATION:
      return in.readStringField(body.path, MIRQ_MAX_PATH) && in.read(frameCount) && in.read(body.reserved) &&
             body.progress.LoadTrack(in) == 0;
    case MATERIAL_VIDEO:
      return in.read(body.videoNumber) && body.videoNumber >= 0 && body.videoNumber < CMaterialCore::kVideoChannels;
    default:
      return false;
  }
}

bool ReadBody(BinaryReader& in, MaterialFileBody& body) {
  if (!ReadContent(in, body)) return false;
  mirq::KeepInLibrary(body.path, MIRQ_MAX_PATH);
  return true;
}

}  // namespace

long CMaterialCore::SaveMaterialFile(const wchar_t* name) {
  if (!name) return E_FAIL;
  UpdateMaterial(0);
  mirq::SafeFileWriter file(mirq::ResolveLibraryPath(name));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  mirq::HeaderPositions header = mirq::WriteHeader(out, FILE_MATERIAL, Context().MaterialPreview(*this));
  out.writeUtf16(mirq::NewIdentifier());
  WriteMaterialFileBody(out);
  out.patchLength(header.dataLength);
  return file.finish(out.ok());
}

void CMaterialCore::WriteMaterialFileBody(BinaryWriter& out) const {
  out.write(static_cast<int32_t>(materialType_));
  out.writeUtf16(materialName_.view());
  out.write(StoredMaterial());
  if (materialType_ == MATERIAL_TEXTURE)
    out.writeUtf16(texturePath_.view());
  else if (materialType_ == MATERIAL_ANIMATION)
    WriteAnimationFields(out);
  else if (materialType_ == MATERIAL_VIDEO)
    out.write(static_cast<int32_t>(videoNumber_));
}

long CMaterialCore::LoadMaterialFile(const wchar_t* name) {
  mirq::FileHandle file = name ? mirq::OpenFile(mirq::ResolveLibraryPath(name), "rb") : nullptr;
  if (!file) return E_FAIL;
  BinaryReader in(file.get());
  int32_t fileType = 0;
  std::u16string magic;
  if (!mirq::ReadSignature(in, fileType, magic) || fileType != FILE_MATERIAL || magic != mirq::MagicString(FILE_MATERIAL))
    return E_FAIL;
  MaterialFileBody body;
  body.progress.AssignTrack(animationProgress);
  if (!mirq::SkipHeaderRest(in) || !ReadBody(in, body)) return E_FAIL;

  // The file replaces the source: earlier embedded bytes and animation no longer describe it.
  DropEmbeddedMedia();
  LeaveAnimation();
  materialType_ = static_cast<MATERIAL_TYPE>(body.type);
  setMaterialName(body.name);
  current_ = body.current;
  readMaterial_ = body.current;
  TakeStaticValues(current_);
  materialFlag_ = 1;
  if (materialType_ == MATERIAL_TEXTURE) {
    texturePathFlag_ = 1;
    textureType_ = TEX_PICTURE;
    setTextureName(body.path);
    texturePath_.assign(body.path);
    LoadOwnTexture(texturePath_.c_str());
  } else if (materialType_ == MATERIAL_ANIMATION) {
    textureType_ = TEX_ANIMATION;
    animationReserved = body.reserved;
    animationProgress.AssignTrack(body.progress);
    if (body.path[0] != 0) ShowAnimation(body.path);
  } else if (materialType_ == MATERIAL_VIDEO) {
    textureType_ = TEX_VIDEO;
    videoNumber_ = body.videoNumber;
  }
  return 0;
}
