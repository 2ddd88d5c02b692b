#include "import/model_import.h"

#include <system_error>

#include "import/conversion_wire.h"
#include "import/imported_preview.h"
#include "import/isolated_run.h"
#include "import/model_conversion.h"
#include "import/model_reader_program.h"
#include "import/texture_files.h"
#include "library/library_path.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/render_context.h"

namespace mirq {
namespace {

using namespace std::chrono_literals;

constexpr const wchar_t* kCaption = L"Mesh";

std::wstring ObjectPathFor(const std::wstring& modelPath, const std::wstring& folder) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return path + FileStemOf(modelPath) + L".ZRO";
}

bool InLibrary(const std::wstring& objectPath) {
  if (PathInLibrary(objectPath)) return true;
  ShowMessage((objectPath + L" is not in the library").c_str(), kCaption);
  return false;
}

// Reading takes longer and needs more the larger the model; the least is ample for any small
// one and keeps a hanging reader from holding the host for long.
IsolationLimits LimitsFor(const std::filesystem::path& file) {
  std::error_code error;
  uint64_t size = std::filesystem::file_size(file, error);
  if (error) size = 0;
  return {5000ms + std::chrono::milliseconds(size >> 10), (uint64_t{2} << 30) + 32 * size};
}

// The conversion, done by a program of its own: Assimp's readers crash or abort on some
// malformed files, which must not end the host.
std::optional<ModelConversion> ConvertIsolated(const std::filesystem::path& file, const std::wstring& stem) {
  const IsolatedResult result = RunIsolated(ModelReaderProgram(), {file.string(), WideToUtf8(stem)}, LimitsFor(file));
  std::optional<ModelConversion> conversion = result.bytes ? DecodeConversion(result.bytes->view()) : std::nullopt;
  if (!conversion) {
    const std::wstring reason = result.failure.empty() ? L"what it handed back is damaged" : result.failure;
    ShowMessage((L"Reading the model failed: " + reason).c_str(), kCaption);
  }
  return conversion;
}

}  // namespace

long ImportModel(RenderContext& context, const std::wstring& modelPath, const std::wstring& folder) {
  if (modelPath.empty()) return E_FAIL;
  const std::wstring objectPath = ObjectPathFor(modelPath, folder);
  if (!InLibrary(objectPath)) return E_FAIL;
  std::optional<ModelConversion> conversion = ConvertIsolated(ToFsPath(modelPath), FileStemOf(modelPath));
  if (!conversion || !conversion->read) return E_FAIL;
  if (!conversion->failure.empty()) {
    ShowMessage((FileNameOf(modelPath) + L": " + conversion->failure).c_str(), kCaption);
    return E_FAIL;
  }
  if (!conversion->content) return S_OK;
  for (const TextureSource& picture : conversion->pictures) {
    const std::optional<std::wstring> placed = PlaceTexture(picture);
    if (!placed) return E_FAIL;
    // A picture that took a numbered name is shown under it.
    for (ObjectFilePart& part : conversion->content->parts)
      if (part.texture == picture.libraryPath) part.texture = *placed;
  }
  // Checked again as the file is written: the folder may have become a link that leads out.
  if (!InLibrary(objectPath)) return E_FAIL;
  conversion->content->preview = ImportedPreview(context, *conversion->content);
  return WriteObjectFile(objectPath, *conversion->content);
}

}  // namespace mirq
