// Keeps an element's engine in step with its effect and its negotiated frame size, on the
// streaming thread: made at the first frame and made anew when the effect or the size
// changes (a running engine given a new size by SetPixel draws its channels wrong). A failure is
// posted as the element's error.
#pragma once

#include <gst/gst.h>

#include <memory>

#include "engine_session.h"

namespace mirq_gst {

enum class SessionState { kReady, kOpened, kFailed };

SessionState KeepSession(GstElement* element, std::unique_ptr<EngineSession>& session, const EffectSource& source,
                         unsigned width, unsigned height, bool outputAlpha);

}  // namespace mirq_gst
