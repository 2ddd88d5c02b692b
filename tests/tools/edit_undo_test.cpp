// The editor's changes and their undo, driven without a window: every kind of change, undone,
// leaves the effect saving the bytes it saved before, and redone, the bytes after.
#include <gtest/gtest.h>

#include <mirq/mirq.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "edit/document.h"
#include "support/test_support.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

using mirq_tool::EditDocument;
using mirq_tool::FindObject;
using mirq_tool::SceneRef;
using mirq_tool::TrackId;
using mirq_tool::TrackRef;
using mirq_tool::TrackValue;

uint32_t Word(const std::vector<uint8_t>& bytes, size_t at) {
  if (at + 4 > bytes.size()) return 0;
  return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
}

// A saved effect without its preview and identifier, which every save makes anew: the type,
// the magic's length and units, the data length, the preview's length and bytes, the
// identifier's length and units, then the effect.
std::vector<uint8_t> Body(const std::vector<uint8_t>& file) {
  size_t at = 4;
  at += 4 + 2 * size_t{Word(file, at)};
  at += 4;
  at += 4 + size_t{Word(file, at)};
  at += 4 + 2 * size_t{Word(file, at)};
  if (at >= file.size()) return {};
  return {file.begin() + static_cast<std::ptrdiff_t>(at), file.end()};
}

// Where two saved files part, instead of both dumped whole.
std::string Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "the same";
  return std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes, apart from byte " + std::to_string(at);
}

class EditUndo : public testing::Test {
 public:  // the cases reach it through lambdas
  void SetUp() override {
    engine->SetPixel(64, 48);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    engine->ShutdownEffect();
    ASSERT_EQ(engine->LoadEffect(DemoEffect("SpinningBox").wstring().c_str()), S_OK);
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    // A light and a second object, so there is something of every kind to change.
    ASSERT_TRUE(engine->GetEffect()->AddLight(nullptr));
    std::wstring plane = L"object\\Basic\\Plane.ZRO";
    ASSERT_TRUE(engine->GetEffect()->CreateObject(plane.data(), nullptr));
  }
  void TearDown() override { engine->DeleteMirq(); }

  std::vector<uint8_t> Saved() {
    const auto file = dir.path() / "saved.MIRQ";
    EXPECT_EQ(engine->SaveEffect(file.wstring().c_str(), 0), S_OK);
    return Body(ReadFileBytes(file));
  }
  SceneRef Root(int i) { return mirq_tool::RefOf(engine->GetEffect()->GetChild(i)); }

  TempDir dir;
  ApplicationFolderScope folder{DefaultLibrary().wstring() + L"/"};
  MessageRecorder messages;
  CMirqInf* engine = getMirq();
};

// TMPDIR pointed at a folder while it lives.
class TemporaryFolderScope {
 public:
  explicit TemporaryFolderScope(const std::filesystem::path& folder) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderScope() {
    if (was_) setenv("TMPDIR", was_->c_str(), 1);
    else unsetenv("TMPDIR");
  }
  TemporaryFolderScope(const TemporaryFolderScope&) = delete;
  TemporaryFolderScope& operator=(const TemporaryFolderScope&) = delete;

 private:
  std::optional<std::string> was_;
};

TrackValue Moved(float x, float y, float z) { return {x, y, z, 0, 0, 0, 1, 1, 1}; }

// The plane (the second root) with a shape effect.
std::function<void(EditDocument&, EditUndo&)> AttachTo(FX_TYPE type) {
  return [type](EditDocument&, EditUndo& t) {
    ASSERT_EQ(t.engine->GetEffect()->GetChild(1)->AddShapeFx(type), S_OK);
  };
}

void AddFontObject(EditDocument&, EditUndo& t) {
  ASSERT_TRUE(t.engine->GetEffect()->CreateFontObject(L"Flat", L"Arial", false, FONT_QUAL_MEDIUM, nullptr, nullptr));
}

void Add3DText(EditDocument&, EditUndo& t) {
  CEffectInf* effect = t.engine->GetEffect();
  ASSERT_TRUE(effect->Create3DFontObject(L"Hello", L"Liberation Sans", false, FONT_QUAL_MEDIUM, nullptr, nullptr));
}

// The plane shows a picture with a grey transit over it.
void AddGreyTransit(EditDocument&, EditUndo& t) {
  CObjectInf* plane = t.engine->GetEffect()->GetChild(1);
  ASSERT_EQ(plane->GetMaterial(0)->SetMaterialType(MATERIAL_TEXTURE, {1, 1, 1, 1}, nullptr, 0), S_OK);
  CMediaInf* media = plane->GetMaterial(0)->GetMedia();
  ASSERT_TRUE(media);
  ASSERT_EQ(media->LoadMediaFile(L"media\\Basic\\Stripes.ZRI"), S_OK);
  ASSERT_EQ(media->AddFilterFx(FX_GREY_TRANSIT), S_OK);
}

