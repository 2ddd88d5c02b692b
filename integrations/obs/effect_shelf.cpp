#include "effect_shelf.h"

#include <mirq/mirq.h>

#include <filesystem>

#include "wide_text.h"

namespace mirq_obs {

bool EffectShelf::UseFolder(CMirqInf& engine, const std::string& folder) {
  if (!std::filesystem::is_directory(std::filesystem::path(folder) / "effect")) return false;
  if (folder == folder_) return true;
  // Last first, so the indices of the others stay right while they go.
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it)
    if (engine.SetRenderEffect(it->second) == S_OK) engine.DelEffect(engine.GetEffect());
  opened_.clear();
  folder_ = MirqSetApplicationFolder(Wide(folder).c_str()) == S_OK ? folder : std::string();
  return !folder_.empty();
}

EffectState EffectShelf::Select(CMirqInf& engine, bool ready, const std::string& folder, const std::string& path) {
  if (!ready) return EffectState::kNoDevice;
  if (!UseFolder(engine, folder)) return EffectState::kNoLibrary;
  for (const auto& [opened, index] : opened_)
    if (opened == path) return engine.SetRenderEffect(index) == S_OK ? EffectState::kReady : EffectState::kNoEffect;
  if (path.empty() || engine.LoadEffect(Wide(path).c_str()) != S_OK) return EffectState::kNoEffect;
  const int index = engine.GetEffectNums() - 1;
  opened_.emplace_back(path, index);
  return engine.SetRenderEffect(index) == S_OK ? EffectState::kReady : EffectState::kNoEffect;
}

std::vector<EffectChoice> EffectShelf::Choices(CMirqInf& engine, const std::string& folder) {
  std::vector<EffectChoice> choices;
  std::vector<_EffectFile> catalogue;
  if (!UseFolder(engine, folder)) return choices;
  engine.GetCatalogueDataList(catalogue);
  std::string category;
  for (const _EffectFile& record : catalogue) {
    if (record.Type != FILE_EFFECT) continue;
    if (record.IsFolder) {
      category = Utf8(record.Name);
      continue;
    }
    const std::string prefix = (category.empty() ? "" : category + " / ") + Utf8(record.Name) + " / ";
    for (const _EffectFileItem& item : record.Items)
      if (!item.IsFolder) choices.push_back({prefix + Utf8(item.Name), Utf8(item.Path)});
  }
  return choices;
}

std::string EffectShelf::Description(CMirqInf& engine) {
  wchar_t text[MIRQ_MAX_PATH] = {};
  return engine.GetEffectDescription(text) == S_OK ? Utf8(text) : std::string();
}

}  // namespace mirq_obs
