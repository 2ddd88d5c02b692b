// The effect being edited: every change the editor makes goes through here, into the exported
// classes and onto the undo history, and saving goes through the engine's own save.
#pragma once

#include <mirq/MirqMaterialTypes.h>
#include <mirq/MirqFxTypes.h>
#include <mirq/MirqLibrary.h>
#include <mirq/MirqTypes.h>

#include <optional>
#include <string>
#include <utility>

#include "edit/history.h"
#include "edit/scene_ref.h"
#include "edit/snapshot.h"
#include "edit/steps.h"
#include "edit/track.h"

class CMirqInf;
class CEffectInf;

namespace mirq_tool {

// What a material shows.
struct MaterialSource {
  MATERIAL_TYPE type = MATERIAL_COLOR;
  int channel = 1;       // MATERIAL_VIDEO: 1..10
  std::wstring path;     // MATERIAL_TEXTURE: a picture; MATERIAL_ANIMATION: a folder of them
};

struct TextRecipe {
  std::wstring text = L"Title";
  std::wstring face = L"Liberation Sans";
  FONT_QUAL quality = FONT_QUAL_MEDIUM;
  bool extruded = true;  // 3D text in the face; false: a font object of four parts
};

class EditDocument {
 public:
  // The engine's current effect, as loaded from path or new (empty path).
  EditDocument(CMirqInf* engine, std::wstring path);

  CMirqInf* engine() const { return engine_; }
  CEffectInf* effect() const;
  const std::wstring& path() const { return path_; }
  bool Changed() const { return history_.Changed(); }
  const EditHistory& history() const { return history_; }
  // Counts changes of which things there are, so views of the scene know to list it again.
  unsigned structure() const { return structure_; }

  // Objects from object files (relative to the library or absolute), under parent or a root.
  SceneRef AddObject(const std::wstring& objectFile, const SceneRef& parent);
  SceneRef AddText(const TextRecipe& recipe, const SceneRef& parent);
  // What a text says and in which face; none for an object that is no text. The engine does
  // not report the quality, so the recipe's is the default.
  std::optional<TextRecipe> TextOf(const SceneRef& thing) const;
  // New words and face for a text, which stays the sort it was made as; the quality too when
  // newQuality.
  bool EditText(const SceneRef& thing, const TextRecipe& recipe, bool newQuality);
  SceneRef AddLight(LIGHT_TYPE type);
  // A library file that makes a thing of its own: an object, a light or a font object.
  SceneRef AddFile(FILE_TYPE type, const std::wstring& path);
  // A library file put onto a thing: a path onto its transform, a material onto an object's
  // part, a picture (media) onto that part's material.
  bool PutFile(FILE_TYPE type, const std::wstring& path, const SceneRef& target, int part);
  bool Delete(const SceneRef& thing);
  bool Rename(const SceneRef& thing, const std::wstring& name);
  // Under parent, or to the roots for none.
  bool Reparent(const SceneRef& child, const SceneRef& parent);

  // Keys value at frame. continuing: the same change as the last call (a drag), one undo step.
  bool SetTrack(const TrackRef& track, const TrackValue& value, int frame, bool continuing = false);
  bool DeleteKey(const TrackRef& track, int frame);
  // The key's value is kept by the editor, to paste on any track of the same kind.
  bool CopyKey(const TrackRef& track, int frame);
  bool CanPaste(const TrackRef& track) const;
  bool PasteKey(const TrackRef& track, int frame);

  bool SetMaterialSource(const SceneRef& object, int part, const MaterialSource& source);
  bool SetShapeFx(const SceneRef& object, FX_TYPE type, bool attached);
  // A filter over the picture of an object's part.
  bool SetFilterFx(const SceneRef& object, int part, FX_TYPE type, bool attached);
  // The picture whose grey values order the grey transit over a part's picture.
  bool SetGreyTransitMap(const SceneRef& object, int part, const std::wstring& picture);
  bool SetLightType(const SceneRef& light, LIGHT_TYPE type);
  bool SetInfo(const EffectInfo& info);

  // The label of the step taken back or brought back, empty when there was none.
  std::string Undo();
  std::string Redo();

  // Saves over path, or to a new path that then becomes it. False keeps the file there was.
  bool Save();
  bool SaveAs(const std::wstring& path);

 private:
  bool Structural(const std::string& label, const std::function<bool()>& change);
  void Push(std::unique_ptr<EditStep> step, bool continuing = false);
  SceneRef Added(const std::string& label, Maker make);

  CMirqInf* engine_;
  std::wstring path_;
  EditHistory history_;
  SnapshotFolder snapshots_;
  unsigned structure_ = 0;
  std::optional<std::pair<TrackId, TrackValue>> copied_;
};

}  // namespace mirq_tool
