#include "mirq_overlay.h"

#include <gst/video/gstvideofilter.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "channel_texts.h"
#include "debug_category.h"
#include "effect_properties.h"
#include "element_session.h"
#include "key_composite.h"
#include "progress_clock.h"

#define GST_CAT_DEFAULT mirq_debug

namespace {

using namespace mirq_gst;

constexpr guint kFirstNameProperty = 1 + EffectProperties::kCount;

// The channels' names, set from any thread; the streaming thread writes them into the effect
// when they have changed since it last did.
class NameProperties {
 public:
  void Set(int channel, const char* name) {
    std::lock_guard lock(mutex_);
    names_[channel] = name ? name : "";
    ++version_;
  }
  std::string Get(int channel) {
    std::lock_guard lock(mutex_);
    return names_[channel];
  }
  // The names when they are newer than version, which becomes theirs.
  bool Newer(unsigned& version, ChannelNames& names) {
    std::lock_guard lock(mutex_);
    if (version == version_) return false;
    version = version_;
    names = names_;
    return true;
  }

 private:
  std::mutex mutex_;
  ChannelNames names_;
  unsigned version_ = 1;
};

struct OverlayState {
  EffectProperties properties{1};
  NameProperties names;
  unsigned namesApplied = 0;
  ProgressClock clock;
  std::unique_ptr<EngineSession> session;
  ChannelTexts texts;
  std::vector<uint8_t> key;
};

struct MirqOverlay {
  GstVideoFilter parent;
  OverlayState* state;
};

struct MirqOverlayClass {
  GstVideoFilterClass parent;
};

#define MIRQ_OVERLAY(object) (reinterpret_cast<MirqOverlay*>(object))

}  // namespace

// GLib's type macros cast the C way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
G_DEFINE_TYPE(MirqOverlay, mirq_overlay, GST_TYPE_VIDEO_FILTER)
#pragma GCC diagnostic pop

namespace {

GstStaticPadTemplate sink_template =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS(GST_VIDEO_CAPS_MAKE("RGBA")));
GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(GST_VIDEO_CAPS_MAKE("RGBA")));

bool IsNameProperty(guint id) { return id >= kFirstNameProperty && id < kFirstNameProperty + kChannelCount; }

void SetProperty(GObject* object, guint id, const GValue* value, GParamSpec* param) {
  OverlayState& state = *MIRQ_OVERLAY(object)->state;
  if (IsNameProperty(id))
    state.names.Set(static_cast<int>(id - kFirstNameProperty), g_value_get_string(value));
  else if (!state.properties.Set(id, value))
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, param);
}

void GetProperty(GObject* object, guint id, GValue* value, GParamSpec* param) {
  OverlayState& state = *MIRQ_OVERLAY(object)->state;
  if (IsNameProperty(id))
    g_value_set_string(value, state.names.Get(static_cast<int>(id - kFirstNameProperty)).c_str());
  else if (!state.properties.Get(id, value))
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, param);
}

void Finalize(GObject* object) {
  delete MIRQ_OVERLAY(object)->state;
  G_OBJECT_CLASS(mirq_overlay_parent_class)->finalize(object);
}

void InstallNameProperties(GObjectClass* klass) {
  for (int k = 0; k < kChannelCount; ++k) {
    const std::string channel = "Channel" + std::to_string(k + 1);
    const std::string name = "channel" + std::to_string(k + 1) + "-name";
    const std::string blurb = "What %" + channel + "% shows in the effect's 3D text (unset: " + channel + ")";
    g_object_class_install_property(
        klass, kFirstNameProperty + static_cast<guint>(k),
        g_param_spec_string(g_intern_string(name.c_str()), g_intern_string(name.c_str()),
                            g_intern_string(blurb.c_str()), nullptr,
                            static_cast<GParamFlags>(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS)));
  }
}

// Properties under control follow the stream time of the frame about to be drawn.
void BeforeTransform(GstBaseTransform* transform, GstBuffer* buffer) {
  const GstClockTime streamTime =
      gst_segment_to_stream_time(&transform->segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
  if (GST_CLOCK_TIME_IS_VALID(streamTime)) gst_object_sync_values(GST_OBJECT(transform), streamTime);
}

GstFlowReturn TransformFrameInPlace(GstVideoFilter* filter, GstVideoFrame* frame) {
  OverlayState& state = *MIRQ_OVERLAY(filter)->state;
  const EffectSettings settings = state.properties.Read();
  const GstClockTime runningTime = gst_segment_to_running_time(&GST_BASE_TRANSFORM(filter)->segment, GST_FORMAT_TIME,
                                                               GST_BUFFER_PTS(frame->buffer));
  const float progress = state.clock.At(runningTime, settings.progress, settings.duration);
  const unsigned width = GST_VIDEO_FRAME_WIDTH(frame), height = GST_VIDEO_FRAME_HEIGHT(frame);
  switch (KeepSession(GST_ELEMENT(filter), state.session, settings.source, width, height, true)) {
    case SessionState::kFailed: return GST_FLOW_ERROR;
    case SessionState::kOpened:
      state.texts.Collect(state.session->effect());
      state.namesApplied = 0;
      break;
    case SessionState::kReady: break;
  }
  if (ChannelNames names; state.names.Newer(state.namesApplied, names)) {
    state.texts.Apply(names);
    state.session->ReleaseContext();
  }

  auto* pixels = static_cast<uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
  const auto rowBytes = static_cast<unsigned>(GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0));
  state.key.resize(static_cast<size_t>(width) * height * 4);
  if (!state.session->SetChannel(1, pixels, width, height, rowBytes) ||
      !state.session->Render(settings.view, progress, state.key.data(), width * 4)) {
    GST_ELEMENT_ERROR(filter, LIBRARY, FAILED, ("The engine could not draw %s", settings.source.effect.c_str()),
                      (nullptr));
    return GST_FLOW_ERROR;
  }
  LayKeyOver(state.key.data(), width * 4, pixels, rowBytes, width, height);
  return GST_FLOW_OK;
}

gboolean Start(GstBaseTransform* transform) {
  MIRQ_OVERLAY(transform)->state->clock.Reset();
  return TRUE;
}

gboolean Stop(GstBaseTransform* transform) {
  MIRQ_OVERLAY(transform)->state->session.reset();
  return TRUE;
}

}  // namespace

void mirq_overlay_class_init(MirqOverlayClass* klass) {
  GObjectClass* object = G_OBJECT_CLASS(klass);
  object->set_property = SetProperty;
  object->get_property = GetProperty;
  object->finalize = Finalize;
  mirq_gst::EffectProperties::Install(object, 1, "the title stays at 100");
  InstallNameProperties(object);

  GstElementClass* element = GST_ELEMENT_CLASS(klass);
  gst_element_class_add_static_pad_template(element, &sink_template);
  gst_element_class_add_static_pad_template(element, &src_template);
  gst_element_class_set_static_metadata(element, "Mirq overlay", "Filter/Effect/Video",
                                        "Lays a 3D title effect over the video (channel 1 of the effect)", "Mirq");

  GstBaseTransformClass* transform = GST_BASE_TRANSFORM_CLASS(klass);
  transform->before_transform = BeforeTransform;
  transform->start = Start;
  transform->stop = Stop;
  GST_VIDEO_FILTER_CLASS(klass)->transform_frame_ip = TransformFrameInPlace;
}

void mirq_overlay_init(MirqOverlay* self) { self->state = new OverlayState; }
