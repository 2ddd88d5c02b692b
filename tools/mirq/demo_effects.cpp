#include "demo_effects.h"

#include <mirq/mirq.h>

#include <cwchar>

namespace mirq_tool {
namespace {

struct Key {
  int frame;
  _D3DVECTOR position, rotation;
};

// A path through the keys; frame 0 is always a key.
template <typename Node>
void Keyed(Node* node, std::initializer_list<Key> keys) {
  for (const Key& key : keys) {
    if (key.frame != 0) node->CreatePathFrame(key.frame);
    node->SetMove(key.position, key.frame);
    node->SetRotate(key.rotation, key.frame);
  }
}

CObjectInf* Object(CEffectInf* effect, const wchar_t* path) {
  std::wstring name = path;
  return effect->CreateObject(name.data(), nullptr);
}

CLightInf* Light(CEffectInf* effect, LIGHT_TYPE type, const wchar_t* name, _ColorDataParams colour, _D3DVECTOR at,
                 _D3DVECTOR degrees) {
  CLightInf* light = effect->AddLight(nullptr);
  if (!light) return nullptr;
  light->SetLightType(type);
  light->SetLightName(name);
  light->SetColor(colour, 0);
  light->SetMove(at, 0);
  light->SetRotate(degrees, 0);
  return light;
}

// A picture swings in from the left and settles in the middle, moving until the last frame.
bool FlyIn(CEffectInf* effect) {
  CObjectInf* picture = Object(effect, L"object\\Basic\\Plane.ZRO");
  if (!picture) return false;
  picture->SetObjectName(L"picture");
  Keyed(picture, {{0, {-4.5f, 1.5f, 9}, {0, -60, 0}}, {50, {-1.2f, 0.4f, 7}, {0, -20, 0}}, {100, {0, 0, 6}, {0, 0, 0}}});
  effect->SetLightState(0);
  return true;
}

// One face of the box: a 4 x 3 plane squeezed to 2 x 2, a side's length out from the centre.
struct Face {
  _D3DVECTOR position, rotation;
  const wchar_t* picture;
};

constexpr Face kBoxFaces[] = {
    {{0, 0, -1}, {0, 0, 0}, L"images\\Basic\\Sunset.png"},
    {{0, 0, 1}, {0, 180, 0}, L"images\\Basic\\Checker.png"},
    {{-1, 0, 0}, {0, 90, 0}, L"images\\Basic\\Stripes.png"},
    {{1, 0, 0}, {0, -90, 0}, L"images\\Basic\\Gradient.png"},
    {{0, 1, 0}, {90, 0, 0}, L"images\\SignalPicture\\signal1.png"},
    {{0, -1, 0}, {-90, 0, 0}, L"images\\SignalPicture\\signal2.png"},
};

// A box with a different picture on each face turns one and a half times under two lights.
bool SpinningBox(CEffectInf* effect) {
  CObjectInf* box = effect->CreateObject(nullptr, nullptr);
  if (!box) return false;
  box->SetObjectName(L"box");
  Keyed(box, {{0, {0, 0, 6}, {25, 0, 0}}, {100, {0, 0, 6}, {25, 540, 0}}});
  for (const Face& face : kBoxFaces) {
    std::wstring plane = L"object\\Basic\\Plane.ZRO";
    CObjectInf* side = effect->CreateObject(plane.data(), box);
    CMaterialInf* material = side ? side->GetMaterial(0) : nullptr;
    CMediaInf* media = material ? material->GetMedia() : nullptr;
    if (!media) return false;
    side->SetMove(face.position, 0);
    side->SetRotate(face.rotation, 0);
    side->SetScale({0.5f, 2.0f / 3, 1}, 0);
    // The material's own picture, saved with the effect, instead of the plane's.
    media->SetTexPath(face.picture);
  }
  effect->SetLightState(1);
  return Light(effect, LIGHT_POINT, L"warm", {255, 220, 180}, {-3, 3, 2}, {0, 0, 0}) &&
         Light(effect, LIGHT_DIRECTIONAL, L"fill", {120, 140, 200}, {0, 0, 0}, {30, -30, 0});
}

// A sphere and a box on a floor, lit by three lights, while the camera moves round them.
bool CameraMove(CEffectInf* effect) {
  CObjectInf* floor = Object(effect, L"object\\Basic\\Plane.ZRO");
  CObjectInf* sphere = Object(effect, L"object\\Basic\\Sphere.ZRO");
  CObjectInf* box = Object(effect, L"object\\Basic\\Box.ZRO");
  if (!floor || !sphere || !box) return false;
  floor->SetObjectName(L"floor");
  floor->LoadMaterialFile(L"material\\Basic\\Checker.ZRM", 0);
  Keyed(floor, {{0, {0, -1, 9}, {90, 0, 0}}});
  floor->SetScale({3, 3, 1}, 0);
  sphere->SetObjectName(L"sphere");
  Keyed(sphere, {{0, {-1.6f, 0, 9}, {0, 0, 0}}, {100, {-1.6f, 0, 9}, {0, 180, 0}}});
  box->SetObjectName(L"box");
  Keyed(box, {{0, {1.6f, 0, 10}, {0, 30, 0}}});
  CCameraInf* camera = effect->GetCamera();
  if (!camera) return false;
  Keyed(camera, {{0, {-4, 2, 1}, {10, 25, 0}}, {100, {4, 3, 2}, {15, -25, 0}}});
  // Each effect starts from the last one's flags: lights are switched on here.
  effect->SetLightState(1);
  return Light(effect, LIGHT_DIRECTIONAL, L"sky", {90, 90, 110}, {0, 0, 0}, {45, 0, 0}) &&
         Light(effect, LIGHT_POINT, L"red", {255, 60, 40}, {-4, 2, 6}, {0, 0, 0}) &&
         Light(effect, LIGHT_SPOT, L"blue", {60, 120, 255}, {3, 4, 6}, {50, -20, 0});
}

// Where the default camera's quarter turn of view is exactly as high as a screen (3 units):
// its picture then fills the frame, edge to edge.
constexpr float kFullView = 3 / (2 * 0.41421356f);  // tan(pi / 8)

// The live picture of a channel (0 is the first) on an unlit plane at distance z, scaled to
// fill the view of the default camera.
CObjectInf* Channel(CEffectInf* effect, const wchar_t* object, const wchar_t* name, int channel, float z) {
  CObjectInf* picture = Object(effect, object);
  if (!picture) return nullptr;
  picture->SetObjectName(name);
  picture->SetMove({0, 0, z}, 0);
  picture->SetScale({z / kFullView, z / kFullView, 1}, 0);
  picture->SetLightState(0);
  if (picture->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, channel) != S_OK) return nullptr;
  return picture;
}

// A white light straight along the view: it keeps what faces the camera as the picture shows
// it and shades what an effect bends away.
bool FrontLit(CEffectInf* effect, CObjectInf* object) {
  effect->SetLightState(1);
  object->SetLightState(1);
  return Light(effect, LIGHT_DIRECTIONAL, L"front", {255, 255, 255}, {0, 0, 0}, {0, 0, 0}) != nullptr;
}

// The first channel's picture peels away like a page, corner first, showing the second.
bool PagePeel(CEffectInf* effect) {
  CObjectInf* second = Channel(effect, L"object\\Basic\\Screen.ZRO", L"second", 1, kFullView + 0.1f);
  CObjectInf* first = Channel(effect, L"object\\Basic\\Screen.ZRO", L"first", 0, kFullView);
  if (!second || !first || first->AddShapeFx(FX_PEEL) != S_OK) return false;
  first->GetMaterial(0)->SetRenderFace(RENDER_BOTH);  // the back of the page shows as it turns
  auto* peel = static_cast<CPeelShapeFxInf*>(first->GetShapeFxInf(0));
  // The line starts beyond the top corner of the turned sheet and ends beyond the bottom one.
  peel->SetStarHeight(2.4f);
  peel->SetPeelSpeed(-5.2f, 0);
  peel->SetPeelRadiue(0.35f, 0);
  peel->SetPeelAngle(0.35f, 0);
  return FrontLit(effect, first);
}

// The first picture ripples ever harder while it dissolves into the second, which lies far
// enough behind for the waves.
bool RippleDissolve(CEffectInf* effect) {
  CObjectInf* second = Channel(effect, L"object\\Basic\\Screen.ZRO", L"second", 1, kFullView + 2.5f);
  CObjectInf* first = Channel(effect, L"object\\Basic\\Screen.ZRO", L"first", 0, kFullView);
  if (!second || !first || first->AddShapeFx(FX_RIPPLE) != S_OK) return false;
  auto* ripple = static_cast<CRippleShapeFxInf*>(first->GetShapeFxInf(0));
  ripple->SetRippleFrequency({3, 3}, 0);
  ripple->CreateRippleHeightPath();
  ripple->SetRippleHeight(0, 0);
  ripple->SetRippleHeight(0.9f, 100);
  // Two periods of travel over the run.
  ripple->SetProgressControl(1);
  ripple->CreateRippleProgressPath();
  ripple->SetRippleProgress(2, 100);
  first->CreateAlphaFrame(20);
  first->SetAlphaFrame(1, 20);
  first->SetAlphaFrame(0, 100);
  return FrontLit(effect, first);
}

// The first picture rolls up into a ball that spins away into the distance, in front of the
// second.
bool SphereRoll(CEffectInf* effect) {
  constexpr float kFar = 30;
  CObjectInf* second = Channel(effect, L"object\\Basic\\Screen.ZRO", L"second", 1, kFar);
  // The sphere wraps the disc of radius 3 onto its ball: a sheet twice the screen covers it, and
  // half its scale fills the view.
  CObjectInf* first = Channel(effect, L"object\\Basic\\BigScreen.ZRO", L"first", 0, kFullView);
  if (!second || !first) return false;
  first->SetScale({0.5f, 0.5f, 0.5f}, 0);
  Keyed(first, {{0, {0, 0, kFullView}, {0, 0, 0}}, {40, {0, 0, 5}, {0, 60, 0}}, {100, {5, 3, kFar - 12}, {0, 420, 0}}});
  // The sphere presses a sheet onto the half of the ball it faces: a second sheet, back to back
  // with the first and turned away from the viewer at the start, closes the ball.
  std::wstring screen = L"object\\Basic\\BigScreen.ZRO";
  CObjectInf* back = effect->CreateObject(screen.data(), first);
  if (!back || back->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, 0) != S_OK) return false;
  back->SetObjectName(L"back");
  back->SetRotate({0, 180, 0}, 0);
  for (CObjectInf* sheet : {first, back}) {
    if (sheet->AddShapeFx(FX_SPHERE) != S_OK) return false;
    // The morph is the object's progress track: a ball by half way.
    sheet->CreateAnimProgressFrame(50);
    sheet->SetAnimProgressFrame(0, 0);
    sheet->SetAnimProgressFrame(100, 50);
    sheet->SetAnimProgressFrame(100, 100);
    // Gone by the end, so that the transition ends on the second channel alone.
    sheet->CreateAlphaFrame(80);
    sheet->SetAlphaFrame(1, 80);
    sheet->CreateAlphaFrame(100);
    sheet->SetAlphaFrame(0, 100);
    sheet->SetLightState(1);
  }
  return FrontLit(effect, first);
}

