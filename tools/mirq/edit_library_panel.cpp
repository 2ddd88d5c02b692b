#include "edit_library_panel.h"

#include <mirq/mirq.h>

#include <imgui.h>

#include <cstdint>

#include "command.h"
#include "edit/document.h"
#include "edit_thumbnails.h"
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

SceneRef UseLibraryFile(EditDocument& document, const LibraryFile& file, const SceneRef& target, int part) {
  if (const SceneRef made = document.AddFile(file.type, file.path)) return made;
  document.PutFile(file.type, file.path, target, part);
  return target;
}

void DrawLibrary(const std::vector<LibraryCategory>& catalogue, Thumbnails& thumbnails, EditDocument& document,
                 EditCursor& cursor, const LibraryFile*& dragged, std::optional<std::wstring>& open,
                 std::vector<std::function<void()>>& changes) {
  constexpr float kThumbnailHeight = 30, kThumbnailWidth = 40;
  for (const LibraryCategory& category : catalogue) {
    if (!ImGui::TreeNode(category.name.c_str())) continue;
    for (const LibraryFolder& folder : category.folders) {
      if (!ImGui::TreeNode(folder.name.c_str())) continue;
      for (const LibraryFile& file : folder.files) {
        ImGui::PushID(&file);
        const bool clicked = ImGui::Selectable("##file", false, 0, ImVec2(0, kThumbnailHeight));
        if (ImGui::BeginDragDropSource()) {
          dragged = &file;
          ImGui::SetDragDropPayload("mirq-library", &file, sizeof &file);
          ImGui::TextUnformatted(file.name.c_str());
          ImGui::EndDragDropSource();
        }
        ImGui::SameLine();
        if (const unsigned texture = thumbnails.Texture(file.path))
          ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture)),
                       ImVec2(kThumbnailWidth, kThumbnailHeight));
        else
          ImGui::Dummy(ImVec2(kThumbnailWidth, kThumbnailHeight));
        ImGui::SameLine();
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (kThumbnailHeight - ImGui::GetTextLineHeight()) / 2);
        ImGui::TextUnformatted(file.name.c_str());
        ImGui::PopID();
        if (!clicked) continue;
        // An effect opens as the file being edited, not as a part of this one.
        if (file.type == FILE_EFFECT) open = file.path;
        else changes.push_back([&document, &cursor, &file] { cursor.selected = UseLibraryFile(document, file, cursor.selected); });
      }
      ImGui::TreePop();
    }
    ImGui::TreePop();
  }
}

}  // namespace mirq_tool
