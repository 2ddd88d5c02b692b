// Shared scalar types, status codes and enumerations of the Mirq API.
#pragma once

#include <cstdint>

#if defined(MIRQ_BUILDING)
#define MIRQ_API __attribute__((visibility("default")))
#else
#define MIRQ_API
#endif

#ifndef S_OK
#define S_OK 0L
#endif
#ifndef E_FAIL
#define E_FAIL static_cast<long>(0x80004005L)
#endif

// An X11 Window id; 0 renders offscreen.
typedef unsigned long MirqWindow;

// Opaque tree-item handle of the host's browser: stored and handed back, never dereferenced.
struct _TREEITEM;

// 0 gives Chinese default names, every other value English ones.
enum MIRQ_LANGUAGE_TYPE : int32_t {
  MIRQ_LANGUAGE_CHINESE = 0,
  MIRQ_LANGUAGE_ENGLISH = 1,
};

enum FILE_TYPE : int32_t {
  FILE_GENERIC = 0,
  FILE_EFFECT = 1,
  FILE_OBJECT = 2,
  FILE_MATERIAL = 3,
  FILE_PATH = 4,
  FILE_LIGHT = 5,
  FILE_MEDIA = 6,
  FILE_FONT = 7,
};

enum PATH_TYPE : int32_t {
  PATH_NONE = 0,
  PATH_FRAME = 1,
};

enum LIGHT_TYPE : int32_t {
  LIGHT_DIRECTIONAL = 0,
  LIGHT_POINT = 1,
  LIGHT_SPOT = 2,
};

// How a live channel's frame meets a frame of another shape (see CMirqInf::SetChannelFit).
enum MIRQ_CHANNEL_FIT : int32_t {
  MIRQ_FIT_INSIDE = 0,   // whole, with black bars where the shapes differ
  MIRQ_FIT_FILL = 1,     // filling the frame, the overflow cut away on both sides
  MIRQ_FIT_STRETCH = 2,  // drawn out to the frame's shape
};

// How closely text follows its font's outlines: the largest distance (in em) left between a
// curve and the segments that stand for it.
enum FONT_QUAL : int32_t {
  FONT_QUAL_HIGH = 0,    // 0.0001
  FONT_QUAL_MEDIUM = 1,  // 0.001
  FONT_QUAL_LOW = 2,     // 0.01
};

// Every fixed string field and caller buffer holds this many characters, terminator included.
constexpr int MIRQ_MAX_PATH = 260;
