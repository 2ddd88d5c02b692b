// The bodies of the frame family members (mirq/MirqFrameFamily.h): each forwards to one track
// and applies the class's rule for the project-changed flag, so an interface class states its
// tracks once instead of writing nine forwarding members per track.
//
// In the class's .cpp, after the declaration used MIRQ_FRAME_FAMILY(Brightness, float):
//
//   MIRQ_DEFINE_FRAME_FAMILY(CLightInf, Brightness, float, mirq::EditMark::kEdits, core_->Brightness())
//
// The last argument is an expression, evaluated inside each member, that yields the track
// (a CFrameCore<T>&). Members that convert what the host passes are written by hand with the
// functions below, which keep the same flag rule.
#pragma once

#include <vector>

#include "anim/frame_core.h"
#include "platform/project_state.h"

namespace mirq {

// Which members of a family count as edits of the project.
enum class EditMark {
  kEdits,         // the members that change a track set the project-changed flag
  kEditsAndCopy,  // and Copy<X>Frame too (the camera)
  kNever,         // nothing sets it
};

namespace frame_family {

inline void MarkEdit(EditMark mark) {
  if (mark != EditMark::kNever) mirq::MarkProjectChanged();
}

// The flag is set before the track is touched, whether the change then succeeds or not.
inline long DeleteAll(CBaseFrameCore& track, EditMark mark) {
  MarkEdit(mark);
  return track.DeletePath();
}

// Scene classes: a key on a static track first makes the track a path of its value.
inline long Create(CBaseFrameCore& track, int frame, EditMark mark) {
  MarkEdit(mark);
  if (track.CreatePath() != 0) return E_FAIL;
  return track.CreateFrame(frame);
}

// Shape effects: keys only on a path made by CreatePath.
inline long CreateOnPath(CBaseFrameCore& track, int frame, EditMark mark) {
  MarkEdit(mark);
  return track.CreateFrame(frame);
}

inline long CreatePath(CBaseFrameCore& track, EditMark mark) {
  MarkEdit(mark);
  return track.CreatePath();
}

inline long DeletePath(CBaseFrameCore& track, EditMark mark) {
  MarkEdit(mark);
  return track.DeletePath();
}

inline long Delete(CBaseFrameCore& track, int frame, EditMark mark) {
  MarkEdit(mark);
  return track.DeleteFrame(frame);
}

inline long Copy(CBaseFrameCore& track, int frame, EditMark mark) {
  if (mark == EditMark::kEditsAndCopy) mirq::MarkProjectChanged();
  return track.CopyFrame(frame);
}

inline long Paste(CBaseFrameCore& track, int frame, EditMark mark) {
  MarkEdit(mark);
  return track.PasteFrame(frame);
}

inline int IsCopy(CBaseFrameCore& track) { return track.IsCopyFrame(); }

inline long CheckUp(CBaseFrameCore& track, std::vector<int>& frames) { return track.CheckUpFrame(frames); }

template <TrackValue T>
long Set(CFrameCore<T>& track, const T& value, int frame, EditMark mark) {
  MarkEdit(mark);
  return track.SetValue(value, frame);
}

template <TrackValue T>
long Get(const CFrameCore<T>& track, T& value, int frame) {
  return track.GetValue(FrameProgress(frame), value);
}

}  // namespace frame_family
}  // namespace mirq

#define MIRQ_DEFINE_FRAME_KEYS(Class, X, mark, track)                                                          \
  long Class::DeleteAll##X##Frame() { return mirq::frame_family::DeleteAll(track, mark); }                    \
  long Class::Create##X##Frame(int frame) { return mirq::frame_family::Create(track, frame, mark); }          \
  long Class::Delete##X##Frame(int frame) { return mirq::frame_family::Delete(track, frame, mark); }          \
  long Class::Copy##X##Frame(int frame) { return mirq::frame_family::Copy(track, frame, mark); }              \
  long Class::Paste##X##Frame(int frame) { return mirq::frame_family::Paste(track, frame, mark); }            \
  int Class::IsCopy##X##Frame() { return mirq::frame_family::IsCopy(track); }                                 \
  long Class::CheckUp##X##Frame(std::vector<int>& frames) { return mirq::frame_family::CheckUp(track, frames); }

#define MIRQ_DEFINE_FX_FRAME_KEYS(Class, X, mark, track)                                                       \
  long Class::Create##X##Path() { return mirq::frame_family::CreatePath(track, mark); }                       \
  long Class::Delete##X##Path() { return mirq::frame_family::DeletePath(track, mark); }                       \
  long Class::DeleteAll##X##Frame() { return mirq::frame_family::DeleteAll(track, mark); }                    \
  long Class::Create##X##Frame(int frame) { return mirq::frame_family::CreateOnPath(track, frame, mark); }    \
  long Class::Delete##X##Frame(int frame) { return mirq::frame_family::Delete(track, frame, mark); }          \
  long Class::Copy##X##Frame(int frame) { return mirq::frame_family::Copy(track, frame, mark); }              \
  long Class::Paste##X##Frame(int frame) { return mirq::frame_family::Paste(track, frame, mark); }            \
  int Class::IsCopy##X##Frame() { return mirq::frame_family::IsCopy(track); }                                 \
  long Class::CheckUp##X##Frame(std::vector<int>& frames) { return mirq::frame_family::CheckUp(track, frames); }

#define MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)                                                     \
  long Class::Set##X(T value, int frame) { return mirq::frame_family::Set<T>(track, value, frame, mark); }    \
  long Class::Get##X(T& value, int frame) { return mirq::frame_family::Get<T>(track, value, frame); }

#define MIRQ_DEFINE_FRAME_FAMILY(Class, X, T, mark, track) \
  MIRQ_DEFINE_FRAME_KEYS(Class, X, mark, track)            \
  MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)

#define MIRQ_DEFINE_FX_FRAME_FAMILY(Class, X, T, mark, track) \
  MIRQ_DEFINE_FX_FRAME_KEYS(Class, X, mark, track)            \
  MIRQ_DEFINE_FRAME_VALUES(Class, X, T, mark, track)
