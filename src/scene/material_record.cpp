// The material record (tag 0) of object and effect files, and the media a material adds to an
// effect file that embeds its media.
#include "fx/fx_record.h"
#include "platform/paths.h"
#include "scene/animation_cache.h"
#include "scene/material_core.h"
#include "scene/object_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

namespace {

constexpr int32_t kCutOutTag = 6;
constexpr int32_t kColoursTag = 13;
constexpr int32_t kRenderFaceTag = 16;

bool IsMaterialType(int32_t type) { return type >= MATERIAL_COLOR && type <= MATERIAL_ANIMATION; }
bool IsRenderFace(int32_t face) { return face >= RENDER_BOTH && face <= RENDER_FRONT; }

}  // namespace

long CMaterialCore::CollectMaterialMedia(mirq::EmbedList& list) {
  CollectOwnMedia(list);
  // Then what the filters draw with, whatever the material shows.
  for (const auto& fx : filters_)
    if (fx->CollectTexture(list) != S_OK) return E_FAIL;
  return 0;
}

void CMaterialCore::CollectOwnMedia(mirq::EmbedList& list) {
  mediaIndex_ = -1;
  mirq::EmbedRecord record;
  if (materialType_ == MATERIAL_TEXTURE) {
    record.kind = mirq::EMBED_PICTURE;
    record.path = texturePath_.view();
  } else if (materialType_ == MATERIAL_ANIMATION && animation_) {
    record.kind = mirq::EMBED_SEQUENCE;
    record.path = animation_->folder;
  } else {
    return;
  }
  // A material without a picture has nothing to embed; an empty path would fail the save.
  if (record.path.empty() && embeddedMedia_.empty()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == record.kind && list[i].path == record.path) {
      mediaIndex_ = static_cast<int>(i);
      return;
    }
  }
  if (!embeddedMedia_.empty()) {
    record.bytes = embeddedMedia_.data();
    record.size = embeddedMedia_.size();
  }
  mediaIndex_ = static_cast<int>(list.size());
  list.push_back(std::move(record));
}

void CMaterialCore::WriteAnimationFields(BinaryWriter& out) const {
  out.writeUtf16(animation_ ? animation_->folder : L"");
  out.write(animation_ ? animation_->frameCount : int32_t{0});
  out.write(static_cast<int32_t>(animationReserved));
  animationProgress.SaveTrack(out);
}

void CMaterialCore::WriteSource(BinaryWriter& out) const {
  if (materialType_ == MATERIAL_TEXTURE) {
    out.write(static_cast<int32_t>(textureType_));
    if (textureType_ == TEX_PICTURE) {
      out.writeUtf16(textureName_.view());
      out.write(texturePathFlag_);
      if (texturePathFlag_) out.writeUtf16(texturePath_.view());
    }
  } else if (materialType_ == MATERIAL_ANIMATION) {
    WriteAnimationFields(out);
  } else if (materialType_ == MATERIAL_VIDEO) {
    out.write(static_cast<int32_t>(videoNumber_));
  }
}

long CMaterialCore::SaveMaterialRecord(BinaryWriter& out, int embed) const {
  out.write(kRecordTag);
  const int64_t length = out.placeholder();
  out.write(static_cast<int32_t>(embed ? 1 : 0));
  if (embed) out.write(static_cast<int32_t>(mediaIndex_));
  out.write(static_cast<int32_t>(materialType_));
  out.writeUtf16(materialName_.view());
  out.writeUtf16(textureName_.view());
  out.write(materialFlag_);
  if (materialFlag_) out.write(current_);
  WriteSource(out);
  // Records the reader skipped go back between the known ones where they were.
  keptRecords_.WriteAt(out, 0);
  SaveTransformRecord(out);
  keptRecords_.WriteAt(out, 1);
  out.write(kCutOutTag);
  cutOut.SaveTrack(out);
  keptRecords_.WriteAt(out, 2);
  out.write(kRenderFaceTag);
  out.write(static_cast<int32_t>(renderFace));
  keptRecords_.WriteAt(out, 3);
  int known = 3;
  for (const auto& fx : filters_) {
    if (mirq::SaveFxRecord(*fx, out, embed) != S_OK) return E_FAIL;
    keptRecords_.WriteAt(out, ++known);
  }
  out.write(kColoursTag);
  baseColor.SaveTrack(out);
  emissiveColor.SaveTrack(out);
  specularColor.SaveTrack(out);
  alpha.SaveTrack(out);
  power.SaveTrack(out);
  keptRecords_.WriteFrom(out, ++known);
  out.patchLength(length);
  return out.ok() ? 0 : E_FAIL;
}

