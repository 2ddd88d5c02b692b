// The OBS module: registers the transition and releases the engine when OBS unloads it.
#include <mirq/mirq.h>
#include <obs-module.h>

#include "mirq_transition.h"
#include "shared_engine.h"
#include "wide_text.h"

OBS_DECLARE_MODULE()
OBS_MODULE_USE_DEFAULT_LOCALE("mirq", "en-US")

MODULE_EXPORT const char* obs_module_description(void) { return "Mirq 3D transitions"; }

namespace {

// The engine's messages go to OBS's log, where a user of OBS looks for them.
void LogEngineMessage(const wchar_t* text, const wchar_t* caption, void*) {
  blog(LOG_WARNING, "[mirq] %s: %s", mirq_obs::Utf8(caption).c_str(), mirq_obs::Utf8(text).c_str());
}

}  // namespace

bool obs_module_load(void) {
  MirqSetMessageHandler(&LogEngineMessage, nullptr);
  obs_register_source(&mirq_obs::MirqTransitionInfo());
  blog(LOG_INFO, "[mirq] transition type '%s' registered", mirq_obs::kMirqTransitionId);
  return true;
}

void obs_module_unload(void) {
  mirq_obs::ReleaseTheEngine();
  MirqSetMessageHandler(nullptr, nullptr);
}
