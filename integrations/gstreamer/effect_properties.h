// The properties both elements share: which effect, where it is drawn in time, and from
// which view. Set from any thread and read on the streaming thread, so they keep a lock of
// their own (a controller sets progress while the object lock is held).
#pragma once

#include <gst/gst.h>

#include <mutex>

#include "engine_session.h"

namespace mirq_gst {

struct EffectSettings {
  EffectSource source;
  float progress = 0;
  GstClockTime duration = 0;  // 0: the progress property holds
  int view = 0;
};

class EffectProperties {
 public:
  static constexpr guint kCount = 5;
  // Installs the properties with ids first .. first + kCount - 1; what tells what duration
  // does once it has run out.
  static void Install(GObjectClass* klass, guint first, const char* afterDuration);

  explicit EffectProperties(guint first) : first_(first) {}
  // False for an id that is none of these.
  bool Set(guint id, const GValue* value);
  bool Get(guint id, GValue* value);
  EffectSettings Read();

 private:
  const guint first_;
  std::mutex mutex_;
  EffectSettings settings_;
};

}  // namespace mirq_gst