long CMaterialCore::ReadSource(BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot) {
  int32_t embed = 0;
  int32_t index = -1;
  int32_t type = 0;
  uint8_t flag = 0;
  if (!in.read(embed) || (embed != 0 && !in.read(index)) || !in.read(type) || !IsMaterialType(type) ||
      !in.readStringField(materialName_) || !in.readStringField(textureName_) ||
      !in.read(flag) || (flag != 0 && !in.read(current_)))
    return E_FAIL;
  mediaIndex_ = index;
  materialType_ = static_cast<MATERIAL_TYPE>(type);
  materialFlag_ = 1;
  DropEmbeddedMedia();
  const mirq::EmbeddedFile* media = nullptr;
  if (table && mediaIndex_ >= 0) {
    if (!mirq::ReadEmbeddedBytes(in, *table, mediaIndex_, embeddedMedia_)) return E_FAIL;
    media = &(*table)[static_cast<size_t>(mediaIndex_)];
  }

  if (materialType_ == MATERIAL_TEXTURE) {
    int32_t textureType = 0;
    if (!in.read(textureType)) return E_FAIL;
    textureType_ = static_cast<TEX_TYPE>(textureType);
    if (textureType_ != TEX_PICTURE) return 0;
    if (!in.readStringField(textureName_) || !in.read(texturePathFlag_)) return E_FAIL;
    if (texturePathFlag_ != 0) {
      if (!in.readStringField(texturePath_)) return E_FAIL;
      mirq::KeepInLibrary(texturePath_);
    } else {
      texturePath_.assign(owner_ ? owner_->MeshTexturePath(slot) : nullptr);
    }
    if (!media) {
      LoadOwnTexture(texturePath_.c_str());
      return 0;
    }
    if (media->kind != mirq::EMBED_PICTURE) return E_FAIL;
    texturePathFlag_ = 1;
    LoadOwnTextureFromMemory();
  } else if (materialType_ == MATERIAL_ANIMATION) {
    textureType_ = TEX_ANIMATION;
    wchar_t folder[MIRQ_MAX_PATH] = {};
    int32_t frameCount = 0;
    int32_t reserved = 0;
    if (!in.readStringField(folder, MIRQ_MAX_PATH) || !in.read(frameCount) || !in.read(reserved) ||
        animationProgress.LoadTrack(in) != 0)
      return E_FAIL;
    mirq::KeepInLibrary(folder, MIRQ_MAX_PATH);
    animationReserved = reserved;
    LeaveAnimation();
    mirq::AnimationCache& cache = Context().animations();
    if (media) return cache.AcquireEmbeddedAnimation(folder, *media, embeddedMedia_, &animation_);
    // A material saved without an animation stores an empty folder: nothing to show.
    if (folder[0] != 0) cache.AcquireAnimation(folder, &animation_);
  } else if (materialType_ == MATERIAL_VIDEO) {
    textureType_ = TEX_VIDEO;
    int32_t number = 0;
    if (!in.read(number) || number < 0 || number >= kVideoChannels) return E_FAIL;
    videoNumber_ = number;
  }
  return 0;
}

long CMaterialCore::ReadTaggedRecords(BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd) {
  renderFace = owner_ ? owner_->renderFace : RENDER_FRONT;
  keptRecords_.clear();
  filters_.clear();
  int known = 0;  // records read of the tags above
  while (in.ok() && in.tell() < recordEnd) {
    int32_t tag = 0;
    if (!in.read(tag)) return E_FAIL;
    switch (tag) {
      case CTransformCore::kRecordTag:
        if (LoadTransformRecord(in) != 0) return E_FAIL;
        break;
      case kCutOutTag:
        if (cutOut.LoadTrack(in) != 0) return E_FAIL;
        break;
      case kColoursTag:
        if (baseColor.LoadTrack(in) != 0 || emissiveColor.LoadTrack(in) != 0 || specularColor.LoadTrack(in) != 0 ||
            alpha.LoadTrack(in) != 0 || power.LoadTrack(in) != 0)
          return E_FAIL;
        break;
      case kRenderFaceTag: {
        int32_t face = 0;
        if (!in.read(face) || !IsRenderFace(face)) return E_FAIL;
        renderFace = static_cast<RENDER_FACE>(face);
        break;
      }
      case mirq::kFilterFxRecordTag: {
        bool counted = false;
        if (!ReadFilterRecord(in, table, known, counted)) return E_FAIL;
        if (!counted) continue;
        break;
      }
      default:
        if (!keptRecords_.Keep(in, tag, known)) return E_FAIL;
        continue;
    }
    ++known;
  }
  return in.ok() ? 0 : E_FAIL;
}

long CMaterialCore::LoadMaterialRecord(BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot) {
  uint32_t length = 0;
  if (!in.read(length) || length > in.remaining()) {
    in.fail();
    return E_FAIL;
  }
  const int64_t recordEnd = in.tell() + length;
  const int64_t outerEnd = in.narrow(length);
  long result = ReadSource(in, table, slot);
  if (result == 0) result = ReadTaggedRecords(in, table, recordEnd);
  in.restoreEnd(outerEnd);
  if (result != 0 || !in.ok()) {
    in.fail();
    return E_FAIL;
  }
  return 0;
}
