// CObjectInf: the host's handle to one object of an effect (a mesh, a text or an empty
// grouping object). The effect owns the object and this handle.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqTypes.h"

class CObjectCore;

class MIRQ_API CObjectInf {
 public:
  explicit CObjectInf(CObjectCore* core);
  CObjectInf& operator=(const CObjectInf& other);
  CObjectInf(const CObjectInf&) = delete;

  long SetObjectName(const wchar_t* name);
  const wchar_t* GetObjectName();

  // Moves the object under parent, or to the roots for null; refuses itself and its descendants.
  long SetParent(CObjectInf* parent);
  CObjectInf* GetChild(int index);
  unsigned int GetChileNum();
  int GetParent();  // the parent's index, -1 for a root
  int GetIndex();   // position in the effect's object list
  long DleChild(CObjectInf* child);

  MIRQ_TRANSFORM_MEMBERS();
  long SetScale(_D3DVECTOR scale, int frame);
  long GetScale(_D3DVECTOR& scale, int frame);
  long CheckUpFrame(std::vector<int>& frames);  // the keys of the path
  // The offset applied before scaling and rotation, keyed like any track.
  MIRQ_FRAME_FAMILY(CentralPos, _D3DVECTOR);

  CObjectCore* core() const { return core_; }

 private:
  CObjectCore* core_;
  _TREEITEM* item_ = nullptr;
};
