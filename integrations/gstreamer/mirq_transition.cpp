#include "mirq_transition.h"

#include <gst/video/gstvideoaggregator.h>

#include <cstring>
#include <memory>

#include "debug_category.h"
#include "effect_properties.h"
#include "element_session.h"
#include "progress_clock.h"

#define GST_CAT_DEFAULT mirq_debug

namespace {

using namespace mirq_gst;

struct TransitionState {
  EffectProperties properties{1};
  ProgressClock clock;
  std::unique_ptr<EngineSession> session;
};

struct MirqTransition {
  GstVideoAggregator parent;
  TransitionState* state;
};

struct MirqTransitionClass {
  GstVideoAggregatorClass parent;
};

constexpr const char* kPadNames[] = {"sink_0", "sink_1"};

#define MIRQ_TRANSITION(object) (reinterpret_cast<MirqTransition*>(object))

}  // namespace

// GLib's type macros cast the C way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
G_DEFINE_TYPE(MirqTransition, mirq_transition, GST_TYPE_VIDEO_AGGREGATOR)
#pragma GCC diagnostic pop

namespace {

GstStaticPadTemplate sink_template = GST_STATIC_PAD_TEMPLATE("sink_%u", GST_PAD_SINK, GST_PAD_REQUEST,
                                                             GST_STATIC_CAPS(GST_VIDEO_CAPS_MAKE("RGBA")));
GstStaticPadTemplate src_template =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS(GST_VIDEO_CAPS_MAKE("RGBA")));

void SetProperty(GObject* object, guint id, const GValue* value, GParamSpec* param) {
  if (!MIRQ_TRANSITION(object)->state->properties.Set(id, value)) G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, param);
}

void GetProperty(GObject* object, guint id, GValue* value, GParamSpec* param) {
  if (!MIRQ_TRANSITION(object)->state->properties.Get(id, value)) G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, param);
}

void Finalize(GObject* object) {
  delete MIRQ_TRANSITION(object)->state;
  G_OBJECT_CLASS(mirq_transition_parent_class)->finalize(object);
}

// Two channels: sink_0 and sink_1, asked for by name or taken in that order.
GstPad* RequestNewPad(GstElement* element, GstPadTemplate* templ, const gchar* name, const GstCaps* caps) {
  const char* wanted = nullptr;
  for (const char* candidate : kPadNames) {
    GstPad* taken = gst_element_get_static_pad(element, candidate);
    if (taken) gst_object_unref(taken);
    if (!taken && (!name || std::strcmp(name, candidate) == 0)) {
      wanted = candidate;
      break;
    }
  }
  if (!wanted) {
    GST_WARNING_OBJECT(element, "a transition has the two sink pads sink_0 and sink_1 only");
    return nullptr;
  }
  return GST_ELEMENT_CLASS(mirq_transition_parent_class)->request_new_pad(element, templ, wanted, caps);
}

// The pad's channel: 1 for sink_0, 2 for sink_1.
int ChannelOf(GstPad* pad) { return std::strcmp(GST_PAD_NAME(pad), kPadNames[0]) == 0 ? 1 : 2; }

GstVideoFrame* PreparedFrame(GstVideoAggregator* aggregator, int channel) {
  GstVideoFrame* frame = nullptr;
  GST_OBJECT_LOCK(aggregator);
  for (GList* node = GST_ELEMENT(aggregator)->sinkpads; node; node = node->next)
    if (ChannelOf(GST_PAD(node->data)) == channel)
      frame = gst_video_aggregator_pad_get_prepared_frame(GST_VIDEO_AGGREGATOR_PAD(node->data));
  GST_OBJECT_UNLOCK(aggregator);
  return frame;
}

bool SameSize(const GstVideoFrame* frame, const GstVideoInfo& info) {
  return GST_VIDEO_FRAME_WIDTH(frame) == GST_VIDEO_INFO_WIDTH(&info) &&
         GST_VIDEO_FRAME_HEIGHT(frame) == GST_VIDEO_INFO_HEIGHT(&info);
}

