#include "effect_problems.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <functional>

#include "command.h"
#include "engine_messages.h"
#include "files/file_dump.h"
#include "library_folder.h"

namespace mirq_tool {
namespace {

// Every node of the tree, depth first.
void Visit(const Node& node, const std::function<void(const Node&)>& visit) {
  visit(node);
  for (const Node& child : node.children) Visit(child, visit);
}

bool InLibrary(const std::string& path, const std::string& library) {
  if (path.empty()) return true;
  std::error_code error;
  std::string relative = path;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path file = relative.front() == '/' ? std::filesystem::path(relative) : LibraryFolder(library) / relative;
  return std::filesystem::is_regular_file(file, error);
}

// The first object file an effect names, neither embedded nor in the library.
std::string MissingObject(const Node& document, const std::string& library) {
  std::string missing;
  Visit(document, [&](const Node& record) {
    const Node *path = record.find("source_path"), *embed = record.find("embed_flag");
    if (missing.empty() && path && embed && embed->integer == 0 && !InLibrary(path->text, library))
      missing = path->text;
  });
  return missing;
}

bool EmbedsFiles(const Node& document) {
  bool embeds = false;
  Visit(document, [&](const Node& node) { embeds = embeds || (node.name == "embed_flag" && node.integer != 0); });
  return embeds;
}

void CollectPictures(CObjectInf* object, std::vector<std::string>& pictures) {
  for (int i = 0; i < object->GetNumMaterial(); ++i) {
    CMaterialInf* material = object->GetMaterial(i);
    if (material && material->GetMaterialType() == MATERIAL_TEXTURE && material->GetTextureType() == TEX_PICTURE &&
        material->GetTexturePathName())
      pictures.push_back(Narrow(material->GetTexturePathName()));
  }
  for (unsigned i = 0; i < object->GetChileNum(); ++i)
    if (CObjectInf* child = object->GetChild(static_cast<int>(i))) CollectPictures(child, pictures);
}

}  // namespace

std::string LoadFailure(const std::string& named, const std::string& library, EngineMessages& messages) {
  const std::filesystem::path file = FindFile(named, library);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return NoSuchFile(named, library);
  Node document;
  // The tool's reading names the fault with its offset; the path it reports is the one found.
  if (const std::string fault = DumpFile(file, document); !fault.empty())
    return named + fault.substr(file.string().size());
  if (const std::string object = MissingObject(document, library); !object.empty())
    return named + ": the object file " + object + " it names is missing";
  const std::string said = messages.TakeJoined();
  return named + ": the engine cannot load it" + (said.empty() ? "" : " (" + said + ")");
}

std::vector<std::string> MissingPictures(CEffectInf* effect, const std::string& named, const std::string& library) {
  Node document;
  if (!DumpFile(FindFile(named, library), document).empty() || EmbedsFiles(document)) return {};
  std::vector<std::string> pictures, missing;
  for (int i = 0; i < effect->GetChileNum(); ++i)
    if (CObjectInf* root = effect->GetChild(i)) CollectPictures(root, pictures);
  std::sort(pictures.begin(), pictures.end());
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
  for (const std::string& picture : pictures)
    if (!InLibrary(picture, library)) missing.push_back(picture);
  return missing;
}

}  // namespace mirq_tool
