#include "element_session.h"

#include <string>

#include "debug_category.h"

#define GST_CAT_DEFAULT mirq_debug

namespace mirq_gst {

SessionState KeepSession(GstElement* element, std::unique_ptr<EngineSession>& session, const EffectSource& source,
                         unsigned width, unsigned height, bool outputAlpha) {
  if (session && session->source() == source && session->width() == width && session->height() == height)
    return SessionState::kReady;
  session.reset();
  std::string error;
  session = EngineSession::Open(source, width, height, outputAlpha, &error);
  if (!session) {
    GST_ELEMENT_ERROR(element, RESOURCE, OPEN_READ, ("%s", error.c_str()), ("library \"%s\", effect \"%s\"",
                                                                            source.library.c_str(), source.effect.c_str()));
    return SessionState::kFailed;
  }
  GST_INFO_OBJECT(element, "drawing %s at %ux%u", source.effect.c_str(), width, height);
  return SessionState::kOpened;
}

}  // namespace mirq_gst
