// Bodies of the transform members (mirq/MirqTransformMembers.h) for an interface class whose
// node expression yields a CTransformCore&. Members that change the node mark the project
// changed; saving a path file does not, and copying a key does only where copyMark says so.
// No exception leaves them.
#pragma once

#include "anim/frame_family.h"
#include "api/api_guard.h"
#include "platform/project_state.h"
#include "scene/transform_core.h"

#define MIRQ_DEFINE_TRANSFORM_MEMBERS(Class, node, copyMark)                                                          \
  long Class::SetMove(_D3DVECTOR position, int frame) try {                                                           \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).SetMove(position, frame);                                                                           \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::SetRotate(_D3DVECTOR degrees, int frame) try {                                                          \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).SetRotate(degrees, frame);                                                                          \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::GetPosition(_D3DVECTOR& position, int frame) try {                                                      \
    return (node).GetPosition(position, frame);                                                                       \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::GetRotate(_D3DVECTOR& degrees, int frame) try {                                                         \
    return (node).GetRotate(degrees, frame);                                                                          \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  int Class::CreatePathFrame(int frame) try {                                                                         \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).CreatePathFrame(frame);                                                                             \
  } MIRQ_API_CATCH(0)                                                                                                 \
  long Class::DeletePathFrame(int frame) try {                                                                        \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).DeletePathFrame(frame);                                                                             \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::DeleteAllPathFrame() try {                                                                              \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).DeleteAllPathFrame();                                                                               \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::CopyPathFrame(int frame) try {                                                                          \
    if ((copyMark) == mirq::EditMark::kEditsAndCopy) mirq::MarkProjectChanged();                                      \
    return (node).CopyPathFrame(frame);                                                                               \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::PastePathFrame(int frame) try {                                                                         \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).PastePathFrame(frame);                                                                              \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  int Class::IsCopyPathFrame() try {                                                                                  \
    return (node).IsCopyPathFrame();                                                                                  \
  } MIRQ_API_CATCH(0)                                                                                                 \
  PATH_TYPE Class::GetTransformType() try {                                                                           \
    return (node).GetTransformType();                                                                                 \
  } MIRQ_API_CATCH({})                                                                                                \
  long Class::LoadTransformFile(const wchar_t* name) try {                                                            \
    mirq::MarkProjectChanged();                                                                                       \
    return (node).LoadTransformFile(name);                                                                            \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::SaveTransformFile(const wchar_t* name) try {                                                            \
    return (node).SaveTransformFile(name);                                                                            \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  _TREEITEM* Class::GetItem() try {                                                                                   \
    return item_;                                                                                                     \
  } MIRQ_API_CATCH({})                                                                                                \
  void Class::SetItem(_TREEITEM* item) try {                                                                          \
    item_ = item;                                                                                                     \
  } MIRQ_API_CATCH_VOID
