// Where the pictures a model's materials name come from: files beside the model (or in its
// folders, where modelling tools often leave them), or pictures embedded in the model. Each is
// to be placed in the library's picture folder "images" under its own file name; only the file
// name of a texture path counts, so no name leads out of the picture folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <assimp/scene.h>

namespace mirq {

struct ModelSource {
  const aiScene& scene;
  std::filesystem::path folder;  // the model's folder
  std::wstring stem;             // the model's file name without extension
};

struct TextureSource {
  std::wstring libraryPath;  // "images\" + the picture's file name
  bool embedded = false;
  std::vector<uint8_t> bytes;  // an embedded picture's file (empty when it cannot be written)
  std::string file;            // else the file found beside the model, or empty
};

// The picture at texturePath as the model names it; nothing when it names no file. Pictures
// already in the picture folder are not looked for.
std::optional<TextureSource> FindTextureSource(const ModelSource& model, const std::string& texturePath);

}  // namespace mirq
