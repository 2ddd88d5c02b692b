// A mesh part's triangles on the GPU: each distinct vertex once in the vertex buffer, and the
// triangle list, in its stored order, as indices into it. Files store every triangle's three
// vertices; a tessellated plane repeats each of them up to six times.
#pragma once

#include "gfx/device.h"
#include "scene/mesh_data.h"

namespace mirq {

// Uploads the part's vertices (plain or skinned). Needs the GL context; false when a buffer
// cannot be made. A part without vertices gets no buffers.
bool CreatePartBuffers(MeshPart& part, bool skinned);

// Points draw at the part's buffers; false when it has none.
bool SetPartBuffers(const MeshPart& part, gfx::DrawDesc& draw);

}  // namespace mirq
