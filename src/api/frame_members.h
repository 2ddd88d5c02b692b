// The bodies of the frame family members (mirq/MirqFrameFamily.h): each forwards to one track
// through mirq::frame_family, so an interface class states its tracks once instead of writing
// nine forwarding members per track; no exception leaves them.
//
// In the class's .cpp, after the declaration used MIRQ_FRAME_FAMILY(Brightness, float):
//
//   MIRQ_DEFINE_FRAME_FAMILY(CLightInf, Brightness, float, mirq::EditMark::kEdits, core_->Brightness())
//
// The last argument is an expression, evaluated inside each member, that yields the track
// (a CFrameCore<T>&).
#pragma once

#include "anim/frame_family.h"
#include "api/api_guard.h"

#define MIRQ_DEFINE_FRAME_KEYS(Class, X, mark, track)                                                                 \
  long Class::DeleteAll##X##Frame() try {                                                                             \
    return mirq::frame_family::DeleteAll(track, mark);                                                                \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Create##X##Frame(int frame) try {                                                                       \
    return mirq::frame_family::Create(track, frame, mark);                                                            \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Delete##X##Frame(int frame) try {                                                                       \
    return mirq::frame_family::Delete(track, frame, mark);                                                            \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Copy##X##Frame(int frame) try {                                                                         \
    return mirq::frame_family::Copy(track, frame, mark);                                                              \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Paste##X##Frame(int frame) try {                                                                        \
    return mirq::frame_family::Paste(track, frame, mark);                                                             \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  int Class::IsCopy##X##Frame() try {                                                                                 \
    return mirq::frame_family::IsCopy(track);                                                                         \
  } MIRQ_API_CATCH(0)                                                                                                 \
  long Class::CheckUp##X##Frame(std::vector<int>& frames) try {                                                       \
    return mirq::frame_family::CheckUp(track, frames);                                                                \
  } MIRQ_API_CATCH(E_FAIL)

#define MIRQ_DEFINE_FX_FRAME_KEYS(Class, X, mark, track)                                                              \
  long Class::Create##X##Path() try {                                                                                 \
    return mirq::frame_family::CreatePath(track, mark);                                                               \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Delete##X##Path() try {                                                                                 \
    return mirq::frame_family::DeletePath(track, mark);                                                               \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::DeleteAll##X##Frame() try {                                                                             \
    return mirq::frame_family::DeleteAll(track, mark);                                                                \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Create##X##Frame(int frame) try {                                                                       \
    return mirq::frame_family::CreateOnPath(track, frame, mark);                                                      \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Delete##X##Frame(int frame) try {                                                                       \
    return mirq::frame_family::Delete(track, frame, mark);                                                            \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Copy##X##Frame(int frame) try {                                                                         \
    return mirq::frame_family::Copy(track, frame, mark);                                                              \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Paste##X##Frame(int frame) try {                                                                        \
    return mirq::frame_family::Paste(track, frame, mark);                                                             \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  int Class::IsCopy##X##Frame() try {                                                                                 \
    return mirq::frame_family::IsCopy(track);                                                                         \
  } MIRQ_API_CATCH(0)                                                                                                 \
  long Class::CheckUp##X##Frame(std::vector<int>& frames) try {                                                       \
    return mirq::frame_family::CheckUp(track, frames);                                                                \
  } MIRQ_API_CATCH(E_FAIL)

#define MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)                                                            \
  long Class::Set##X(T value, int frame) try {                                                                        \
    return mirq::frame_family::Set<T>(track, value, frame, mark);                                                     \
  } MIRQ_API_CATCH(E_FAIL)                                                                                            \
  long Class::Get##X(T& value, int frame) try {                                                                       \
    return mirq::frame_family::Get<T>(track, value, frame);                                                           \
  } MIRQ_API_CATCH(E_FAIL)

#define MIRQ_DEFINE_FRAME_FAMILY(Class, X, T, mark, track)                                                            \
  MIRQ_DEFINE_FRAME_KEYS(Class, X, mark, track)                                                                       \
  MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)

#define MIRQ_DEFINE_FX_FRAME_FAMILY(Class, X, T, mark, track)                                                         \
  MIRQ_DEFINE_FX_FRAME_KEYS(Class, X, mark, track)                                                                    \
  MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)
