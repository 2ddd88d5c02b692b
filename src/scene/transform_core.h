// CTransformCore: the placement of a node in a scene, the base of objects, lights, cameras and
// materials (for a material it is the texture transform).
//
// A node has a path, a track of position, rotation (radians) and scale keyed over frames 0..100,
// and a central position, an offset applied before scaling and rotation. At a progress they
// give the local matrix M = C * S * R * T (row vectors: move by the central position, scale,
// rotate about X, then Y, then Z, then move to the position).
//
// How an owner uses it:
//  - Construction leaves a static path (position 0, rotation 0, scale 1) and central position
//    (0, 0, 0), with identity matrices and no gizmo.
//  - When the node joins an effect: SetEffect(effect), then CreatePathGizmo() so that key edits
//    keep the gizmo vertices current. Copy construction (copied lights and objects) takes the
//    effect and both tracks from the source and creates its own gizmo.
//  - Every evaluated frame: UpdateMatrices(progress). A child then composes its world matrix
//    with SetWorldMatrix(WorldMatrix() * parent world matrix).
//  - Files: SaveTransformRecord / LoadTransformRecord for the tagged record in effect and
//    object files; SaveTransformFile / LoadTransformFile for path files (.ZRP).
//  - The interface classes forward the host's members here. They set the project-changed flag
//    (this class never touches it) and keep the host's tree item themselves.
//
// The gizmo is the path drawn in the editor views: one vertex per key at the key's position,
// built here on the CPU in the layout a vertex buffer takes; drawing it is the renderer's job.
#pragma once

#include <cstdint>
#include <vector>

#include "anim/constant_inputs.h"
#include "anim/frame_core.h"
#include "io/binary_file.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTypes.h"
#include "scene/scene_context.h"

class CEffectCore;

// Position, diffuse colour, one texture coordinate: 24 bytes, as the gizmo's vertex buffer.
struct PathGizmoVertex {
  float x, y, z;
  uint32_t diffuse;
  float u, v;
};
static_assert(sizeof(PathGizmoVertex) == 24);

class CTransformCore {
 public:
  // The tag of the transform record among the tagged records of effect and object files.
  static constexpr int32_t kRecordTag = 1;

  CTransformCore();
  CTransformCore(const CTransformCore& other);
  CTransformCore& operator=(const CTransformCore&) = delete;
  virtual ~CTransformCore();

  // The effect that owns the node; not owned, null until the node is placed in one.
  CEffectCore* GetEffect() const { return effect_; }
  void SetEffect(CEffectCore* effect) { effect_ = effect; }
  // The owning effect's context; the detached one for a node outside any effect.
  mirq::SceneContext& Context() const;

  // Local and world matrices at progress. A path that cannot be evaluated (a file's path
  // without end keys) gives the identity transform.
  void UpdateMatrices(float progress);
  const D3DXMATRIX& LocalMatrix() const { return local_; }
  const D3DXMATRIX& WorldMatrix() const { return world_; }
  void SetWorldMatrix(const D3DXMATRIX& world) {
    world_ = world;
    worldIsLocal_ = false;
  }

  // Set one part of the transform at frame 0..100; the other two parts are pinned to their
  // current values there (on a keyed path this creates the key). Angles are degrees. They fail
  // only for frames off the axis: a key that cannot be set still returns 0.
  long SetMove(const _D3DVECTOR& position, int frame);
  long SetRotate(const _D3DVECTOR& degrees, int frame);
  long SetScale(const _D3DVECTOR& scale, int frame);
  // The parts at frame; the identity transform when the path cannot be evaluated. Always 0.
  long GetPosition(_D3DVECTOR& position, int frame) const;
  long GetRotate(_D3DVECTOR& degrees, int frame) const;
  long GetScale(_D3DVECTOR& scale, int frame) const;

  // Makes the path keyed and adds a key; the number of keys minus one.
  int CreatePathFrame(int frame);
  long DeletePathFrame(int frame);
  // Makes the path static; 0 on success, the gizmo then being empty.
  long DeleteAllPathFrame();
  long CopyPathFrame(int frame);
  long PastePathFrame(int frame);
  int IsCopyPathFrame();
  long CheckUpPathFrame(std::vector<int>& frames);
  PATH_TYPE GetTransformType() const { return path_.State(); }

  // Path files, named relative to the application folder. Saving a static path fails and
  // writes nothing; a failed save leaves an existing file as it was. Loading replaces both
  // tracks, or neither when the file is not a whole path file.
  long SaveTransformFile(const wchar_t* name) const;
  long LoadTransformFile(const wchar_t* name);
  // The record with its tag; the reader starts after the tag, which the enclosing loop reads.
  long SaveTransformRecord(mirq::BinaryWriter& out) const;
  long LoadTransformRecord(mirq::BinaryReader& in);

  // Makes the gizmo's vertex store; from then on key edits rebuild it.
  void CreatePathGizmo();
  bool HasPathGizmo() const { return hasGizmo_; }
  // One vertex per key in frame order. Leaves the matrices at the last key's progress.
  long BuildPathGizmo();
  const std::vector<PathGizmoVertex>& PathGizmo() const { return gizmo_; }

  CFrameCore<_TransformDataParams>& Path() { return path_; }
  const CFrameCore<_TransformDataParams>& Path() const { return path_; }
  CFrameCore<D3DXVECTOR3>& CentralPosition() { return centre_; }
  const CFrameCore<D3DXVECTOR3>& CentralPosition() const { return centre_; }

 protected:
  // Sets one part at frame with the others pinned. Materials, which store the reciprocal
  // texture scale and draw no gizmo, call it for their own scale setter.
  long SetPathPart(D3DXVECTOR3 _TransformDataParams::*part, const D3DXVECTOR3& value, int frame, bool rebuildGizmo);

 private:
  struct LoadedTracks;
  _TransformDataParams PathAt(int frame) const;
  bool LoadTracks(mirq::BinaryReader& in, LoadedTracks& loaded) const;
  void CommitTracks(LoadedTracks&& loaded);
  void WriteTracks(mirq::BinaryWriter& out) const;

  D3DXMATRIX local_;
  mirq::ConstantInputs<2> localInputs_;  // path and centre, while local_ holds at any progress
  bool worldIsLocal_ = true;  // a frame of a node that did not move then reads neither matrix
  D3DXMATRIX world_;
  CEffectCore* effect_ = nullptr;
  CFrameCore<_TransformDataParams> path_;
  CFrameCore<D3DXVECTOR3> centre_;
  bool hasGizmo_ = false;
  std::vector<PathGizmoVertex> gizmo_;
};
