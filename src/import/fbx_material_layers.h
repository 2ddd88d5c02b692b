// Whether the material lists of an FBX file's meshes fit them: the first material layer of a
// mesh assigns one material to all polygons or one to each polygon, with as many entries as
// the mesh has polygons. Assimp quietly pads or cuts a list that does not fit, so the check
// reads the file itself.
#pragma once

#include <filesystem>

namespace mirq {

// True for a file that is not FBX, or whose form cannot be told (Assimp has read it).
bool FbxMaterialListsFit(const std::filesystem::path& file);

}  // namespace mirq
