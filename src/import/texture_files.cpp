#include "import/texture_files.h"

#include <cstdio>
#include <system_error>

#include "gfx/image_codec.h"
#include "io/binary_file.h"
#include "library/library_path.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace mirq {
namespace {

namespace fs = std::filesystem;

bool WriteBytes(const fs::path& target, const std::vector<uint8_t>& bytes) {
  SafeFileWriter file(FromFsPath(target));
  if (!file.opened() || std::fwrite(bytes.data(), 1, bytes.size(), file.file()) != bytes.size()) return false;
  return file.commit();
}

bool Loads(const fs::path& picture) {
  std::error_code error;
  std::string reason;
  return fs::is_regular_file(picture, error) && gfx::DecodeImageFile(picture, &reason).has_value();
}

}  // namespace

bool PlaceTexture(const TextureSource& picture) {
  // Checked as the picture is written: its folder may have become a link since the import began.
  const std::optional<fs::path> target = PathInLibrary(picture.libraryPath);
  if (!target) {
    ShowMessage((picture.libraryPath + L" is not in the library").c_str(), L"Mesh");
    return false;
  }
  if (!Loads(*target)) ShowMessage(L"Could not find texture file", L"Mesh");
  std::error_code error;
  if (fs::exists(*target, error)) return true;
  fs::create_directories(target->parent_path(), error);
  if (picture.embedded) {
    if (!picture.bytes.empty()) WriteBytes(*target, picture.bytes);
  } else if (!picture.file.empty()) {
    fs::copy_file(picture.file, *target, error);
  }
  return true;
}

}  // namespace mirq