// The second picture comes from the distance, turning, and flattens onto the whole screen.
bool FlattenIn(CEffectInf* effect) {
  constexpr float kScreen = 24 / (2 * 0.41421356f);  // where the change's screen, 24 high, fills the view
  CObjectInf* first = Channel(effect, L"object\\Basic\\Screen.ZRO", L"first", 0, kScreen + 1);
  CObjectInf* second = Channel(effect, L"object\\Basic\\Card.ZRO", L"second", 1, kScreen);
  if (!first || !second || second->AddShapeFx(FX_CHANGE) != S_OK) return false;
  // The change's screen is 32 x 24 in the card's own units: widened to the frame's 16:9, as
  // the 4 x 3 card is.
  second->SetScale({4.0f / 3, 1, 1}, 0);
  // Unseen at the start, so that the transition begins on the first channel alone.
  second->CreateAlphaFrame(0);
  second->SetAlphaFrame(0, 0);
  second->CreateAlphaFrame(15);
  second->SetAlphaFrame(1, 15);
  // Strength 1 - track: the card's own shape at the start, the screen at the end.
  second->CreateAnimProgressFrame(0);
  second->SetAnimProgressFrame(100, 0);
  second->SetAnimProgressFrame(0, 100);
  second->GetMaterial(0)->SetRenderFace(RENDER_BOTH);
  Keyed(second, {{0, {0, 0, kScreen}, {0, -70, 0}}, {100, {0, 0, kScreen}, {0, 0, 0}}});
  return FrontLit(effect, second);
}

