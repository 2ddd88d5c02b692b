#include "engine_messages.h"

#include <mirq/mirq.h>

#include "debug_category.h"
#include "wide_text.h"

#define GST_CAT_DEFAULT mirq_debug

namespace mirq_gst {
namespace {

thread_local EngineMessageCapture* capture = nullptr;

void OnEngineMessage(const wchar_t* text, const wchar_t* caption, void*) {
  const std::string message = Utf8(caption ? caption : L"") + ": " + Utf8(text ? text : L"");
  GST_WARNING("%s", message.c_str());
  if (capture) capture->Add(message);
}

}  // namespace

void LogEngineMessages() { MirqSetMessageHandler(OnEngineMessage, nullptr); }

EngineMessageCapture::EngineMessageCapture() : outer_(capture) { capture = this; }

EngineMessageCapture::~EngineMessageCapture() { capture = outer_; }

void EngineMessageCapture::Add(const std::string& message) {
  if (!text_.empty()) text_ += '\n';
  text_ += message;
}

}  // namespace mirq_gst
