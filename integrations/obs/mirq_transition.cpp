#include "mirq_transition.h"

#include <mirq/mirq.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "scene_frames.h"
#include "shared_engine.h"
#include "transition_properties.h"
#include "transition_settings.h"

namespace mirq_obs {
namespace {

class MirqTransition {
 public:
  MirqTransition(obs_source_t* source, obs_data_t* settings) : source_(source) { Update(settings); }
  ~MirqTransition() {
    obs_enter_graphics();
    frames_.reset();
    obs_leave_graphics();
  }
  MirqTransition(const MirqTransition&) = delete;
  MirqTransition& operator=(const MirqTransition&) = delete;

  void Update(obs_data_t* data) {
    TransitionSettings settings = ReadSettings(data);
    const Inspection inspection = Inspect(settings);
    settings.effect = inspection.effect;
    {
      std::lock_guard lock(mutex_);
      settings_ = settings;
    }
    Note(inspection.state, settings);
  }

  void Render() {
    // What cannot play cuts, as OBS's own cut does.
    if (noted_ != int(EffectState::kReady)) obs_transition_video_render_direct(source_, OBS_TRANSITION_SOURCE_B);
    else obs_transition_video_render2(source_, &MirqTransition::Blend, nullptr);
  }

  obs_source_t* source() const { return source_; }

 private:
  static void Blend(void* data, gs_texture_t* a, gs_texture_t* b, float t, uint32_t cx, uint32_t cy) {
    static_cast<MirqTransition*>(data)->Blend(a, b, t, cx, cy);
  }

  // Every frame of the transition, its ends included, is the effect's: a library transition
  // starts and ends exactly on its channels, so OBS's cut to the new scene does not jump.
  void Blend(gs_texture_t* a, gs_texture_t* b, float t, uint32_t cx, uint32_t cy) {
    if (!frames_) frames_ = std::make_unique<SceneFrames>();
    if (!frames_->Map(a, b, cx, cy)) {
      if (!warnedFormat_.exchange(true))
        blog(LOG_WARNING, "[mirq] '%s': a scene is no frame of 8-bit RGBA (no scene, or HDR); the transition cuts",
             obs_source_get_name(source_));
      if (b) DrawUnconverted(b, cx, cy);
      return;
    }
    TransitionSettings settings;
    {
      std::lock_guard lock(mutex_);
      settings = settings_;
    }
    frame_.resize(size_t{cx} * cy * 4);
    EffectState state = EffectState::kNoEffect;
    bool drawn = false;
    SharedEngine& shared = TheEngine();
    shared.thread.Call([&](CMirqInf& engine, bool ready) {
      state = shared.shelf.Select(engine, ready, settings.library, settings.effect);
      if (state != EffectState::kReady) return;
      if (engine.GetWidth() != cx || engine.GetHeight() != cy) engine.SetPixel(cx, cy);
      for (int scene = 0; scene < 2; ++scene)
        engine.SetChannelFrame(scene + 1, frames_->pixels(scene), cx, cy, frames_->rowBytes(scene));
      drawn = engine.RenderAt(settings.view, t * 100.0f, 0) == S_OK && engine.ReadFrame(frame_.data(), cx * 4) == S_OK;
    });
    frames_->Unmap();
    Note(state, settings);
    gs_texture_t* frame = drawn ? frames_->Upload(frame_, cx, cy) : nullptr;
    DrawUnconverted(frame ? frame : b, cx, cy);
  }

  // Logs a change of state once, not at every frame.
  void Note(EffectState state, const TransitionSettings& settings) {
    if (noted_.exchange(int(state)) == int(state)) return;
    if (const char* problem = ProblemText(state))
      blog(LOG_WARNING, "[mirq] '%s': %s (library '%s', effect '%s')", obs_source_get_name(source_), problem,
           settings.library.c_str(), settings.effect.c_str());
    else
      blog(LOG_INFO, "[mirq] '%s' plays '%s'", obs_source_get_name(source_), settings.effect.c_str());
  }

  obs_source_t* source_;
  std::mutex mutex_;  // settings_ change on the UI thread and are read on the graphics thread
  TransitionSettings settings_;
  std::atomic<int> noted_{-1};  // the EffectState last logged; none at first
  std::atomic<bool> warnedFormat_{false};
  std::unique_ptr<SceneFrames> frames_;  // graphics thread only
  std::vector<uint8_t> frame_;
};

MirqTransition* Of(void* data) { return static_cast<MirqTransition*>(data); }

float Outgoing(void*, float t) { return 1.0f - t; }
float Incoming(void*, float t) { return t; }

obs_source_info MakeInfo() {
  obs_source_info info = {};
  info.id = kMirqTransitionId;
  info.type = OBS_SOURCE_TYPE_TRANSITION;
  info.get_name = [](void*) { return obs_module_text("MirqTransition"); };
  info.create = [](obs_data_t* settings, obs_source_t* source) -> void* {
    return new MirqTransition(source, settings);
  };
  info.destroy = [](void* data) { delete Of(data); };
  info.update = [](void* data, obs_data_t* settings) { Of(data)->Update(settings); };
  info.get_defaults = WriteDefaults;
  info.get_properties = [](void* data) {
    obs_data_t* settings = data ? obs_source_get_settings(Of(data)->source()) : nullptr;
    obs_properties_t* properties = MakeTransitionProperties(settings);
    obs_data_release(settings);
    return properties;
  };
  info.video_render = [](void* data, gs_effect_t*) { Of(data)->Render(); };
  // The sound crossfades over the transition, as OBS's fade does.
  info.audio_render = [](void* data, uint64_t* ts, obs_source_audio_mix* audio, uint32_t mixers, size_t channels,
                         size_t rate) {
    return obs_transition_audio_render(Of(data)->source(), ts, audio, mixers, channels, rate, Outgoing, Incoming);
  };
  return info;
}

}  // namespace

const obs_source_info& MirqTransitionInfo() {
  static const obs_source_info info = MakeInfo();
  return info;
}

}  // namespace mirq_obs
