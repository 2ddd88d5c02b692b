// Writing object files (.ZRO): the header with its preview, a fresh identifier, the default
// render face, one mesh body of plain or skinned parts and the shape effects of the objects
// made from it. Model import and built-in shapes write them.
#pragma once

#include <string>
#include <vector>

#include "fx/base_fx_core.h"
#include "mirq/MirqMath.h"
#include "scene/mesh_data.h"

namespace mirq {

class RenderContext;

struct ObjectFilePart {
  std::wstring materialName = L"material";
  D3DMATERIAL9 material{{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0};
  std::wstring texture;  // a picture path, as the part's material will look for it
  std::vector<MeshVertex> vertices;  // a triangle list
  std::vector<SkinVertex> skinnedVertices;  // the same, for skinned content
};

struct ObjectFileContent {
  std::wstring meshName = L"mesh";
  int32_t renderFace = 2;
  std::vector<ObjectFilePart> parts;
  // Skinned content: parts hold skinnedVertices, and the bone frames follow the first part.
  // Later parts carry empty blocks, since readers append every block to one frame list.
  bool skinned = false;
  std::vector<std::vector<BoneKey>> boneFrames;  // [frame][bone], every frame as long
  std::vector<uint8_t> preview;  // PNG, or empty
  // Shape effects that a new object made from the file takes over, in order (not owned).
  std::vector<const CBaseFxCore*> shapeEffects;
};

// Atomic: a failed write leaves an existing file as it was. path is a library path.
long WriteObjectFile(const std::wstring& path, const ObjectFileContent& content);
// The same with the file's preview (when the context has a device): the content as a new
// object made from the file shows it, drawn from memory before the one write (shape effects,
// which only objects apply, do not move it). A preview that cannot be drawn leaves the file
// without one.
long WriteObjectFileWithPreview(RenderContext& context, const std::wstring& path, ObjectFileContent& content);

// A flat grid of columns x rows cells in the plane z = 0, width x height units, facing -z (the
// viewer of a default camera), texture coordinates 0..1 from its top-left corner.
std::vector<MeshVertex> PlaneVertices(int columns, int rows, float width, float height);

}  // namespace mirq
