// What the frame family members (mirq/MirqFrameFamily.h) do to one track: each applies the
// class's rule for the project-changed flag. Members that convert what the host passes are
// written by hand with these functions, which keep the same flag rule.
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