TEST_F(EditUndo, EveryKindOfChangeUndoneSavesTheBytesOfBefore) {
  const SceneRef light = SceneRef::Light(0);
  const struct Case {
    const char* name;
    std::function<void(EditDocument&, EditUndo&)> setup;
    std::function<bool(EditDocument&, EditUndo&)> change;
  } cases[] = {
      {"add a plane", nullptr, [](EditDocument& d, EditUndo&) { return bool(d.AddObject(L"object\\Basic\\Box.ZRO", {})); }},
      {"add a child", nullptr,
       [](EditDocument& d, EditUndo& t) { return bool(d.AddObject(L"object\\Basic\\Sphere.ZRO", t.Root(0))); }},
      {"add 3D text", nullptr, [](EditDocument& d, EditUndo&) { return bool(d.AddText({}, {})); }},
      {"add a font object", nullptr,
       [](EditDocument& d, EditUndo&) {
         mirq_tool::TextRecipe flat;
         flat.extruded = false;
         return bool(d.AddText(flat, {}));
       }},
      {"add a light", nullptr, [](EditDocument& d, EditUndo&) { return bool(d.AddLight(LIGHT_SPOT)); }},
      {"delete an object", nullptr, [](EditDocument& d, EditUndo& t) { return d.Delete(t.Root(0)); }},
      {"delete a light", nullptr, [&](EditDocument& d, EditUndo&) { return d.Delete(light); }},
      {"rename an object", nullptr, [](EditDocument& d, EditUndo& t) { return d.Rename(t.Root(1), L"Floor"); }},
      {"rename a light", nullptr, [&](EditDocument& d, EditUndo&) { return d.Rename(light, L"Sun"); }},
      {"move under another", nullptr, [](EditDocument& d, EditUndo& t) { return d.Reparent(t.Root(1), t.Root(0)); }},
      {"key a static path", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kPath}, Moved(1, 2, 3), 30); }},
      {"change a key", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(0), TrackId::kPath}, Moved(0, 1, 6), 100); }},
      {"key opacity", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(0), TrackId::kAlpha}, {0.25f}, 40); }},
      {"key a material colour", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kDiffuse, 0}, {10, 200, 30}, 0); }},
      {"key light brightness", nullptr,
       [&](EditDocument& d, EditUndo&) { return d.SetTrack({light, TrackId::kBrightness}, {35}, 60); }},
      {"key the field of view", nullptr,
       [](EditDocument& d, EditUndo&) { return d.SetTrack({SceneRef::Camera(), TrackId::kViewArea}, {30}, 100); }},
      {"delete a key",
       [](EditDocument&, EditUndo& t) {
         mirq_tool::Track({t.engine->GetEffect(), {t.Root(1), TrackId::kAlpha}}).Set({0.5f}, 50);
       },
       [](EditDocument& d, EditUndo& t) { return d.DeleteKey({t.Root(1), TrackId::kAlpha}, 50); }},
      {"paste a key",
       [](EditDocument& d, EditUndo& t) { EXPECT_TRUE(d.CopyKey({t.Root(0), TrackId::kPath}, 100)); },
       [](EditDocument& d, EditUndo& t) { return d.PasteKey({t.Root(0), TrackId::kPath}, 20); }},
      {"show channel 3", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetMaterialSource(t.Root(1), 0, {MATERIAL_VIDEO, 3, {}}); }},
      {"show a colour", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetMaterialSource(t.Root(1), 0, {MATERIAL_COLOR, 1, {}}); }},
      {"add a ripple", nullptr, [](EditDocument& d, EditUndo& t) { return d.SetShapeFx(t.Root(1), FX_RIPPLE, true); }},
      {"add a light file", nullptr,
       [](EditDocument& d, EditUndo&) { return bool(d.AddFile(FILE_LIGHT, L"light\\Basic\\Spot.ZRL")); }},
      {"add an object file", nullptr,
       [](EditDocument& d, EditUndo&) { return bool(d.AddFile(FILE_OBJECT, L"object\\Basic\\Card.ZRO")); }},
      {"put a path onto an object", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.PutFile(FILE_PATH, L"path\\Basic\\FromLeft.ZRP", t.Root(1), 0); }},
      {"put a path onto the camera", nullptr,
       [](EditDocument& d, EditUndo&) {
         return d.PutFile(FILE_PATH, L"path\\Basic\\ZoomIn.ZRP", SceneRef::Camera(), 0);
       }},
      {"put a material onto a part", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.PutFile(FILE_MATERIAL, L"material\\Basic\\Red.ZRM", t.Root(1), 0); }},
      {"put a picture onto a part", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.PutFile(FILE_MEDIA, L"media\\Basic\\Stripes.ZRI", t.Root(1), 0); }},
      {"add a grey shade", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetFilterFx(t.Root(1), 0, FX_GREY_SHADE, true); }},
      {"make a light a spot", nullptr, [&](EditDocument& d, EditUndo&) { return d.SetLightType(light, LIGHT_SPOT); }},
      {"effect details", nullptr,
       [](EditDocument& d, EditUndo&) { return d.SetInfo({L"Wipes", L"a box that spins away", L"Spin away"}); }},
      {"key a cut-out", nullptr,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kCutOut, 0}, {10, 20, 5, 0}, 30); }},
      {"key a texture transform", nullptr,
       [](EditDocument& d, EditUndo& t) {
         return d.SetTrack({t.Root(1), TrackId::kTexturePath, 0}, {0.1f, 0.2f, 2, 1, 0, 0, 30}, 50);
       }},
      {"key a ripple's height", AttachTo(FX_RIPPLE),
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kRippleHeight}, {0.3f}, 40); }},
      {"key a ripple's centre at the start", AttachTo(FX_RIPPLE),
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kRippleCentre}, {0.5f, -1}, 0); }},
      {"key a peel's progress", AttachTo(FX_PEEL),
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kPeelProgress}, {60}, 70); }},
      {"key a sphere's morph", AttachTo(FX_SPHERE),
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kSphereProgress}, {1}, 100); }},
      {"key a font object's depth", AddFontObject,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(2), TrackId::kFontExt}, {0.4f}, 20); }},
      {"key a grey transit's progress", AddGreyTransit,
       [](EditDocument& d, EditUndo& t) { return d.SetTrack({t.Root(1), TrackId::kGreyProgress, 0}, {0.7f}, 60); }},
      {"key a grey transit's edge colour", AddGreyTransit,
       [](EditDocument& d, EditUndo& t) {
         return d.SetTrack({t.Root(1), TrackId::kGreyEdgeColour, 0}, {255, 0, 40}, 10);
       }},
      {"give a grey transit its map", AddGreyTransit,
       [](EditDocument& d, EditUndo& t) { return d.SetGreyTransitMap(t.Root(1), 0, L"images\\Basic\\Gradient.png"); }},
      {"change a 3D text's words and face", Add3DText,
       [](EditDocument& d, EditUndo& t) {
         mirq_tool::TextRecipe words;
         words.text = L"Goodbye";
         words.face = L"DejaVu Sans";
         return d.EditText(t.Root(2), words, false);
       }},
      {"change a 3D text's quality", Add3DText,
       [](EditDocument& d, EditUndo& t) {
         mirq_tool::TextRecipe low = *d.TextOf(t.Root(2));
         low.quality = FONT_QUAL_LOW;
         return d.EditText(t.Root(2), low, true);
       }},
      {"change a font object's words", AddFontObject,
       [](EditDocument& d, EditUndo& t) {
         mirq_tool::TextRecipe words = *d.TextOf(t.Root(2));
         words.text = L"Level";
         return d.EditText(t.Root(2), words, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EditDocument document(engine, {});
    if (c.setup) c.setup(document, *this);
    const auto before = Saved();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(Saved() == before) << "two saves of one effect differ: " << Difference(Saved(), before);
    ASSERT_TRUE(c.change(document, *this));
    EXPECT_TRUE(document.Changed());
    const auto after = Saved();
    EXPECT_NE(after, before);
    EXPECT_FALSE(document.Undo().empty());
    const auto undone = Saved();
    EXPECT_TRUE(undone == before) << Difference(undone, before);
    EXPECT_FALSE(document.Redo().empty());
    const auto redone = Saved();
    EXPECT_TRUE(redone == after) << Difference(redone, after);
  }
}

// Changes on things made after a structural step still find them when it is undone and redone.
TEST_F(EditUndo, ManyStepsBackAndForthEndWhereTheyStarted) {
  EditDocument document(engine, {});
  const auto start = Saved();
  const SceneRef plane = document.AddObject(L"object\\Basic\\Plane.ZRO", {});
  ASSERT_TRUE(plane);
  ASSERT_TRUE(document.Delete(Root(0)));
  const SceneRef moved = mirq_tool::RefOf(engine->GetEffect()->GetChild(engine->GetEffect()->GetChileNum() - 1));
  for (int step = 0; step < 120; ++step)
    ASSERT_TRUE(document.SetTrack({moved, TrackId::kPath}, Moved(0.1f * static_cast<float>(step), 0, 0), step % 101));
  const auto end = Saved();
  int steps = 0;
  while (!document.Undo().empty()) ++steps;
  EXPECT_EQ(steps, 122);
  const auto undone = Saved();
  EXPECT_TRUE(undone == start) << Difference(undone, start);
  EXPECT_FALSE(document.Changed());
  while (!document.Redo().empty()) {
  }
  const auto redone = Saved();
  EXPECT_TRUE(redone == end) << Difference(redone, end);
}

// New words or quality leave 3D text 3D text (one part) and a font object a font object (four).
TEST_F(EditUndo, AChangedTextStaysTheSortItWasMadeAs) {
  EditDocument document(engine, {});
  for (const bool extruded : {true, false}) {
    SCOPED_TRACE(extruded ? "3D text" : "font object");
    mirq_tool::TextRecipe recipe;
    recipe.extruded = extruded;
    const SceneRef text = document.AddText(recipe, {});
    ASSERT_TRUE(text);
    CObjectInf* object = FindObject(engine->GetEffect(), text);
    const int parts = object->GetNumMaterial();
    EXPECT_EQ(parts, extruded ? 1 : 4);
    recipe.text = L"Changed";
    recipe.quality = FONT_QUAL_LOW;
    ASSERT_TRUE(document.EditText(text, recipe, true));
    object = FindObject(engine->GetEffect(), text);
    EXPECT_EQ(object->GetNumMaterial(), parts);
    const auto now = document.TextOf(text);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text, L"Changed");
    EXPECT_EQ(now->extruded, extruded);
    EXPECT_FALSE(document.EditText(text, *now, false)) << "the same words again are no change";
  }
  EXPECT_FALSE(document.TextOf(Root(0))) << "a box is no text";
}

