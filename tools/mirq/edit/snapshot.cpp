#include "edit/snapshot.h"

#include <mirq/mirq.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace mirq_tool {
namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirq-edit-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

SnapshotFolder::SnapshotFolder() {
  const std::filesystem::path folder = MakeFolder();
  if (!folder.empty()) file_ = folder / "step.MIRQ";
}

SnapshotFolder::~SnapshotFolder() {
  std::error_code ignored;
  if (!file_.empty()) std::filesystem::remove_all(file_.parent_path(), ignored);
}

EffectBytes SnapshotFolder::Take(CMirqInf* engine) const {
  if (file_.empty() || engine->SaveEffect(file_.wstring().c_str(), 0) != S_OK) return {};
  std::ifstream in(file_, std::ios::binary);
  EffectBytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  return bytes;
}

bool SnapshotFolder::Put(CMirqInf* engine, const EffectBytes& bytes) const {
  CEffectInf* effect = engine->GetEffect();
  if (file_.empty() || bytes.empty() || !effect) return false;
  {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  wchar_t name[MIRQ_MAX_PATH] = {};
  effect->GetEffectName(name);
  const bool loaded = effect->ReloadEffectFromFile(file_.wstring().c_str()) == S_OK;
  effect->SetEffectName(name);
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
  return loaded;
}

}  // namespace mirq_tool
