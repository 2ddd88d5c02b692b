// Object files of the built-in shapes, with a preview drawn by the engine when it has a device.
#pragma once

#include <string>

class CMirqCore;

namespace mirq {

struct PrimitiveRequest {
  std::wstring shape;  // plane, box or sphere
  int columns = 1, rows = 1;
  float sizeX = 1, sizeY = 1, sizeZ = 1;
  std::wstring texture;  // a picture path for the part, or empty
};

// Writes the object file at path (a library path). E_FAIL for an unknown shape, a grid the
// shape cannot use, sizes that are not positive and finite, or a failed write.
long MakePrimitiveObjectFile(CMirqCore& core, const PrimitiveRequest& request, const std::wstring& path);

}  // namespace mirq
