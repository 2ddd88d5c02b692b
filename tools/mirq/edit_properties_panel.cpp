#include "edit_properties_panel.h"

#include <mirq/mirq.h>

#include <imgui.h>

#include <optional>
#include <string>

#include "command.h"
#include "edit/document.h"
#include "edit_text_dialog.h"
#include "edit_text_field.h"
#include "edit_typed.h"

namespace mirq_tool {
namespace {

const ImVec4 kKeyColour(1.0f, 0.8f, 0.2f, 1.0f);
constexpr const char* kSources[] = {"colour", "picture", "channel", "picture folder"};

std::string NameOf(CEffectInf* effect, const SceneRef& ref) {
  if (CObjectInf* object = FindObject(effect, ref)) return object->GetObjectName() ? Narrow(object->GetObjectName()) : "";
  if (CLightInf* light = FindLight(effect, ref)) return light->GetLightName() ? Narrow(light->GetLightName()) : "";
  return {};
}

void NameField(EditDocument& document, const SceneRef& ref, std::vector<std::function<void()>>& changes) {
  if (ref.kind == SceneRef::Kind::kCamera) return;
  static TextField field;
  ImGui::SetNextItemWidth(-1);
  if (field.Draw("##name", NameOf(document.effect(), ref)))
    changes.push_back([&document, ref, name = Widen(field.text())] { document.Rename(ref, name); });
}

void TrackRow(EditDocument& document, const TrackRef& ref, int progress, std::vector<std::function<void()>>& changes) {
  const Track track(document.effect(), ref);
  const KeyState key = track.At(progress);
  const TrackInfo& info = InfoOf(ref.id);
  for (const TrackField& field : info.fields) {
    ImGui::PushID(field.label);
    TrackValue value = key.value;
    if (key.keyHere) ImGui::TextColored(kKeyColour, "%s", field.label);
    else ImGui::TextUnformatted(field.label);
    ImGui::SameLine(110);
    ImGui::SetNextItemWidth(-80);
    bool edited = false;
    float* first = value.data() + field.first;
    const bool bounded = field.low < field.high;
    const float low = bounded ? field.low : 0, high = bounded ? field.high : 0;
    edited = ImGui::DragScalarN("##v", ImGuiDataType_Float, first, field.count, field.step, &low, &high, "%.2f");
    const bool continuing = edited && !ImGui::IsItemActivated() && ImGui::IsItemActive();
    if (edited) changes.push_back([&document, ref, value, progress, continuing] {
      document.SetTrack(ref, value, progress, continuing);
    });
    ImGui::SameLine();
    ImGui::BeginDisabled(!key.keyHere);
    if (ImGui::SmallButton("x")) changes.push_back([&document, ref, progress] { document.DeleteKey(ref, progress); });
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("delete the key here");
    ImGui::SameLine();
    if (ImGui::SmallButton("c")) document.CopyKey(ref, progress);
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("copy the key here");
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!document.CanPaste(ref));
    if (ImGui::SmallButton("v")) changes.push_back([&document, ref, progress] { document.PasteKey(ref, progress); });
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("paste the copied key here");
    ImGui::EndDisabled();
    ImGui::PopID();
  }
}

void SourceRow(EditDocument& document, const SceneRef& ref, int part, std::vector<std::function<void()>>& changes) {
  CMaterialInf* material = FindMaterial(document.effect(), ref, part);
  if (!material) return;
  int type = material->GetMaterialType();
  ImGui::TextUnformatted("shows");
  ImGui::SameLine(110);
  ImGui::SetNextItemWidth(130);
  const bool picked = ImGui::Combo("##source", &type, kSources, 4);
  int channel = material->GetVideoNum();
  if (type == MATERIAL_VIDEO) {
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    if (ImGui::SliderInt("##channel", &channel, 1, 10, "channel %d") || picked)
      changes.push_back([&document, ref, part, channel] {
        document.SetMaterialSource(ref, part, {MATERIAL_VIDEO, channel, {}});
      });
    return;
  }
  if (type == MATERIAL_COLOR) {
    if (picked) changes.push_back([&document, ref, part] { document.SetMaterialSource(ref, part, {MATERIAL_COLOR, 1, {}}); });
    return;
  }
  static TextField field;
  const wchar_t* shown = material->GetTexturePathName();
  ImGui::SetNextItemWidth(-1);
  if (field.Draw("##path", shown ? Narrow(shown) : "") || picked)
    changes.push_back([&document, ref, part, type, file = Widen(field.text())] {
      document.SetMaterialSource(ref, part, {static_cast<MATERIAL_TYPE>(type), 1, file});
    });
}

void ShapeEffects(EditDocument& document, const SceneRef& ref, std::vector<std::function<void()>>& changes) {
  CObjectInf* object = FindObject(document.effect(), ref);
  if (!object) return;
  const struct {
    FX_TYPE type;
    const char* name;
  } kShapes[] = {{FX_RIPPLE, "ripple"}, {FX_PEEL, "peel"}, {FX_SPHERE, "sphere"}, {FX_CHANGE, "change"}};
  bool attached[9] = {};
  const int count = object->GetShapeFxNum();
  for (int i = 0; i < count; ++i) {
    // Only the change has no handle of its own.
    CBaseFxInf* fx = object->GetShapeFxInf(static_cast<unsigned>(i));
    const FX_TYPE type = fx ? fx->GetType() : FX_CHANGE;
    if (type < 9) attached[type] = true;
  }
  ImGui::TextUnformatted("shape effects");
  for (const auto& shape : kShapes) {
    ImGui::SameLine();
    bool on = attached[shape.type];
    if (ImGui::Checkbox(shape.name, &on))
      changes.push_back([&document, ref, type = shape.type, on] { document.SetShapeFx(ref, type, on); });
  }
}

void Filters(EditDocument& document, const SceneRef& ref, int part, std::vector<std::function<void()>>& changes) {
  CMaterialInf* material = FindMaterial(document.effect(), ref, part);
  if (!material || !material->GetMedia()) return;
  const struct {
    FX_TYPE type;
    const char* name;
  } kFilters[] = {{FX_GREY_SHADE, "grey shade"}, {FX_GREY_TRANSIT, "grey transit"}};
  ImGui::TextUnformatted("filters");
  for (const auto& filter : kFilters) {
    ImGui::PushID(filter.name);
    ImGui::SameLine();
    if (ImGui::SmallButton((std::string("+ ") + filter.name).c_str()))
      changes.push_back([&document, ref, part, type = filter.type] { document.SetFilterFx(ref, part, type, true); });
    ImGui::SameLine();
    if (ImGui::SmallButton("-"))
      changes.push_back([&document, ref, part, type = filter.type] { document.SetFilterFx(ref, part, type, false); });
    ImGui::PopID();
  }
  if (CGreyTransitShapeFxInf* grey = GreyTransitOf(material)) {
    static TextField map;
    ImGui::TextUnformatted("grey map");
    ImGui::SameLine(110);
    ImGui::SetNextItemWidth(-1);
    const wchar_t* shown = grey->getGreyTransitTexPath();
    if (map.Draw("##greymap", shown ? Narrow(shown) : ""))
      changes.push_back([&document, ref, part, file = Widen(map.text())] {
        document.SetGreyTransitMap(ref, part, file);
      });
  }
}

// What the handles drawn on the selection in the view do.
void HandleRow(HandleMode& handles) {
  const struct {
    const char* label;
    HandleMode mode;
  } kModes[] = {{"move (W)", HandleMode::kMove}, {"turn (E)", HandleMode::kTurn}, {"scale (S)", HandleMode::kScale},
                {"off", HandleMode::kNone}};
  ImGui::TextUnformatted("handles");
  for (const auto& mode : kModes) {
    ImGui::SameLine();
    if (ImGui::RadioButton(mode.label, handles == mode.mode)) handles = mode.mode;
  }
}

// A text's words, face and quality are asked again in the text dialog (F2).
void TextRow(EditDocument& document, const SceneRef& ref, TextDialog& dialog) {
  const std::optional<TextRecipe> text = document.TextOf(ref);
  if (!text) return;
  ImGui::TextUnformatted("text");
  ImGui::SameLine(110);
  if (ImGui::SmallButton("Change text... (F2)")) dialog.OpenFor(ref, *text);
}

void LightType(EditDocument& document, const SceneRef& ref, std::vector<std::function<void()>>& changes) {
  CLightInf* light = FindLight(document.effect(), ref);
  if (!light) return;
  static constexpr const char* kTypes[] = {"directional", "point", "spot"};
  int type = light->GetLightType();
  ImGui::TextUnformatted("type");
  ImGui::SameLine(110);
  ImGui::SetNextItemWidth(-1);
  if (ImGui::Combo("##type", &type, kTypes, 3))
    changes.push_back([&document, ref, type] { document.SetLightType(ref, static_cast<LIGHT_TYPE>(type)); });
}

}  // namespace

