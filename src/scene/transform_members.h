// Bodies of the transform members (mirq/MirqTransformMembers.h) for an interface class whose
// node expression yields a CTransformCore&. Members that change the node mark the project
// changed; saving a path file does not, and copying a key does only where copyMark says so.
#pragma once

#include "anim/frame_family.h"
#include "platform/project_state.h"
#include "scene/transform_core.h"

#define MIRQ_DEFINE_TRANSFORM_MEMBERS(Class, node, copyMark)                                              \
  long Class::SetMove(_D3DVECTOR position, int frame) {                                                   \
    mirq::MarkProjectChanged();                                                                           \
    return (node).SetMove(position, frame);                                                               \
  }                                                                                                       \
  long Class::SetRotate(_D3DVECTOR degrees, int frame) {                                                  \
    mirq::MarkProjectChanged();                                                                           \
    return (node).SetRotate(degrees, frame);                                                              \
  }                                                                                                       \
  long Class::GetPosition(_D3DVECTOR& position, int frame) { return (node).GetPosition(position, frame); } \
  long Class::GetRotate(_D3DVECTOR& degrees, int frame) { return (node).GetRotate(degrees, frame); }       \
  int Class::CreatePathFrame(int frame) {                                                                 \
    mirq::MarkProjectChanged();                                                                           \
    return (node).CreatePathFrame(frame);                                                                 \
  }                                                                                                       \
  long Class::DeletePathFrame(int frame) {                                                                \
    mirq::MarkProjectChanged();                                                                           \
    return (node).DeletePathFrame(frame);                                                                 \
  }                                                                                                       \
  long Class::DeleteAllPathFrame() {                                                                      \
    mirq::MarkProjectChanged();                                                                           \
    return (node).DeleteAllPathFrame();                                                                   \
  }                                                                                                       \
  long Class::CopyPathFrame(int frame) {                                                                  \
    if ((copyMark) == mirq::EditMark::kEditsAndCopy) mirq::MarkProjectChanged();                          \
    return (node).CopyPathFrame(frame);                                                                   \
  }                                                                                                       \
  long Class::PastePathFrame(int frame) {                                                                 \
    mirq::MarkProjectChanged();                                                                           \
    return (node).PastePathFrame(frame);                                                                  \
  }                                                                                                       \
  int Class::IsCopyPathFrame() { return (node).IsCopyPathFrame(); }                                       \
  PATH_TYPE Class::GetTransformType() { return (node).GetTransformType(); }                               \
  long Class::LoadTransformFile(const wchar_t* name) {                                                    \
    mirq::MarkProjectChanged();                                                                           \
    return (node).LoadTransformFile(name);                                                                \
  }                                                                                                       \
  long Class::SaveTransformFile(const wchar_t* name) { return (node).SaveTransformFile(name); }           \
  _TREEITEM* Class::GetItem() { return item_; }                                                           \
  void Class::SetItem(_TREEITEM* item) { item_ = item; }
