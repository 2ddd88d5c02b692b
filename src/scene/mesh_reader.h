// The mesh reader of object files: the whole file into a CMeshData, vertex buffers included.
#pragma once

#include <memory>

#include "gfx/texture.h"
#include "io/binary_file.h"
#include "scene/mesh_data.h"

namespace mirq {

// Reads an object file from its first byte at the reader's position to its mesh body (tag 4)
// or its end; records of other tags are skipped. The vertex buffers and part textures need a
// device: without one a part with vertices fails.
// E_FAIL for a file that is not an object file, a record that runs past the end, counts
// beyond what the file holds, a name longer than its field, or a buffer that cannot be made.
long ReadMeshFile(BinaryReader& in, CMeshData& mesh, bool withDevice);

// The picture of a part whose file names it textureName (as the importer wrote it, kept inside
// the library); null when there is none. Needs a device.
std::unique_ptr<gfx::Texture> LoadMeshTexture(const wchar_t* textureName);

}  // namespace mirq
