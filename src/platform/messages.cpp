#include "platform/messages.h"

#include <cstdio>

#include "platform/text.h"

namespace mirq {
namespace {

struct Sink {
  MirqMessageHandler handler = nullptr;
  void* user = nullptr;
};

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

void ShowMessage(const wchar_t* text, const wchar_t* caption) {
  const wchar_t* t = text ? text : L"";
  const wchar_t* c = caption ? caption : L"";
  Sink& sink = CurrentSink();
  if (sink.handler) {
    sink.handler(t, c, sink.user);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", WideToUtf8(c).c_str(), WideToUtf8(t).c_str());
}

void SetMessageHandler(MirqMessageHandler handler, void* user) { CurrentSink() = {handler, handler ? user : nullptr}; }

}  // namespace mirq