// A wipe of the first channel into the second through a transition map of the library: a
// soft ramp, and an edge band of colour where the wipe is.
struct Wipe {
  const wchar_t* map;
  float gentle;           // 0..100: the higher, the harder the ramp
  float edge;             // half width of the band, in map values
  _ColorDataParams colour;
  bool grey;              // the first channel also fades to grey on the way out
};

bool WipeThrough(CEffectInf* effect, const Wipe& wipe) {
  CObjectInf* second = Channel(effect, L"object\\Basic\\ScreenCard.ZRO", L"second", 1, kFullView + 0.1f);
  CObjectInf* first = Channel(effect, L"object\\Basic\\ScreenCard.ZRO", L"first", 0, kFullView);
  CMediaInf* media = first ? first->GetMaterial(0)->GetMedia() : nullptr;
  if (!second || !media) return false;
  if (wipe.grey && media->AddFilterFx(FX_GREY_SHADE) != S_OK) return false;
  if (media->AddFilterFx(FX_GREY_TRANSIT) != S_OK) return false;
  auto* transit = static_cast<CGreyTransitShapeFxInf*>(media->GetFilterFxInf(wipe.grey ? 1 : 0));
  const std::wstring map = std::wstring(L"images\\Transition\\") + wipe.map + L".png";
  transit->setGreyTransitTexPath(map.c_str());
  transit->SetGreyGentle(wipe.gentle, 0);
  transit->SetGreyEdge(wipe.edge, 0);
  // Unlit: a transition shows both channels as they are, or the picture would jump in
  // brightness where the mixer cuts to the second channel at the end.
  return transit->SetGreyEdgeColorFrame(wipe.colour, 0) == S_OK;
}

