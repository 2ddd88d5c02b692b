#include "edit_timeline.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "edit/document.h"
#include "edit_typed.h"
#include "view_playback.h"

namespace mirq_tool {
namespace {

// The bar keeps its height whatever is selected, so the panel below it stays in place.
constexpr float kHeight = 120, kRowHeight = 12, kKeyReach = 5;  // pixels a click may miss a key by
const ImU32 kKeyColour = IM_COL32(255, 204, 51, 255), kBarColour = IM_COL32(60, 60, 70, 255),
            kNowColour = IM_COL32(230, 80, 80, 255);

}  // namespace

void DrawTimeline(EditDocument& document, const EditCursor& cursor, Playback& playback) {
  // Only keyed tracks have anything to show; many of them share the height.
  std::vector<TrackRef> tracks = TracksOf(document.effect(), cursor.selected);
  std::erase_if(tracks, [&](const TrackRef& ref) { return Track(document.effect(), ref).Keys().empty(); });
  const float width = ImGui::GetContentRegionAvail().x, height = kHeight;
  const float row = std::min(kRowHeight, height / static_cast<float>(std::max<size_t>(tracks.size(), 1)));
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImGui::InvisibleButton("timeline", ImVec2(width, height));
  const auto xOf = [&](float percent) { return origin.x + width * percent / 100.0f; };
  const float mouse = std::clamp((ImGui::GetIO().MousePos.x - origin.x) / width * 100.0f, 0.0f, 100.0f);

  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(origin, ImVec2(origin.x + width, origin.y + height), kBarColour);
  int nearest = -1;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const float y = origin.y + row * (static_cast<float>(i) + 0.5f);
    for (int frame : Track(document.effect(), tracks[i]).Keys()) {
      draw->AddCircleFilled(ImVec2(xOf(static_cast<float>(frame)), y), 3, kKeyColour);
      if (std::fabs(xOf(static_cast<float>(frame)) - ImGui::GetIO().MousePos.x) <= kKeyReach) nearest = frame;
    }
  }
  const float now = xOf(playback.exactProgress());
  draw->AddLine(ImVec2(now, origin.y), ImVec2(now, origin.y + height), kNowColour, 2);
  if (ImGui::IsItemActivated()) playback.SetProgress(nearest >= 0 ? nearest : static_cast<int>(std::lround(mouse)));
  else if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left))
    playback.SetProgress(static_cast<int>(std::lround(mouse)));
  if (ImGui::IsItemHovered() && !tracks.empty()) {
    const auto under = static_cast<size_t>(std::max(0.0f, ImGui::GetIO().MousePos.y - origin.y) / row);
    ImGui::SetTooltip("%s", InfoOf(tracks[std::min(tracks.size() - 1, under)].id).name);
  }
}

}  // namespace mirq_tool
