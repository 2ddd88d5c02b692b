#include "api/api_guard.h"

#include <exception>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/text.h"

namespace mirq {
namespace {

// "long int CMirqInf::LoadEffect(const wchar_t*)" reads as "CMirqInf::LoadEffect".
std::string_view MemberName(std::string_view signature) {
  const size_t open = signature.find('(');
  if (open != std::string_view::npos) signature = signature.substr(0, open);
  const size_t space = signature.rfind(' ');
  return space == std::string_view::npos ? signature : signature.substr(space + 1);
}

std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void ReportApiException(const char* member) noexcept {
  try {
    const std::string text = WhatOf(std::current_exception());
    ShowMessage(Utf8ToWide(text).c_str(), Utf8ToWide(MemberName(member)).c_str());
  } catch (...) {
    // Out of memory even for the message: the failure value still reaches the host.
  }
}

}  // namespace mirq
