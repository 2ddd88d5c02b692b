#include "import/texture_sources.h"

#include <system_error>

#include "gfx/image_codec.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace mirq {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kPictureFolder = L"images\\";
// A model's folders are searched this deep and this far for a picture it names.
constexpr int kSearchDepth = 4;
constexpr int kSearchEntries = 10000;

bool IsFileName(const std::wstring& name) { return !name.empty() && name != L"." && name != L".."; }

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Where the picture is: as named when that stays inside the model's folder, beside the
// model, or in one of the model's folders.
fs::path FindBesideModel(const ModelSource& model, const std::string& texturePath, const std::wstring& name) {
  const std::wstring wide = Utf8ToWide(texturePath);
  const fs::path named = ToFsPath(wide).lexically_normal();
  if (!IsAbsoluteLibraryPath(wide) && !named.empty() && *named.begin() != "..") {
    if (fs::path inside = model.folder / named; IsRegularFile(inside)) return inside;
  }
  const fs::path fileName = ToFsPath(name);
  if (fs::path beside = model.folder / fileName; IsRegularFile(beside)) return beside;
  std::error_code error;
  fs::recursive_directory_iterator it(model.folder, fs::directory_options::skip_permission_denied, error), end;
  for (int seen = 0; !error && it != end && seen < kSearchEntries; it.increment(error), ++seen) {
    if (it.depth() >= kSearchDepth) it.disable_recursion_pending();
    if (it->path().filename() == fileName && IsRegularFile(it->path())) return it->path();
  }
  return {};
}

// Raw texels of an embedded picture, as PNG.
std::vector<uint8_t> EncodeTexels(const aiTexture& texture) {
  gfx::Image image{static_cast<int>(texture.mWidth), static_cast<int>(texture.mHeight), {}};
  image.rgba.reserve(static_cast<size_t>(texture.mWidth) * texture.mHeight * 4);
  for (size_t i = 0; i < static_cast<size_t>(texture.mWidth) * texture.mHeight; ++i) {
    const aiTexel& t = texture.pcData[i];
    image.rgba.insert(image.rgba.end(), {t.r, t.g, t.b, t.a});
  }
  return gfx::EncodePng(image);
}

std::vector<uint8_t> EmbeddedFile(const aiTexture& texture) {
  if (texture.mHeight != 0) return EncodeTexels(texture);
  const auto* bytes = reinterpret_cast<const uint8_t*>(texture.pcData);
  return {bytes, bytes + texture.mWidth};
}

// An embedded picture keeps the name it was made with, or is named after the model.
std::wstring EmbeddedName(const ModelSource& model, const aiTexture& texture, int index) {
  std::wstring name = FileNameOf(Utf8ToWide(texture.mFilename.C_Str()));
  if (IsFileName(name) && name.find(L'.') != std::wstring::npos) return name;
  std::string hint = texture.mHeight == 0 ? std::string(texture.achFormatHint) : "png";
  if (hint.empty() || hint.find_first_of("/\\.") != std::string::npos) hint = "png";
  return model.stem + L"_" + std::to_wstring(index) + L"." + Utf8ToWide(hint);
}

}  // namespace

std::optional<TextureSource> FindTextureSource(const ModelSource& model, const std::string& texturePath) {
  const auto [embedded, index] = model.scene.GetEmbeddedTextureAndIndex(texturePath.c_str());
  const std::wstring name = embedded ? EmbeddedName(model, *embedded, index) : FileNameOf(Utf8ToWide(texturePath));
  if (!IsFileName(name)) return std::nullopt;
  TextureSource source{kPictureFolder + name, embedded != nullptr, {}, {}};
  // Looked for even when the library has a picture of that name: it may be another model's.
  if (embedded) {
    source.bytes = EmbeddedFile(*embedded);
  } else {
    source.file = FindBesideModel(model, texturePath, name).string();
  }
  return source;
}

}  // namespace mirq
