// A model's material as an object file's part takes it: its name, its colours (Lambert and
// physically based surfaces have no highlight; Phong and Blinn ones have one; other kinds keep
// the defaults) and
// its colour texture (or else the last), placed in the library's picture folder.
#pragma once

#include <assimp/material.h>

#include "files/object_file_writer.h"
#include "import/texture_files.h"

namespace mirq {

void ConvertMaterial(const ModelSource& model, const aiMaterial& material, ObjectFilePart& part);

}  // namespace mirq
