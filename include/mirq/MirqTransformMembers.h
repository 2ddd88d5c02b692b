// The transform members of the scene interface classes (objects, lights, the camera): the
// node's path of position, rotation (degrees here) and scale over frames 0..100, path files,
// and the host's tree-item handle, which the engine keeps and hands back unchanged.
//
// Inside a class declaration, MIRQ_TRANSFORM_MEMBERS() declares them; results are 0 or E_FAIL
// unless noted. Getters always succeed. CreatePathFrame returns the number of keys minus one.
#pragma once

#include "mirq/MirqMath.h"
#include "mirq/MirqTypes.h"

#define MIRQ_TRANSFORM_MEMBERS()                        \
  long SetMove(_D3DVECTOR position, int frame);         \
  long SetRotate(_D3DVECTOR degrees, int frame);        \
  long GetPosition(_D3DVECTOR& position, int frame);    \
  long GetRotate(_D3DVECTOR& degrees, int frame);       \
  int CreatePathFrame(int frame);                       \
  long DeletePathFrame(int frame);                      \
  long DeleteAllPathFrame();                            \
  long CopyPathFrame(int frame);                        \
  long PastePathFrame(int frame);                       \
  int IsCopyPathFrame();                                \
  PATH_TYPE GetTransformType();                         \
  long LoadTransformFile(const wchar_t* name);          \
  long SaveTransformFile(const wchar_t* name);          \
  _TREEITEM* GetItem();                                 \
  void SetItem(_TREEITEM* item)
