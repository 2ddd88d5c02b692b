// The frame family: the members through which the host edits one keyframe track of an interface
// class, named after the property X (Brightness, Color, ...). Frames are integers 0..100.
//
//   DeleteAll<X>Frame()          makes the track static again
//   Create<X>Frame(frame)        adds a key interpolated from its neighbours
//   Delete<X>Frame(frame)        removes an inner key
//   Copy<X>Frame(frame)          keeps a key's value ...
//   Paste<X>Frame(frame)         ... and sets the key at frame to it
//   IsCopy<X>Frame()             1 when there is a value to paste
//   CheckUp<X>Frame(frames)      the key frames, ascending
//   Set<X>(value, frame)         the static value, or the key at frame on a keyed track
//   Get<X>(value&, frame)        the value at frame
//
// In the scene classes Create<X>Frame first turns a static track into a path of its value.
// Shape effects instead expose Create<X>Path() and Delete<X>Path() and add keys to an existing
// path only. Results are 0 or E_FAIL.
//
// Inside a class declaration, MIRQ_FRAME_FAMILY(Brightness, float) declares the whole family;
// the parts let a class rename or convert single members, e.g. MIRQ_FRAME_KEYS(BaseColor) with
// MIRQ_FRAME_VALUES(BaseColorFrame, _ColorDataParams) gives SetBaseColorFrame.
#pragma once

#include <vector>

#define MIRQ_FRAME_KEYS(X)                           \
  long DeleteAll##X##Frame();                        \
  long Create##X##Frame(int frame);                  \
  long Delete##X##Frame(int frame);                  \
  long Copy##X##Frame(int frame);                    \
  long Paste##X##Frame(int frame);                   \
  int IsCopy##X##Frame();                            \
  long CheckUp##X##Frame(std::vector<int>& frames)

#define MIRQ_FX_FRAME_KEYS(X) \
  long Create##X##Path();     \
  long Delete##X##Path();     \
  MIRQ_FRAME_KEYS(X)

#define MIRQ_FRAME_VALUES(X, T)        \
  long Set##X(T value, int frame);     \
  long Get##X(T& value, int frame)

#define MIRQ_FRAME_FAMILY(X, T) \
  MIRQ_FRAME_KEYS(X);           \
  MIRQ_FRAME_VALUES(X, T)

#define MIRQ_FX_FRAME_FAMILY(X, T) \
  MIRQ_FX_FRAME_KEYS(X);           \
  MIRQ_FRAME_VALUES(X, T)
