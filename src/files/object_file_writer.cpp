#include "files/object_file_writer.h"

#include <memory>

#include "fx/fx_record.h"
#include "io/binary_file.h"
#include "io/file_header.h"
#include "io/object_file.h"
#include "platform/paths.h"
#include "render/object_preview.h"
#include "render/render_context.h"
#include "scene/mesh_reader.h"
#include "scene/mesh_skinning.h"

namespace mirq {
namespace {

void WriteBoneFrames(BinaryWriter& out, const std::vector<std::vector<BoneKey>>& frames) {
  const size_t bones = frames.empty() ? 0 : frames.front().size();
  out.write(static_cast<int32_t>(frames.size()));
  out.write(static_cast<int32_t>(bones));
  // One write for all frames: a frame is smaller than the stream's buffer, which would pass
  // them on a few kilobytes at a time.
  std::vector<BoneKey> keys;
  keys.reserve(frames.size() * bones);
  for (const std::vector<BoneKey>& frame : frames) keys.insert(keys.end(), frame.begin(), frame.begin() + bones);
  out.writeBytes(keys.data(), keys.size() * sizeof(BoneKey));
}

void WritePart(BinaryWriter& out, const ObjectFilePart& part, bool skinned) {
  out.writeUtf16(part.materialName);
  out.write(part.material);
  out.writeUtf16(part.texture);
  if (skinned) {
    out.write(static_cast<int32_t>(part.skinnedVertices.size()));
    out.writeBytes(part.skinnedVertices.data(), part.skinnedVertices.size() * sizeof(SkinVertex));
  } else {
    out.write(static_cast<int32_t>(part.vertices.size()));
    out.writeBytes(part.vertices.data(), part.vertices.size() * sizeof(MeshVertex));
  }
}

bool FramesAreRectangular(const ObjectFileContent& content) {
  for (const std::vector<BoneKey>& keys : content.boneFrames)
    if (keys.size() != content.boneFrames.front().size()) return false;
  return true;
}

// The box an object made from the file would have when it is new: skinned content in its
// first bone frame.
void BoxOf(const ObjectFileContent& content, D3DXVECTOR3& lo, D3DXVECTOR3& hi, bool& any) {
  const std::vector<BoneKey>* pose = content.skinned && !content.boneFrames.empty()
                                         ? &content.boneFrames[BoneFrameAt(0, content.boneFrames.size())]
                                         : nullptr;
  for (const ObjectFilePart& part : content.parts) {
    if (!content.skinned) Widen(part.vertices, lo, hi, any);
    else if (!pose) Widen(part.skinnedVertices, lo, hi, any);
    else
      for (const SkinVertex& v : part.skinnedVertices) Widen(SkinnedPosition(v, *pose), lo, hi, any);
  }
}

// The picture the file's object shows, drawn from the content itself, as an object made from
// the file shows it: each part's picture as the mesh reader finds it.
std::vector<uint8_t> PreviewOf(RenderContext& context, const ObjectFileContent& content) {
  if (!context.device()) return {};
  D3DXVECTOR3 lo, hi;
  bool any = false;
  BoxOf(content, lo, hi, any);
  if (!any) return {};
  const D3DXVECTOR3 margin(kMeshBoxMargin, kMeshBoxMargin, kMeshBoxMargin);
  std::vector<std::unique_ptr<gfx::Texture>> textures;
  std::vector<PreviewMeshPart> parts;
  for (const ObjectFilePart& part : content.parts) {
    textures.push_back(LoadMeshTexture(part.texture.c_str()));
    parts.push_back({.plain = part.vertices, .skinned = part.skinnedVertices, .texture = textures.back().get()});
  }
  return RenderMeshPreview(context, parts, content.skinned, lo - margin, hi + margin);
}

}  // namespace

long WriteObjectFile(const std::wstring& path, const ObjectFileContent& content) {
  if (!FramesAreRectangular(content)) return E_FAIL;
  SafeFileWriter file(ResolveLibraryPath(path));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  WriteHeader(out, FILE_OBJECT, content.preview);
  out.writeUtf16(NewIdentifier());
  out.write(content.renderFace);
  out.write(static_cast<int32_t>(content.parts.size()));
  out.write(kMeshBodyTag);
  int64_t body = out.placeholder();
  out.write(int32_t{content.skinned ? 1 : 0});
  out.writeUtf16(content.meshName);
  out.write(static_cast<int32_t>(content.parts.size()));
  for (size_t i = 0; i < content.parts.size(); ++i) {
    WritePart(out, content.parts[i], content.skinned);
    if (content.skinned) WriteBoneFrames(out, i == 0 ? content.boneFrames : std::vector<std::vector<BoneKey>>{});
  }
  bool written = out.patchLength(body) && out.ok();
  for (const CBaseFxCore* fx : content.shapeEffects) written = written && SaveFxRecord(*fx, out, 0) == S_OK;
  return file.finish(written);
}

long WriteObjectFileWithPreview(RenderContext& context, const std::wstring& path, ObjectFileContent& content) {
  content.preview = PreviewOf(context, content);
  return WriteObjectFile(path, content);
}

std::vector<MeshVertex> PlaneVertices(int columns, int rows, float width, float height) {
  std::vector<MeshVertex> vertices;
  if (columns < 1 || rows < 1) return vertices;
  vertices.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows) * 6);
  auto at = [&](int column, int row) {
    float u = static_cast<float>(column) / static_cast<float>(columns);
    float v = static_cast<float>(row) / static_cast<float>(rows);
    return MeshVertex{(u - 0.5f) * width, (0.5f - v) * height, 0, 0, 0, -1, u, v};
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Clockwise as the viewer sees them: front faces.
      MeshVertex topLeft = at(column, row), topRight = at(column + 1, row);
      MeshVertex bottomLeft = at(column, row + 1), bottomRight = at(column + 1, row + 1);
      vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
  }
  return vertices;
}

}  // namespace mirq
