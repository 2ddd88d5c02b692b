#include "effect_properties.h"

#include <string>

namespace mirq_gst {
namespace {

enum Property : guint { kEffect, kLibrary, kProgress, kDuration, kView };

constexpr auto kFlags = static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);

std::string Text(const GValue* value) {
  const gchar* text = g_value_get_string(value);
  return text ? text : "";
}

}  // namespace

void EffectProperties::Install(GObjectClass* klass, guint first, const char* afterDuration) {
  g_object_class_install_property(
      klass, first + kEffect,
      g_param_spec_string("effect", "Effect", "The effect file: a path in the library (effect/Demo/WipeRight.MIRQ) or an absolute file",
                          nullptr, kFlags));
  g_object_class_install_property(
      klass, first + kLibrary,
      g_param_spec_string("library", "Library", "The library folder effects are found in (unset: $MIRQ_APP_DIR, else the library installed with the plugin)", nullptr,
                          kFlags));
  g_object_class_install_property(
      klass, first + kProgress,
      g_param_spec_float("progress", "Progress", "Where the effect is, 0 to 100 (ignored while a duration is set)", 0,
                         100, 0, static_cast<GParamFlags>(kFlags | GST_PARAM_CONTROLLABLE)));
  const std::string duration = std::string("Nanoseconds of running time the effect takes from the first frame, then ") +
                               afterDuration + " (0: the progress property holds)";
  g_object_class_install_property(klass, first + kDuration,
                                  g_param_spec_uint64("duration", "Duration", g_intern_string(duration.c_str()), 0,
                                                      G_MAXUINT64, 0, kFlags));
  g_object_class_install_property(
      klass, first + kView,
      g_param_spec_int("view", "View", "The view drawn: 0 the effect's camera, 1 perspective, 2 side, 3 top", 0, 3, 0,
                       kFlags));
}

bool EffectProperties::Set(guint id, const GValue* value) {
  if (id < first_ || id >= first_ + kCount) return false;
  std::lock_guard lock(mutex_);
  switch (id - first_) {
    case kEffect: settings_.source.effect = Text(value); break;
    case kLibrary: settings_.source.library = Text(value); break;
    case kProgress: settings_.progress = g_value_get_float(value); break;
    case kDuration: settings_.duration = g_value_get_uint64(value); break;
    case kView: settings_.view = g_value_get_int(value); break;
  }
  return true;
}

bool EffectProperties::Get(guint id, GValue* value) {
  if (id < first_ || id >= first_ + kCount) return false;
  std::lock_guard lock(mutex_);
  switch (id - first_) {
    case kEffect: g_value_set_string(value, settings_.source.effect.c_str()); break;
    case kLibrary: g_value_set_string(value, settings_.source.library.c_str()); break;
    case kProgress: g_value_set_float(value, settings_.progress); break;
    case kDuration: g_value_set_uint64(value, settings_.duration); break;
    case kView: g_value_set_int(value, settings_.view); break;
  }
  return true;
}

EffectSettings EffectProperties::Read() {
  std::lock_guard lock(mutex_);
  return settings_;
}

}  // namespace mirq_gst
