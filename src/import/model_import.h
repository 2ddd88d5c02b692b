// Model import: one model file that Assimp reads (FBX, glTF, OBJ, COLLADA, 3DS, ...) becomes an
// object file of the library. The first mesh of the model, with its materials, pictures and,
// when it is skinned, the bone frames of its first skeleton over the first animation.
#pragma once

#include <string>

namespace mirq {

class RenderContext;

// Writes application folder + folder + "\" + the model's file name with ".ZRO" for its
// extension, with a preview drawn through context. E_FAIL when Assimp cannot read the model;
// S_OK otherwise, with no file when the model has no mesh or a material list that does not
// fit its polygons.
long ImportModel(RenderContext& context, const std::wstring& modelPath, const std::wstring& folder);

}  // namespace mirq
