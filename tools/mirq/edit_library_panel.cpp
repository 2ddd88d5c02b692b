#include "edit_library_panel.h"

#include <mirq/mirq.h>

#include <imgui.h>

#include "command.h"
#include "edit/document.h"
#include "edit_typed.h"

namespace mirq_tool {

std::vector<LibraryCategory> ReadCatalogue(CMirqInf* engine) {
  std::vector<_EffectFile> records;
  engine->GetCatalogueDataList(records);
  std::vector<LibraryCategory> catalogue;
  for (const _EffectFile& record : records) {
    if (record.IsFolder) {
      catalogue.push_back({Narrow(record.Name), record.Type, {}});
      continue;
    }
    if (catalogue.empty()) continue;
    LibraryFolder folder{Narrow(record.Name), {}};
    for (const _EffectFileItem& item : record.Items)
      if (!item.IsFolder) folder.files.push_back({catalogue.back().type, item.Path, Narrow(item.Name)});
    catalogue.back().folders.push_back(std::move(folder));
  }
  return catalogue;
}

SceneRef UseLibraryFile(EditDocument& document, const LibraryFile& file, const SceneRef& target) {
  if (const SceneRef made = document.AddFile(file.type, file.path)) return made;
  document.PutFile(file.type, file.path, target, 0);
  return target;
}

void DrawLibrary(const std::vector<LibraryCategory>& catalogue, EditDocument& document, EditCursor& cursor,
                 const LibraryFile*& dragged, std::vector<std::function<void()>>& changes) {
  for (const LibraryCategory& category : catalogue) {
    // Effects open as files of their own, not as parts of this one.
    if (category.type == FILE_EFFECT) continue;
    if (!ImGui::TreeNode(category.name.c_str())) continue;
    for (const LibraryFolder& folder : category.folders) {
      if (!ImGui::TreeNode(folder.name.c_str())) continue;
      for (const LibraryFile& file : folder.files) {
        if (ImGui::Selectable(file.name.c_str()))
          changes.push_back([&document, &cursor, &file] { cursor.selected = UseLibraryFile(document, file, cursor.selected); });
        if (ImGui::BeginDragDropSource()) {
          dragged = &file;
          ImGui::SetDragDropPayload("mirq-library", &file, sizeof &file);
          ImGui::TextUnformatted(file.name.c_str());
          ImGui::EndDragDropSource();
        }
      }
      ImGui::TreePop();
    }
    ImGui::TreePop();
  }
}

}  // namespace mirq_tool
