#include "view_properties.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <cstdio>

#include "view_scene.h"

namespace mirq_tool {
namespace {

constexpr size_t kKeysShown = 12;

std::string Vector(const _D3DVECTOR& v) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Colour(const _ColorDataParams& c) {
  return std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue);
}

// One row; a track whose keys cannot be listed shows none.
PropertyRow Row(std::string name, std::string value, std::vector<int> frames, int progress) {
  PropertyRow row{std::move(name), std::move(value), {}, false};
  row.keyHere = std::find(frames.begin(), frames.end(), progress) != frames.end();
  for (size_t i = 0; i < frames.size() && i < kKeysShown; ++i) row.keys += (i ? " " : "") + std::to_string(frames[i]);
  if (frames.size() > kKeysShown) row.keys += " ...";
  return row;
}

template <typename Node>
void AddPath(std::vector<PropertyRow>& rows, Node* node, std::vector<int> frames, int progress) {
  _D3DVECTOR position{}, rotation{};
  node->GetPosition(position, progress);
  node->GetRotate(rotation, progress);
  rows.push_back(Row("position", Vector(position), frames, progress));
  rows.push_back(Row("rotation", Vector(rotation), frames, progress));
}

std::vector<PropertyRow> ObjectRows(CObjectInf* object, int progress) {
  std::vector<PropertyRow> rows;
  std::vector<int> frames;
  object->CheckUpFrame(frames);
  AddPath(rows, object, frames, progress);
  _D3DVECTOR scale{}, centre{};
  object->GetScale(scale, progress);
  rows.push_back(Row("scale", Vector(scale), frames, progress));
  frames.clear();
  object->CheckUpCentralPosFrame(frames);
  object->GetCentralPos(centre, progress);
  rows.push_back(Row("centre", Vector(centre), frames, progress));
  float value = 0;
  frames.clear();
  object->CheckUpAlphaFrame(frames);
  if (object->GetAlphaFrame(value, progress) == S_OK) rows.push_back(Row("opacity", Number(value), frames, progress));
  frames.clear();
  if (object->GetAnimProgressFrame(value, progress) == S_OK && object->CheckUpAnimProgressFrame(frames) == S_OK)
    rows.push_back(Row("animation", Number(value), frames, progress));
  return rows;
}

std::vector<PropertyRow> LightRows(CLightInf* light, int progress) {
  static const char* const kTypes[] = {"directional", "point", "spot"};
  const LIGHT_TYPE type = light->GetLightType();
  std::vector<PropertyRow> rows;
  rows.push_back(Row("type", type >= 0 && type <= 2 ? kTypes[type] : "unknown", {}, progress));
  std::vector<int> frames;
  light->CheckUpPathFrame(frames);
  AddPath(rows, light, frames, progress);
  _ColorDataParams colour;
  frames.clear();
  light->CheckUpColorFrame(frames);
  light->GetColor(colour, progress);
  rows.push_back(Row("colour", Colour(colour), frames, progress));
  struct Track {
    const char* name;
    long (CLightInf::*keys)(std::vector<int>&);
    long (CLightInf::*get)(int&, int);
  };
  static const Track kTracks[] = {
      {"brightness", &CLightInf::CheckUpBrightnessFrame, &CLightInf::GetBrightness},
      {"attenuation", &CLightInf::CheckUpAttenuationFrame, &CLightInf::GetAttenuation},
      {"cone angle", &CLightInf::CheckUpConeAngleFrame, &CLightInf::GetConeAngle},
      {"cone softness", &CLightInf::CheckUpConeSoftFrame, &CLightInf::GetConeSoft},
  };
  for (const Track& track : kTracks) {
    int value = 0;
    frames.clear();
    (light->*track.keys)(frames);
    if ((light->*track.get)(value, progress) == S_OK)
      rows.push_back(Row(track.name, std::to_string(value), frames, progress));
  }
  return rows;
}

std::vector<PropertyRow> CameraRows(CCameraInf* camera, int progress) {
  std::vector<PropertyRow> rows;
  std::vector<int> frames;
  camera->CheckUpPathFrame(frames);
  AddPath(rows, camera, frames, progress);
  float degrees = 0;
  frames.clear();
  camera->CheckUpViewFrame(frames);
  if (camera->GetViewArea(degrees, progress) == S_OK)
    rows.push_back(Row("field of view", Number(degrees), frames, progress));
  _ColorDataParams light;
  frames.clear();
  camera->CheckUpCameraLightFrame(frames);
  if (camera->GetCameraLight(light, progress) == S_OK)
    rows.push_back(Row("camera light", Colour(light), frames, progress));
  return rows;
}

}  // namespace

std::vector<PropertyRow> PropertiesAt(const SceneEntry& entry, int progress) {
  if (entry.object) return ObjectRows(entry.object, progress);
  if (entry.light) return LightRows(entry.light, progress);
  if (entry.camera) return CameraRows(entry.camera, progress);
  return {};
}

}  // namespace mirq_tool