template <const Wipe& wipe>
bool WipeDemo(CEffectInf* effect) {
  return WipeThrough(effect, wipe);
}

constexpr Wipe kWipeRight{L"WipeRight", 24, 0.03f, {255, 170, 40}, false};
constexpr Wipe kWipeUp{L"WipeUp", 12, 0.05f, {80, 200, 255}, false};
constexpr Wipe kIris{L"Iris", 20, 0.04f, {255, 255, 255}, false};
constexpr Wipe kClock{L"Clock", 30, 0.02f, {255, 60, 40}, false};
constexpr Wipe kDiamond{L"Diamond", 16, 0.04f, {255, 210, 0}, false};
constexpr Wipe kBlinds{L"Blinds", 40, 0.03f, {230, 230, 255}, false};
constexpr Wipe kNoise{L"Noise", 8, 0.06f, {255, 120, 0}, true};

// The colours of material i: lit, glowing without light, and its highlight.
bool Paint(CObjectInf* object, int i, _ColorDataParams base, _ColorDataParams glow,
           _ColorDataParams highlight = {40, 40, 40}) {
  CMaterialInf* material = object->GetMaterial(i);
  return material && material->SetBaseColorFrame(base, 0) == S_OK && material->SetEmissiveColorFrame(glow, 0) == S_OK &&
         material->SetSpecularColorFrame(highlight, 0) == S_OK;
}

// A title of 3D text, scaled from the em of its font.
CObjectInf* Title(CEffectInf* effect, const wchar_t* text, const wchar_t* face, float em) {
  CObjectInf* title = effect->Create3DFontObject(text, face, false, FONT_QUAL_MEDIUM, nullptr, nullptr);
  if (!title) return nullptr;
  title->SetScale({em, em, em}, 0);
  return title;
}

