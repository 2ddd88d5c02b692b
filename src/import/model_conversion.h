// A model file converted to what its object file holds, without writing anything: the part of
// the import that reads untrusted bytes, run where a crash cannot reach the host. The first mesh
// of the model, with its materials, its pictures and, when it is skinned, the bone frames of its
// first skeleton over the first animation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/object_file_writer.h"
#include "import/texture_sources.h"

namespace mirq {

struct ModelConversion {
  bool read = false;  // Assimp read the file
  // The object file's content (no preview yet); none when the model has no mesh with triangles
  // or a material list that does not fit its polygons.
  std::optional<ObjectFileContent> content;
  std::vector<TextureSource> pictures;  // to place before the file is written
  // Why a model that was read cannot be converted (no content then); empty when it can.
  std::wstring failure;
};

ModelConversion ConvertModelFile(const std::filesystem::path& file, const std::wstring& stem);

}  // namespace mirq
