// The effects the module has opened in the engine, for every transition of the process: the
// engine has one application folder, so a transition on another library folder reopens them.
// Used on the engine's thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CMirqInf;

namespace mirq_obs {

enum class EffectState { kReady, kNoDevice, kNoLibrary, kNoEffect };

struct EffectChoice {
  std::string label;  // Category / Folder / Name, as the catalogue names them
  std::string path;   // the library path, effect\Folder\Name.MIRQ
};

class EffectShelf {
 public:
  // Makes the effect at path (a library path in folder) the engine's current effect.
  EffectState Select(CMirqInf& engine, bool ready, const std::string& folder, const std::string& path);
  // The effects of folder's catalogue, in its order; empty when the folder holds no library.
  std::vector<EffectChoice> Choices(CMirqInf& engine, const std::string& folder);
  // The current effect's description.
  static std::string Description(CMirqInf& engine);

 private:
  bool UseFolder(CMirqInf& engine, const std::string& folder);

  std::string folder_;
  std::vector<std::pair<std::string, int>> opened_;  // path, index in the engine's effect list
};

}  // namespace mirq_obs