void DrawProperties(EditDocument& document, const EditCursor& cursor, TextDialog& textDialog, HandleMode& handles,
                    std::vector<std::function<void()>>& changes) {
  if (!Exists(document.effect(), cursor.selected)) {
    ImGui::TextDisabled("Select something in the scene or the view.");
    return;
  }
  HandleRow(handles);
  NameField(document, cursor.selected, changes);
  TextRow(document, cursor.selected, textDialog);
  ShapeEffects(document, cursor.selected, changes);
  LightType(document, cursor.selected, changes);
  int part = -1;
  for (const TrackRef& ref : TracksOf(document.effect(), cursor.selected)) {
    if (ref.part != part) {
      part = ref.part;
      ImGui::Separator();
  ImGui::TextUnformatted(("part " + std::to_string(part + 1)).c_str());
      ImGui::PushID(part);
      SourceRow(document, cursor.selected, part, changes);
      Filters(document, cursor.selected, part, changes);
      ImGui::PopID();
    }
    ImGui::PushID(static_cast<int>(ref.id) * 100 + ref.part + 1);
    TrackRow(document, ref, cursor.progress, changes);
    ImGui::PopID();
  }
}

void DrawEffectDetails(EditDocument& document, std::vector<std::function<void()>>& changes) {
  static TextField name, category, description;
  const EffectInfo info = InfoOf(document.engine());
  ImGui::TextUnformatted("name");
  if (name.Draw("##effectname", Narrow(info.name)))
    changes.push_back([&document, info, text = Widen(name.text())] {
      document.SetInfo({info.category, info.description, text});
    });
  ImGui::TextUnformatted("category");
  if (category.Draw("##category", Narrow(info.category)))
    changes.push_back([&document, info, text = Widen(category.text())] {
      document.SetInfo({text, info.description, info.name});
    });
  ImGui::TextUnformatted("description");
  if (description.Draw("##description", Narrow(info.description), true))
    changes.push_back([&document, info, text = Widen(description.text())] {
      document.SetInfo({info.category, text, info.name});
    });
}

}  // namespace mirq_tool
