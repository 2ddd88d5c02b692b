#include "engine_session.h"

#include <mirq/mirq.h>

#include <mutex>

#include "context_release.h"
#include "default_library.h"
#include "engine_messages.h"
#include "wide_text.h"

namespace mirq_gst {
namespace {

// The application folder is process-wide: elements with different libraries take turns to
// set it while they start, which is when the engine reads it.
std::mutex& ApplicationFolderMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string WithMessages(std::string why, const EngineMessageCapture& messages) {
  if (!messages.text().empty()) why += " (" + messages.text() + ")";
  return why;
}

}  // namespace

EngineSession::EngineSession(const EffectSource& source, unsigned width, unsigned height)
    : engine_(std::make_unique<CMirqInf>()), source_(source), width_(width), height_(height) {}

EngineSession::~EngineSession() {
  engine_->DeleteMirq();
  ReleaseContext();
}

std::unique_ptr<EngineSession> EngineSession::Open(const EffectSource& source, unsigned width, unsigned height,
                                                   bool outputAlpha, std::string* error) {
  if (source.effect.empty()) {
    *error = "no effect is set";
    return nullptr;
  }
  EngineMessageCapture messages;
  std::lock_guard lock(ApplicationFolderMutex());
  if (std::string folder = source.library.empty() ? DefaultLibrary() : source.library; !folder.empty()) {
    if (folder.back() != '/') folder += '/';
    if (MirqSetApplicationFolder(Wide(folder).c_str()) != S_OK) {
      *error = "cannot use the library folder " + folder;
      return nullptr;
    }
  }
  std::unique_ptr<EngineSession> session(new EngineSession(source, width, height));
  CMirqInf& engine = *session->engine_;
  engine.SetOutputAlpha(outputAlpha ? 1 : 0);
  engine.SetPixel(width, height);
  if (engine.Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    *error = WithMessages("the engine found no OpenGL device", messages);
    return nullptr;
  }
  if (engine.LoadEffect(Wide(source.effect).c_str()) != S_OK) {
    *error = WithMessages("cannot load the effect " + source.effect, messages);
    return nullptr;
  }
  engine.SetRenderEffect(engine.GetEffectNums() - 1);
  session->ReleaseContext();
  return session;
}

CEffectInf* EngineSession::effect() { return engine_->GetEffect(); }

bool EngineSession::SetChannel(int channel, const uint8_t* rgba, unsigned width, unsigned height,
                               unsigned rowBytes) {
  const bool set = engine_->SetChannelFrame(channel, rgba, width, height, rowBytes) == S_OK;
  ReleaseContext();
  return set;
}

bool EngineSession::Render(int view, float progress, uint8_t* rgba, unsigned rowBytes) {
  const bool drawn = engine_->RenderAt(view, progress, 0) == S_OK && engine_->ReadFrame(rgba, rowBytes) == S_OK;
  ReleaseContext();
  return drawn;
}

void EngineSession::ReleaseContext() { mirq_gst::ReleaseCurrentContext(); }

}  // namespace mirq_gst
