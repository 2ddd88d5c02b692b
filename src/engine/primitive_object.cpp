#include "engine/primitive_object.h"

#include <cmath>

#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "files/primitive_shapes.h"

namespace mirq {
namespace {

bool UsableSize(float size) { return std::isfinite(size) && size > 0; }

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
  if (part.vertices.empty()) return E_FAIL;
  return WriteObjectFileWithPreview(core, path, content);
}

}  // namespace mirq
