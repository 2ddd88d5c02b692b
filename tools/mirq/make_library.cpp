// The default library, written by the engine's own savers into a folder.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "command.h"
#include "demo_effects.h"
#include "output/frame_writer.h"
#include "library_pictures.h"
#include "transition_maps.h"

namespace mirq_tool {
namespace {

namespace fs = std::filesystem;

struct Listed {
  const char* type;  // as DefaultFileList.xml names it
  std::wstring path;
};

bool WritePictures(const fs::path& root, std::vector<Listed>&, std::string& error) {
  for (const NamedPicture& named : BasicPictures()) {
    const fs::path file = root / "images" / "Basic" / named.name;
    if (error = WritePicture(file.string(), named.picture); !error.empty()) return false;
  }
  for (const NamedMap& named : TransitionMaps()) {
    const fs::path file = root / "images" / "Transition" / named.name;
    if (error = WriteGreyMap(file.string(), named.map); !error.empty()) return false;
  }
  for (int n = 1; n <= 10; ++n) {
    const fs::path file = root / "images" / "SignalPicture" / ("signal" + std::to_string(n) + ".png");
    if (error = WritePicture(file.string(), SignalPicture(n)); !error.empty()) return false;
  }
  return true;
}

bool WriteObjects(const fs::path&, std::vector<Listed>& listed, std::string& error) {
  struct Shape {
    const wchar_t *shape, *name, *texture;
    int columns, rows;
    float x, y, z;
  };
  const Shape shapes[] = {
      {L"plane", L"Plane", L"images\\Basic\\Sunset.png", 32, 24, 4, 3, 0},
      {L"plane", L"Card", L"images\\Basic\\Sunset.png", 1, 1, 4, 3, 0},  // every vertex on the border
      // The shape of an HD or UHD picture, for the channels of transitions and titles.
      {L"plane", L"Screen", L"images\\Basic\\Sunset.png", 32, 18, 16.0f / 3, 3, 0},
      {L"plane", L"ScreenCard", L"images\\Basic\\Sunset.png", 1, 1, 16.0f / 3, 3, 0},
      // Twice the screen: it covers the whole disc that the sphere effect wraps onto its ball.
      {L"plane", L"BigScreen", L"images\\Basic\\Sunset.png", 32, 18, 32.0f / 3, 6, 0},
      {L"box", L"Box", L"images\\Basic\\Stripes.png", 8, 8, 2, 2, 2},
      {L"sphere", L"Sphere", L"images\\Basic\\Gradient.png", 32, 16, 2, 2, 2},
  };
  for (const Shape& s : shapes) {
    const std::wstring path = std::wstring(L"object\\Basic\\") + s.name + L".ZRO";
    if (getMirq()->MakeObjectFile(s.shape, s.columns, s.rows, s.x, s.y, s.z, s.texture, path.c_str()) != S_OK)
      return error = "cannot write " + Narrow(path), false;
    listed.push_back({"Object", path});
  }
  return true;
}

// Materials, lights and paths are saved from the objects and lights of a scratch effect.
bool WriteMaterials(const fs::path&, std::vector<Listed>& listed, std::string& error) {
  struct Material {
    const wchar_t* name;
    _D3DCOLORVALUE colour;
    const wchar_t* picture;  // null for a colour material
  };
  const Material materials[] = {
      {L"Red", {0.9f, 0.15f, 0.1f, 1}, nullptr},          {L"Green", {0.2f, 0.8f, 0.25f, 1}, nullptr},
      {L"Blue", {0.15f, 0.3f, 0.9f, 1}, nullptr},         {L"White", {1, 1, 1, 1}, nullptr},
      {L"Checker", {1, 1, 1, 1}, L"images\\Basic\\Checker.png"},
      {L"Sunset", {1, 1, 1, 1}, L"images\\Basic\\Sunset.png"},
  };
  std::wstring plane = L"object\\Basic\\Plane.ZRO";
  CObjectInf* object = getMirq()->GetEffect()->CreateObject(plane.data(), nullptr);
  CMaterialInf* material = object ? object->GetMaterial(0) : nullptr;
  if (!material) return error = "cannot make an object to save materials from", false;
  for (const Material& m : materials) {
    const std::wstring path = std::wstring(L"material\\Basic\\") + m.name + L".ZRM";
    material->SetMatName(m.name);
    if (m.picture) {
      material->SetMaterialType(MATERIAL_TEXTURE);
      material->SetTexPathName(m.picture);
    } else {
      material->SetMaterialType(MATERIAL_COLOR, m.colour, nullptr, 0);
    }
    // The colour type sets the ambient colour alone: lit, a material shows its diffuse colour,
    // which must be the colour of its name too.
    auto level = [](float f) { return static_cast<uint32_t>(std::lround(f * 255)); };
    if (material->SetBaseColorFrame({level(m.colour.r), level(m.colour.g), level(m.colour.b)}, 0) != S_OK)
      return error = "cannot colour " + Narrow(path), false;
    if (material->SaveMaterialFile(path.c_str()) != S_OK) return error = "cannot write " + Narrow(path), false;
    listed.push_back({"Material", path});
  }
  return true;
}

bool WriteLights(const fs::path&, std::vector<Listed>& listed, std::string& error) {
  const std::pair<LIGHT_TYPE, const wchar_t*> lights[] = {
      {LIGHT_DIRECTIONAL, L"Directional"}, {LIGHT_POINT, L"Point"}, {LIGHT_SPOT, L"Spot"}};
  for (const auto& [type, name] : lights) {
    CLightInf* light = getMirq()->GetEffect()->AddLight(nullptr);
    const std::wstring path = std::wstring(L"light\\Basic\\") + name + L".ZRL";
    if (!light || light->SetLightType(type) != S_OK || light->SetLightName(name) != S_OK ||
        light->SaveLightDataFile(path.c_str()) != S_OK)
      return error = "cannot write " + Narrow(path), false;
    listed.push_back({"Light", path});
  }
  return true;
}

bool WritePaths(const fs::path&, std::vector<Listed>& listed, std::string& error) {
  struct Move {
    const wchar_t* name;
    _D3DVECTOR from, to, turn;
  };
  const Move moves[] = {
      {L"FromLeft", {-10, 0, 8}, {0, 0, 8}, {0, 0, 0}},
      {L"FromTop", {0, 8, 8}, {0, 0, 8}, {0, 0, 0}},
      {L"ZoomIn", {0, 0, 30}, {0, 0, 6}, {0, 0, 0}},
      {L"Spin", {0, 0, 8}, {0, 0, 8}, {0, 360, 0}},
  };
  for (const Move& m : moves) {
    CObjectInf* node = getMirq()->GetEffect()->CreateObject(nullptr, nullptr);
    const std::wstring path = std::wstring(L"path\\Basic\\") + m.name + L".ZRP";
    if (!node) return error = "cannot make a node to save paths from", false;
    node->SetMove(m.from, 0);
    node->CreatePathFrame(100);
    node->SetMove(m.to, 100);
    node->SetRotate(m.turn, 100);
    if (node->SaveTransformFile(path.c_str()) != S_OK) return error = "cannot write " + Narrow(path), false;
    listed.push_back({"Path", path});
  }
  return true;
}

// Media files of the basic pictures, imported as a host's browser imports a picture.
bool WriteMedia(const fs::path& root, std::vector<Listed>& listed, std::string& error) {
  for (const NamedPicture& named : BasicPictures()) {
    const fs::path picture = root / "images" / "Basic" / named.name;
    const std::wstring path = L"media\\Basic\\" + Widen(fs::path(named.name).stem().string()) + L".ZRI";
    if (getMirq()->LoadMedia(Widen(picture.string()).c_str(), L"media\\Basic") != S_OK)
      return error = "cannot write " + Narrow(path), false;
    listed.push_back({"Media", path});
  }
  return true;
}

bool WriteEffects(const fs::path&, std::vector<Listed>& listed, std::string& error) {
  for (const std::wstring& path : SaveDemoEffects(error)) listed.push_back({"Effect", path});
  return error.empty();
}

std::string XmlPath(const std::wstring& path) {
  std::string text;
  for (char c : Narrow(path)) text += c == '&' ? "&amp;" : c == '"' ? "&quot;" : c == '<' ? "&lt;" : std::string(1, c);
  return text;
}

// The folders and files a host must not delete or rename.
bool WriteDefaultList(const fs::path& root, const std::vector<Listed>& listed, std::string& error) {
  const std::pair<const char*, const wchar_t*> folders[] = {
      {"Effect", L"effect\\Demo"}, {"Object", L"object\\Basic"}, {"Material", L"material\\Basic"},
      {"Path", L"path\\Basic"},    {"Light", L"light\\Basic"},       {"Media", L"media\\Basic"},
  };
  std::string xml = "<?xml version=\"1.0\"?>\n<DefaultList>\n  <List>\n    <FolderList>\n";
  for (const auto& [type, folder] : folders)
    xml += std::string("      <FileData type=\"") + type + "\">\n        <Item path=\"" + XmlPath(folder) +
           "\" />\n      </FileData>\n";
  xml += "    </FolderList>\n    <FileList>\n";
  for (const auto& [type, unused] : folders) {
    xml += std::string("      <FileData type=\"") + type + "\">\n";
    for (const Listed& file : listed)
      if (std::string(file.type) == type) xml += "        <Item path=\"" + XmlPath(file.path) + "\" />\n";
    xml += "      </FileData>\n";
  }
  xml += "    </FileList>\n  </List>\n  <view number=\"1\" />\n</DefaultList>\n";
  const fs::path file = root / "DefaultFileList.xml";
  std::ofstream out(file, std::ios::binary);
  if (!(out << xml) || !out.flush()) return error = "cannot write " + file.string(), false;
  return true;
}

int RunMakeLibrary(const std::string& folder) {
  std::error_code fsError;
  const fs::path root = fs::absolute(folder, fsError);
  for (const char* sub : {"images/Basic", "images/SignalPicture", "images/Transition", "object/Basic", "material/Basic", "light/Basic",
                             "path/Basic", "media/Basic", "effect/Demo"})
    if (!fsError) fs::create_directories(root / sub, fsError);
  if (fsError) return Fail("cannot make library folder " + folder + ": " + fsError.message());
  if (MirqSetApplicationFolder(Widen(root.string()).c_str()) != S_OK)
    return Fail("cannot make library folder " + folder + ": its path is too long for a library");

  std::vector<Listed> listed;
  std::string error;
  // The pictures first: the engine reads the signal pictures when it starts, and the demo
  // effects' previews show them.
  if (!WritePictures(root, listed, error)) return Fail(error);
  CMirqInf* engine = getMirq();
  engine->SetPixel(320, 240);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) return Fail("no OpenGL device to draw previews with");
  for (auto step : {WriteObjects, WriteMaterials, WriteLights, WritePaths, WriteMedia, WriteEffects})
    if (engine->NewProject() != S_OK || !step(root, listed, error))
      return Fail(error.empty() ? "cannot create an effect" : error);
  if (!WriteDefaultList(root, listed, error)) return Fail(error);
  return 0;
}

}  // namespace

CommandRun DeclareMakeLibrary(CLI::App& command) {
  auto folder = std::make_shared<std::string>();
  command.add_option("DIR", *folder, "the folder to write; made when missing, files in it are replaced")
      ->required()
      ->type_name("");
  return [folder](const CommonOptions&) { return RunMakeLibrary(*folder); };
}

}  // namespace mirq_tool
