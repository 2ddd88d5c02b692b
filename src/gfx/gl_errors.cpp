#include "gfx/gl_errors.h"

#include <string>

#include "gfx/gl_api.h"
#include "platform/messages.h"

namespace mirq::gfx {
namespace {

const wchar_t* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return L"GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return L"GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return L"GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return L"GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return L"GL_OUT_OF_MEMORY";
    default: return L"unknown GL error";
  }
}

}  // namespace

bool ReportGlErrors(const char* where) {
  bool clean = true;
  // A lost context repeats its error forever; a handful is enough to see what happened.
  for (int i = 0; i < 8; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    clean = false;
    std::wstring text = ErrorName(error);
    text += L" in ";
    for (const char* p = where; *p; ++p) text += static_cast<wchar_t>(*p);
    ShowMessage(text.c_str(), L"OpenGL");
  }
  return clean;
}

}  // namespace mirq::gfx
