#include "wide_text.h"

#include <glib.h>

namespace mirq_gst {

static_assert(sizeof(wchar_t) == sizeof(gunichar), "the engine's wide strings are UTF-32");

std::wstring Wide(std::string_view utf8) {
  glong length = 0;
  gunichar* text = g_utf8_to_ucs4_fast(utf8.data(), static_cast<glong>(utf8.size()), &length);
  std::wstring wide(reinterpret_cast<const wchar_t*>(text), static_cast<size_t>(length));
  g_free(text);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  glong length = 0;
  gchar* text = g_ucs4_to_utf8(reinterpret_cast<const gunichar*>(wide.data()), static_cast<glong>(wide.size()),
                               nullptr, &length, nullptr);
  if (!text) return {};
  std::string utf8(text, static_cast<size_t>(length));
  g_free(text);
  return utf8;
}

}  // namespace mirq_gst
