#include "engine/primitive_object.h"

#include <cmath>

#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "files/primitive_shapes.h"
#include "render/object_preview.h"
#include "scene/effect_core.h"

namespace mirq {
namespace {

bool UsableSize(float size) { return std::isfinite(size) && size > 0; }

// The object as an effect would show it, in an effect of its own so the host's effects and
// the project flag stay as they were.
std::vector<uint8_t> PreviewOf(CMirqCore& core, const std::wstring& path) {
  if (!core.device()) return {};
  CEffectCore scratch;
  scratch.Attach(&core, core.device());
  std::wstring name = path;
  const CObjectCore* object = scratch.FindObject(scratch.CreateObject(name.c_str(), nullptr));
  return object ? RenderObjectPreview(core, *object) : std::vector<uint8_t>{};
}

}  // namespace

long MakePrimitiveObjectFile(CMirqCore& core, const PrimitiveRequest& request, const std::wstring& path) {
  if (path.empty() || !UsableSize(request.sizeX) || !UsableSize(request.sizeY) ||
      (request.shape != L"plane" && !UsableSize(request.sizeZ)))
    return E_FAIL;
  ObjectFileContent content;
  content.meshName = request.shape;
  content.parts.resize(1);
  ObjectFilePart& part = content.parts[0];
  part.materialName = request.shape;
  part.texture = request.texture;
  part.vertices = ShapeVertices(request.shape, request.columns, request.rows, request.sizeX, request.sizeY,
                                request.sizeZ);
  if (part.vertices.empty() || WriteObjectFile(path, content) != S_OK) return E_FAIL;
  content.preview = PreviewOf(core, path);
  if (content.preview.empty()) return S_OK;
  return WriteObjectFile(path, content);
}

}  // namespace mirq