// A bar and a title fly in from the left into the lower third, a little apart, and stay
// there. An overlay holds its graphic alone: the mixer lays its key over the programme.
bool LowerThird(CEffectInf* effect) {
  // The title's line sits above its baseline: raised by kRaise, its capitals and descenders
  // are centred in the bar.
  constexpr float kDepth = 3.0f, kLine = -0.7f, kRaise = 0.09f;
  CObjectInf* bar = Object(effect, L"object\\Basic\\Plane.ZRO");
  CObjectInf* title = Title(effect, L"Evening News", L"Liberation Sans", 0.32f);
  if (!bar || !title) return false;
  bar->SetObjectName(L"bar");
  // The plate has no highlight: the engine fades highlights in and out at the ends of an
  // effect, which would change the bar's colour as it settles.
  if (bar->SetMaterialType(0, MATERIAL_COLOR, {0.08f, 0.16f, 0.45f, 1}, nullptr, 0) != S_OK ||
      !Paint(bar, 0, {20, 40, 115}, {10, 20, 60}, {0, 0, 0}) || !Paint(title, 0, {255, 255, 255}, {90, 90, 90}))
    return false;
  bar->SetScale({0.75f, 0.13f, 1}, 0);
  Keyed(bar, {{0, {-6, kLine, kDepth + 0.05f}, {0, 0, 0}}, {25, {-0.4f, kLine, kDepth + 0.05f}, {0, 0, 0}},
              {100, {-0.4f, kLine, kDepth + 0.05f}, {0, 0, 0}}});
  title->SetObjectName(L"title");
  title->Set3DFontBoldface(1);
  Keyed(title, {{0, {-7, kLine + kRaise, kDepth}, {0, -70, 0}}, {35, {-0.7f, kLine + kRaise, kDepth}, {0, 0, 0}},
                {100, {-0.6f, kLine + kRaise, kDepth}, {0, 0, 0}}});
  return FrontLit(effect, title) &&
         Light(effect, LIGHT_DIRECTIONAL, L"key", {255, 240, 200}, {0, 0, 0}, {30, 40, 0}) != nullptr;
}

// A font object whose letters grow deeper, bolder and bevelled and settle back a little,
// turning towards the viewer.
bool BevelTitle(CEffectInf* effect) {
  CObjectInf* title = effect->CreateFontObject(L"M\u2009I\u2009R\u2009Q", L"Arial", false, FONT_QUAL_MEDIUM, nullptr, nullptr);
  auto* shape = title ? static_cast<CFontShapeFxInf*>(title->GetShapeFxInf(0)) : nullptr;
  if (!shape) return false;
  title->SetObjectName(L"title");
  // Walls, bands, back and front: dark gold sides, a bright face.
  const _ColorDataParams colours[] = {{170, 100, 25}, {240, 180, 70}, {90, 50, 10}, {255, 215, 90}};
  for (int i = 0; i < 4; ++i)
    if (!Paint(title, i, colours[i], {colours[i].red / 2, colours[i].green / 2, colours[i].blue / 2}))
      return false;
  Keyed(title, {{0, {0, 0, 4}, {10, -25, 0}}, {100, {0, 0, 3.6f}, {0, 12, 0}}});
  struct Bevel {
    int frame;
    float ext, dev, out;
  };
  constexpr Bevel kBevel[] = {{0, 0.04f, 0.01f, 0.03f}, {40, 0.12f, 0.03f, 0.1f}, {70, 0.2f, 0.05f, 0.16f}, {100, 0.15f, 0.02f, 0.12f}};
  for (const Bevel& b : kBevel) {
    if (b.frame != 0) {
      shape->CreateExtFrame(b.frame);
      shape->CreateDevFrame(b.frame);
      shape->CreateOutFrame(b.frame);
    }
    shape->SetExt(b.ext, b.frame);
    shape->SetDev(b.dev, b.frame);
    shape->SetOut(b.out, b.frame);
  }
  effect->SetLightState(1);
  return Light(effect, LIGHT_DIRECTIONAL, L"key", {255, 250, 235}, {0, 0, 0}, {35, 30, 0}) &&
         Light(effect, LIGHT_POINT, L"rim", {120, 140, 255}, {3, 2, 2}, {0, 0, 0});
}