TEST_F(EditUndo, ADragIsOneStepAndTheSavedMarkFollowsUndo) {
  const auto file = dir.path() / "mine.MIRQ";
  EditDocument document(engine, file.wstring());
  ASSERT_TRUE(document.Save());
  EXPECT_FALSE(document.Changed());
  const TrackRef alpha{Root(0), TrackId::kAlpha};
  for (float a : {0.9f, 0.8f, 0.7f, 0.6f}) ASSERT_TRUE(document.SetTrack(alpha, {a}, 10, a < 0.85f));
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(document.history().size(), 1u);
  document.Undo();
  EXPECT_FALSE(document.Changed());
  float value = 0;
  engine->GetEffect()->GetChild(0)->GetAlphaFrame(value, 10);
  EXPECT_EQ(value, 1.0f);
  // Changed, saved, and the old change undone: the file no longer holds what is shown.
  document.Redo();
  ASSERT_TRUE(document.Save());
  document.Undo();
  EXPECT_TRUE(document.Changed());
}

// An editor killed between changes (as a test ends it, or a closed terminal) runs no destructor:
// nothing of its may stay in the temporary folder while it edits.
TEST_F(EditUndo, TheTemporaryFolderHoldsNothingBetweenChanges) {
  TempDir temporary;
  const TemporaryFolderScope scope(temporary.path());
  EditDocument document(engine, {});
  ASSERT_TRUE(document.Delete(Root(0)));
  ASSERT_FALSE(document.Undo().empty());
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

TEST_F(EditUndo, TheOldestStepsGoAfterTheLimit) {
  EditDocument document(engine, {});
  const TrackRef alpha{Root(0), TrackId::kAlpha};
  const size_t made = mirq_tool::EditHistory::kLimit + 30;
  for (size_t i = 0; i < made; ++i) ASSERT_TRUE(document.SetTrack(alpha, {static_cast<float>(i % 2) * 0.5f}, 20));
  size_t undone = 0;
  while (!document.Undo().empty()) ++undone;
  EXPECT_EQ(undone, mirq_tool::EditHistory::kLimit);
  EXPECT_TRUE(document.Changed());  // the first changes cannot be taken back
}

TEST_F(EditUndo, AFailedSaveKeepsTheFileAndTheChange) {
  const auto file = dir.path() / "kept.MIRQ";
  EditDocument document(engine, file.wstring());
  ASSERT_TRUE(document.Save());
  const auto kept = ReadFileBytes(file);
  ASSERT_TRUE(document.AddLight(LIGHT_POINT));
  EXPECT_FALSE(document.SaveAs((dir.path() / "no such folder" / "x.MIRQ").wstring()));
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(document.path(), file.wstring());
  EXPECT_EQ(ReadFileBytes(file), kept);
}

}  // namespace
}  // namespace mirq::test
