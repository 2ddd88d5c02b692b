#include "edit/snapshot.h"

#include <mirq/mirq.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirq_tool {
namespace {

// A private folder for one snapshot's file, removed with what is in it when it goes.
class PassingFolder {
 public:
  PassingFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mirq-edit-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
  }
  ~PassingFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  PassingFolder(const PassingFolder&) = delete;
  PassingFolder& operator=(const PassingFolder&) = delete;

  // Empty when no folder could be made.
  std::filesystem::path file() const { return folder_.empty() ? folder_ : folder_ / "step.MIRQ"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace

EffectBytes SnapshotFolder::Take(CMirqInf* engine) const {
  const PassingFolder folder;
  const std::filesystem::path file = folder.file();
  if (file.empty() || engine->SaveEffect(file.wstring().c_str(), 0) != S_OK) return {};
  std::ifstream in(file, std::ios::binary);
  return EffectBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SnapshotFolder::Put(CMirqInf* engine, const EffectBytes& bytes) const {
  CEffectInf* effect = engine->GetEffect();
  if (bytes.empty() || !effect) return false;
  const PassingFolder folder;
  const std::filesystem::path file = folder.file();
  if (file.empty()) return false;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  wchar_t name[MIRQ_MAX_PATH] = {};
  effect->GetEffectName(name);
  const bool loaded = effect->ReloadEffectFromFile(file.wstring().c_str()) == S_OK;
  effect->SetEffectName(name);
  return loaded;
}

}  // namespace mirq_tool
