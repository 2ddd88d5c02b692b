// The pictures a model's materials name, placed in the library's picture folder "images"
// under their own file names: files copied from beside the model (or from its folders, where
// modelling tools often leave them), pictures embedded in the model written out. Only the
// file name of a texture path counts, so nothing lands outside the picture folder.
#pragma once

#include <filesystem>
#include <string>

#include <assimp/scene.h>

namespace mirq {

struct ModelSource {
  const aiScene& scene;
  std::filesystem::path folder;  // the model's folder
  std::wstring stem;             // the model's file name without extension
};

// The library path ("images\" + file name) of the texture at texturePath as the model names
// it, or empty when it names no file. When the picture cannot be loaded from there yet,
// "Could not find texture file" (caption "Mesh") is shown; then the picture is copied there
// unless a file of that name exists.
std::wstring PlaceTexture(const ModelSource& model, const std::string& texturePath);

}  // namespace mirq