GstFlowReturn AggregateFrames(GstVideoAggregator* aggregator, GstBuffer* out) {
  TransitionState& state = *MIRQ_TRANSITION(aggregator)->state;
  const GstSegment& segment = GST_AGGREGATOR_PAD(GST_AGGREGATOR_SRC_PAD(aggregator))->segment;
  const GstClockTime pts = GST_BUFFER_PTS(out);
  const GstClockTime streamTime = gst_segment_to_stream_time(&segment, GST_FORMAT_TIME, pts);
  if (GST_CLOCK_TIME_IS_VALID(streamTime)) gst_object_sync_values(GST_OBJECT(aggregator), streamTime);
  const EffectSettings settings = state.properties.Read();
  const GstClockTime runningTime = gst_segment_to_running_time(&segment, GST_FORMAT_TIME, pts);
  const float progress = state.clock.At(runningTime, settings.progress, settings.duration);
  GstVideoFrame* channels[2] = {PreparedFrame(aggregator, 1), PreparedFrame(aggregator, 2)};

  const GstVideoInfo& info = aggregator->info;
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, out, GST_MAP_WRITE)) return GST_FLOW_ERROR;
  // Once the duration has run out the programme is channel 2 itself.
  if (state.clock.Over(runningTime, settings.duration) && channels[1] && SameSize(channels[1], info)) {
    const bool copied = gst_video_frame_copy(&frame, channels[1]);
    gst_video_frame_unmap(&frame);
    return copied ? GST_FLOW_OK : GST_FLOW_ERROR;
  }
  const unsigned width = GST_VIDEO_INFO_WIDTH(&info), height = GST_VIDEO_INFO_HEIGHT(&info);
  if (KeepSession(GST_ELEMENT(aggregator), state.session, settings.source, width, height, false) ==
      SessionState::kFailed) {
    gst_video_frame_unmap(&frame);
    return GST_FLOW_ERROR;
  }
  // A channel without a frame (ended, or not started) keeps the engine's last picture of it.
  for (int channel = 1; channel <= 2; ++channel)
    if (const GstVideoFrame* source = channels[channel - 1])
      state.session->SetChannel(channel, static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(source, 0)),
                                GST_VIDEO_FRAME_WIDTH(source), GST_VIDEO_FRAME_HEIGHT(source),
                                GST_VIDEO_FRAME_PLANE_STRIDE(source, 0));
  const bool drawn = state.session->Render(settings.view, progress,
                                           static_cast<uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                                           GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
  gst_video_frame_unmap(&frame);
  if (!drawn) {
    GST_ELEMENT_ERROR(aggregator, LIBRARY, FAILED, ("The engine could not draw %s", settings.source.effect.c_str()),
                      (nullptr));
    return GST_FLOW_ERROR;
  }
  return GST_FLOW_OK;
}

gboolean Start(GstAggregator* aggregator) {
  MIRQ_TRANSITION(aggregator)->state->clock.Reset();
  return GST_AGGREGATOR_CLASS(mirq_transition_parent_class)->start(aggregator);
}

gboolean Stop(GstAggregator* aggregator) {
  MIRQ_TRANSITION(aggregator)->state->session.reset();
  return GST_AGGREGATOR_CLASS(mirq_transition_parent_class)->stop(aggregator);
}

}  // namespace

void mirq_transition_class_init(MirqTransitionClass* klass) {
  GObjectClass* object = G_OBJECT_CLASS(klass);
  object->set_property = SetProperty;
  object->get_property = GetProperty;
  object->finalize = Finalize;
  mirq_gst::EffectProperties::Install(object, 1, "channel 2 passes through");

  GstElementClass* element = GST_ELEMENT_CLASS(klass);
  // Converting pads take any size after the first caps; RGBA frames pass them unconverted.
  gst_element_class_add_static_pad_template_with_gtype(element, &sink_template,
                                                       GST_TYPE_VIDEO_AGGREGATOR_CONVERT_PAD);
  gst_element_class_add_static_pad_template_with_gtype(element, &src_template, GST_TYPE_AGGREGATOR_PAD);
  gst_element_class_set_static_metadata(element, "Mirq transition", "Filter/Editor/Video/Compositor",
                                        "Draws a 3D transition from sink_0 (channel 1) to sink_1 (channel 2)",
                                        "Mirq");
  element->request_new_pad = RequestNewPad;

  GST_AGGREGATOR_CLASS(klass)->start = Start;
  GST_AGGREGATOR_CLASS(klass)->stop = Stop;
  GST_VIDEO_AGGREGATOR_CLASS(klass)->aggregate_frames = AggregateFrames;
}

void mirq_transition_init(MirqTransition* self) { self->state = new TransitionState; }
