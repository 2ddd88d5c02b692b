// The working copy of an object's vertices and the bounding box drawn around it.
#include <algorithm>

#include "scene/mesh_skinning.h"
#include "scene/object_core.h"

namespace {

using mirq::BoneFrameAt;
using mirq::kMeshBoxMargin;
using mirq::SkinVertexPosition;
using mirq::Widen;

constexpr uint32_t kBoxColor = 0xFFFFFF00;

}  // namespace

const std::vector<MeshPart>& CObjectCore::StoredParts() const {
  if (kind_ == kTextKind) return text.fontFlag && fontAnimated_.size() == own_.size() ? fontAnimated_ : own_;
  return mesh_ ? mesh_.get()->parts : working_;
}

size_t CObjectCore::WorkingFrameAt(float progress) const {
  const CMeshData* mesh = mesh_.get();
  if (!skinned_ || !mesh || mesh->boneFrames.empty()) return kUnskinned;
  float t = progress;
  if (animControl == 1) animation_.GetValue(progress, t);
  return BoneFrameAt(t, mesh->boneFrames.size());
}

void CObjectCore::CopyWorkingParts() {
  const std::vector<MeshPart>& source = StoredParts();
  if (&source == &working_) return;  // a mesh object without its mesh has nothing to copy
  if (!skinned_ && !Deformed()) {
    working_.clear();
  } else if (working_.size() != source.size()) {
    working_.clear();
    for (const MeshPart& part : source) working_.push_back(CopyVertices(part));
  } else {
    // assign() reuses the working arrays: after the first call nothing is allocated.
    for (size_t i = 0; i < source.size(); ++i) {
      if (skinned_) working_[i].skinned.assign(source[i].skinned.begin(), source[i].skinned.end());
      else working_[i].plain.assign(source[i].plain.begin(), source[i].plain.end());
      working_[i].vertexCount = source[i].vertexCount;
    }
  }
}

long CObjectCore::RefreshVertices(float progress) {
  if (isNull()) return S_OK;
  const size_t frame = WorkingFrameAt(progress);
  // Shape effects move the vertices at every progress; bones only from one frame to the next.
  if (frame == workingFrame_ && !Deformed()) return S_OK;
  CopyWorkingParts();
  if (frame != kUnskinned) SkinWorkingParts(frame);
  ApplyShapeFx(progress);
  workingFrame_ = frame;
  UpdateBounds();
  return S_OK;
}

// Skinned objects move by their bones alone.
void CObjectCore::SkinWorkingParts(size_t frame) {
  const std::vector<BoneKey>& bones = mesh_.get()->boneFrames[frame];
  for (MeshPart& part : working_)
    for (SkinVertex& v : part.skinned) SkinVertexPosition(v, bones);
}

void CObjectCore::UpdateBounds() {
  D3DXVECTOR3 lo, hi;
  bool any = false;
  CMeshData* mesh = mesh_.get();
  if (mesh && !skinned_ && !Deformed() && kind_ == kMeshKind) {
    // Every undeformed object of a mesh has the mesh's own box: it is worked out once.
    if (!mesh->boundsKnown) {
      bool found = false;
      for (const MeshPart& part : mesh->parts) Widen(part.plain, mesh->boundsMin, mesh->boundsMax, found);
      if (!found) return;
      mesh->boundsKnown = true;
    }
    lo = mesh->boundsMin;
    hi = mesh->boundsMax;
    any = true;
  } else {
    for (const MeshPart& part : workingParts()) {
      if (skinned_) Widen(part.skinned, lo, hi, any);
      else Widen(part.plain, lo, hi, any);
    }
  }
  if (!any) return;
  if (kind_ == kMeshKind) {
    lo -= D3DXVECTOR3(kMeshBoxMargin, kMeshBoxMargin, kMeshBoxMargin);
    hi += D3DXVECTOR3(kMeshBoxMargin, kMeshBoxMargin, kMeshBoxMargin);
  }
  boundsMin_ = lo;
  boundsMax_ = hi;
  WriteBoxVertices();
}

void CObjectCore::WriteBoxVertices() {
  const D3DXVECTOR3& lo = boundsMin_;
  const D3DXVECTOR3& hi = boundsMax_;
  boxVertices_ = {{{lo.x, lo.y, lo.z, kBoxColor},
                   {lo.x, hi.y, lo.z, kBoxColor},
                   {hi.x, hi.y, lo.z, kBoxColor},
                   {hi.x, lo.y, lo.z, kBoxColor},
                   {lo.x, lo.y, hi.z, kBoxColor},
                   {lo.x, hi.y, hi.z, kBoxColor},
                   {hi.x, hi.y, hi.z, kBoxColor},
                   {hi.x, lo.y, hi.z, kBoxColor},
                   {(lo.x + hi.x) / 2, lo.y, lo.z, kBoxColor}}};
}

const std::array<uint16_t, 28>& CObjectCore::BoxIndices() {
  static constexpr std::array<uint16_t, 28> kIndices = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7,
                                                        7, 4, 1, 5, 0, 4, 2, 6, 3, 7, 1, 8, 2, 8};
  return kIndices;
}
