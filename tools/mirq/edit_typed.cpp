#include "edit_typed.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "edit/document.h"

namespace mirq_tool {
namespace {

// The rest of the line after the words read so far, without its leading blanks.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

bool Numbers(std::istringstream& in, float* out, int count) {
  for (int i = 0; i < count; ++i)
    if (!(in >> out[i])) return false;
  return true;
}

const struct {
  const char* word;
  const wchar_t* file;
} kShapes[] = {{"plane", L"object\\Basic\\Plane.ZRO"}, {"box", L"object\\Basic\\Box.ZRO"},
               {"sphere", L"object\\Basic\\Sphere.ZRO"}};

std::string Add(EditDocument& document, EditCursor& cursor, std::istringstream& in) {
  std::string what;
  in >> what;
  SceneRef made;
  for (const auto& shape : kShapes)
    if (what == shape.word) made = document.AddObject(shape.file, {});
  if (what == "text" || what == "font") {
    TextRecipe recipe;
    recipe.extruded = what == "text";
    if (const std::string text = Rest(in); !text.empty()) recipe.text = Widen(text);
    made = document.AddText(recipe, {});
  } else if (what == "light") {
    std::string type;
    in >> type;
    made = document.AddLight(type == "spot" ? LIGHT_SPOT : type == "directional" ? LIGHT_DIRECTIONAL : LIGHT_POINT);
  }
  if (!made) return "cannot add " + what;
  cursor.selected = made;
  return "added " + what;
}

// Keys part of the selection's path at the progress, the rest as it is there.
std::string KeyPath(EditDocument& document, const EditCursor& cursor, int first, std::istringstream& in) {
  const TrackRef ref{cursor.selected, cursor.selected.kind == SceneRef::Kind::kObject ? TrackId::kPath : TrackId::kNodePath};
  const Track track(document.effect(), ref);
  TrackValue value{};
  if (!track.Get(cursor.progress, value)) return "nothing selected to move";
  if (first == 6 && ref.id != TrackId::kPath) return "only objects scale";
  if (!Numbers(in, value.data() + first, 3)) return "give three numbers";
  document.SetTrack(ref, value, cursor.progress);
  return "keyed at " + std::to_string(cursor.progress);
}

std::string KeyTrack(EditDocument& document, const EditCursor& cursor, TrackId id, int count, std::istringstream& in) {
  TrackValue value{};
  if (!Numbers(in, value.data(), count)) return "give " + std::to_string(count) + " number(s)";
  int part = -1;
  if (id == TrackId::kDiffuse && !(in >> part)) part = 0;
  if (!document.SetTrack({cursor.selected, id, part}, value, cursor.progress)) return "no change";
  return "keyed at " + std::to_string(cursor.progress);
}

std::string Source(EditDocument& document, const EditCursor& cursor, MATERIAL_TYPE type, std::istringstream& in) {
  MaterialSource source{type, 1, {}};
  if (type == MATERIAL_VIDEO && !(in >> source.channel)) return "give the channel, 1..10";
  if (type != MATERIAL_VIDEO) source.path = Widen(Rest(in));
  int part = 0;
  if (type == MATERIAL_VIDEO && !(in >> part)) part = 0;
  return document.SetMaterialSource(cursor.selected, part, source) ? "material changed" : "cannot change that material";
}

}  // namespace

const char* const kTypedHelp =
    "add plane|box|sphere | add text WORDS | add font WORDS | add light [point|spot|directional]\n"
    "select camera | select object N | select light N | progress N\n"
    "move X Y Z | turn X Y Z | scale X Y Z | opacity A | colour R G B [PART]\n"
    "channel N [PART] | picture FILE | folder FOLDER | name TEXT | delete\n"
    "undo | redo | save [FILE]";

std::string RunTyped(EditDocument& document, EditCursor& cursor, const std::string& line) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word)) return {};
  if (word == "add") return Add(document, cursor, in);
  if (word == "select") {
    std::string kind;
    int index = 0;
    in >> kind >> index;
    const SceneRef ref = kind == "camera" ? SceneRef::Camera()
                         : kind == "light" ? SceneRef::Light(index)
                                           : SceneRef::Object(index);
    if (!Exists(document.effect(), ref)) return "no such thing";
    cursor.selected = ref;
    return "selected";
  }
  if (word == "progress") {
    int progress = 0;
    if (!(in >> progress)) return "give a percent";
    cursor.progress = std::clamp(progress, 0, 100);
    return "at " + std::to_string(cursor.progress);
  }
  if (word == "move") return KeyPath(document, cursor, 0, in);
  if (word == "turn") return KeyPath(document, cursor, 3, in);
  if (word == "scale") return KeyPath(document, cursor, 6, in);
  if (word == "opacity") return KeyTrack(document, cursor, TrackId::kAlpha, 1, in);
  if (word == "colour" || word == "color") return KeyTrack(document, cursor, TrackId::kDiffuse, 3, in);
  if (word == "channel") return Source(document, cursor, MATERIAL_VIDEO, in);
  if (word == "picture") return Source(document, cursor, MATERIAL_TEXTURE, in);
  if (word == "folder") return Source(document, cursor, MATERIAL_ANIMATION, in);
  if (word == "name") return document.Rename(cursor.selected, Widen(Rest(in))) ? "renamed" : "cannot rename that";
  if (word == "delete") {
    if (!document.Delete(cursor.selected)) return "nothing to delete";
    cursor.selected = {};
    return "deleted";
  }
  if (word == "undo") {
    const std::string label = document.Undo();
    return label.empty() ? "nothing to undo" : "undid " + label;
  }
  if (word == "redo") {
    const std::string label = document.Redo();
    return label.empty() ? "nothing to redo" : "redid " + label;
  }
  if (word == "save") {
    const std::string path = Rest(in);
    const bool saved = path.empty() ? document.Save() : document.SaveAs(OutputPath(path));
    return saved ? "saved" : "could not save";
  }
  return "unknown: " + word;
}

}  // namespace mirq_tool
