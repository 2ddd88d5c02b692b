// Model import: one model file that Assimp reads (FBX, glTF, OBJ, COLLADA, 3DS, ...) becomes an
// object file of the library. The model is read and converted by the model reader program, so
// that a reader crashing, hanging or exhausting memory on a malformed file fails the import
// instead of ending the host; this process places the pictures, draws the preview and writes the
// file.
#pragma once

#include <string>

namespace mirq {

class RenderContext;

// Writes application folder + folder + "\" + the model's file name with ".ZRO" for its
// extension, with a preview drawn through context. S_OK with no file when the model has no mesh
// or a material list that does not fit its polygons. E_FAIL when Assimp cannot read the model,
// when reading it crashes or passes its time or memory limit (with a message saying so), when
// its skin moves vertices with a node outside the skeleton (with a message naming both), when
// the file or a picture would land outside the library (with a message), or when the file
// cannot be written.
long ImportModel(RenderContext& context, const std::wstring& modelPath, const std::wstring& folder);

}  // namespace mirq
