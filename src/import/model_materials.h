// A model's material as an object file's part takes it: its name, its colours (Lambert and
// physically based surfaces have no highlight; Phong and Blinn ones have one; other kinds keep
// the defaults) and its colour texture (or else the last), as the library's picture folder
// will hold it.
#pragma once

#include <vector>

#include <assimp/material.h>

#include "files/object_file_writer.h"
#include "import/texture_sources.h"

namespace mirq {

// Every picture of the material is added to pictures, to be placed in the picture folder.
void ConvertMaterial(const ModelSource& model, const aiMaterial& material, ObjectFilePart& part,
                     std::vector<TextureSource>& pictures);

}  // namespace mirq