// A Chinese greeting ("happy new year") turns in and comes closer, an overlay like the lower
// third.
bool ChineseTitle(CEffectInf* effect) {
  CObjectInf* title = Title(effect, L"新年快乐", L"宋体", 0.6f);
  if (!title) return false;
  title->SetObjectName(L"title");
  if (!Paint(title, 0, {255, 210, 60}, {110, 80, 10})) return false;
  Keyed(title, {{0, {0, 0.3f, 3.2f}, {0, 90, 0}}, {50, {0, 0.2f, 3}, {-10, 0, 0}}, {100, {0, 0.1f, 2.8f}, {0, 0, 0}}});
  return FrontLit(effect, title) &&
         Light(effect, LIGHT_DIRECTIONAL, L"key", {255, 230, 160}, {0, 0, 0}, {25, -35, 0}) != nullptr;
}

struct Demo {
  const wchar_t* name;
  const wchar_t* category;  // one of the engine's category names
  const wchar_t* description;
  bool (*build)(CEffectInf*);
};

constexpr Demo kDemos[] = {
    {L"FlyIn", L"Fly", L"A picture flies in on a keyed path", FlyIn},
    {L"SpinningBox", L"3D", L"A lit box with a picture on each face turns", SpinningBox},
    {L"CameraMove", L"3D", L"The camera moves round a lit scene", CameraMove},
    {L"PagePeel", L"Page", L"Channel 1 peels away like a page to show channel 2", PagePeel},
    {L"RippleDissolve", L"Ripple", L"Channel 1 ripples and dissolves into channel 2", RippleDissolve},
    {L"SphereRoll", L"Deform", L"Channel 1 rolls into a ball that spins away from channel 2", SphereRoll},
    {L"FlattenIn", L"Stretch", L"Channel 2 comes in and flattens onto the screen over channel 1", FlattenIn},
    {L"WipeRight", L"Wipe", L"Channel 1 is wiped to the right into channel 2 behind an amber edge", WipeDemo<kWipeRight>},
    {L"WipeUp", L"Wipe", L"Channel 1 is wiped upwards into channel 2 behind a blue edge", WipeDemo<kWipeUp>},
    {L"IrisOpen", L"Wipe", L"Channel 2 opens from the middle through channel 1 in a white ring", WipeDemo<kIris>},
    {L"ClockWipe", L"Wipe", L"A clock hand sweeps channel 1 away to show channel 2", WipeDemo<kClock>},
    {L"DiamondWipe", L"Wipe", L"Channel 2 grows from the middle as a diamond with a golden edge", WipeDemo<kDiamond>},
    {L"BlindsWipe", L"Shutter", L"Channel 1 closes like blinds onto channel 2", WipeDemo<kBlinds>},
    {L"BurnAway", L"Dissolve", L"Channel 1 turns grey and is wiped away in burning patches into channel 2", WipeDemo<kNoise>},
    {L"LowerThird", L"News", L"A title flies into the lower third", LowerThird},
    {L"BevelTitle", L"3D", L"A 3D title whose bevel grows and settles", BevelTitle},
    {L"ChineseTitle", L"3D", L"A Chinese greeting turns in", ChineseTitle},
};

}  // namespace

std::vector<std::wstring> SaveDemoEffects(std::string& error) {
  CMirqInf* engine = getMirq();
  std::vector<std::wstring> saved;
  for (const Demo& demo : kDemos) {
    const std::wstring path = std::wstring(L"effect\\Demo\\") + demo.name + L".MIRQ";
    if (engine->NewProject() != S_OK || engine->SetRenderEffect(0) != S_OK) {
      error = "cannot create an effect";
      return {};
    }
    CEffectInf* effect = engine->GetEffect();
    effect->SetEffectName(demo.name);
    effect->SetEffectType(demo.category);
    effect->SetEffectDescription(demo.description);
    effect->SetEffectID(engine->GetNotUseID());
    if (!demo.build(effect) || engine->SaveEffect(path.c_str(), 0) != S_OK) {
      error = "cannot build the demo effect " + std::string(demo.name, demo.name + std::wcslen(demo.name));
      return {};
    }
    saved.push_back(path);
  }
  return saved;
}

}  // namespace mirq_tool
