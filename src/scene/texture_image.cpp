#include "scene/texture_image.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "gfx/texture_loader.h"
#include "mirq/MirqTypes.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace mirq {
namespace {

long Reported(std::unique_ptr<gfx::Texture> texture, std::unique_ptr<gfx::Texture>& out) {
  out = std::move(texture);
  if (out) return 0;
  ShowMessage(L"tex", L"");
  return E_FAIL;
}

bool IsFrameExtension(std::wstring_view name) {
  size_t dot = name.rfind(L'.');
  if (dot == std::wstring_view::npos) return false;
  std::wstring_view extension = name.substr(dot + 1);
  return extension == L"bmp" || extension == L"tga" || extension == L"png" || extension == L"jpg";
}

}  // namespace

std::unique_ptr<gfx::Texture> MakeTexture(std::wstring_view path) {
  return gfx::DecodeTextureFile(ToFsPath(ResolveLibraryPath(path)), nullptr);
}

std::unique_ptr<gfx::Texture> MakeTexture(const void* data, size_t size) {
  return gfx::DecodeTexture(data, size, nullptr);
}

long LoadTextureImage(std::wstring_view path, std::unique_ptr<gfx::Texture>& out) {
  return Reported(MakeTexture(path), out);
}

long LoadTextureImage(const void* data, size_t size, std::unique_ptr<gfx::Texture>& out) {
  return Reported(MakeTexture(data, size), out);
}

long FindTextureFiles(const wchar_t* folder, std::vector<std::wstring>& list) {
  const std::wstring base = folder ? folder : L"";
  std::error_code error;
  std::filesystem::directory_iterator entries(ToFsPath(ResolveLibraryPath(base)), error);
  if (error) {
    ShowMessage(base.c_str(), L"目录查找错误");
    return 0;
  }
  // The listing order of a Linux folder is arbitrary; frames play in name order.
  std::vector<std::wstring> names;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (entry.is_directory(error)) continue;
    std::wstring name = FromFsPath(entry.path().filename());
    if (IsFrameExtension(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  for (const std::wstring& name : names) list.push_back(base + L"\\" + name);
  return 0;
}

}  // namespace mirq
