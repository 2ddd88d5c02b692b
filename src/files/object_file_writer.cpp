#include "files/object_file_writer.h"

#include "fx/fx_record.h"
#include "io/binary_file.h"
#include "io/file_header.h"
#include "io/object_file.h"
#include "platform/paths.h"

namespace mirq {

long WriteObjectFile(const std::wstring& path, const ObjectFileContent& content) {
  SafeFileWriter file(ResolveLibraryPath(path));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  WriteHeader(out, FILE_OBJECT, content.preview);
  out.writeUtf16(NewIdentifier());
  out.write(content.renderFace);
  out.write(static_cast<int32_t>(content.parts.size()));
  out.write(kMeshBodyTag);
  int64_t body = out.placeholder();
  out.write(int32_t{0});  // plain vertices
  out.writeUtf16(content.meshName);
  out.write(static_cast<int32_t>(content.parts.size()));
  for (const ObjectFilePart& part : content.parts) {
    out.writeUtf16(part.materialName);
    out.write(part.material);
    out.writeUtf16(part.texture);
    out.write(static_cast<int32_t>(part.vertices.size()));
    out.writeBytes(part.vertices.data(), part.vertices.size() * sizeof(MeshVertex));
  }
  bool written = out.patchLength(body) && out.ok();
  for (const CBaseFxCore* fx : content.shapeEffects) written = written && SaveFxRecord(*fx, out, 0) == S_OK;
  return file.finish(written);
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
