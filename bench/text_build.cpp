// Building titles: a 20-character Latin title and a 10-character Chinese one, as text meshes
// (cold: a fresh builder, so fonts are found and every glyph is flattened and filled; warm: the
// glyph cache holds them and the text changes between builds) and as the text objects that the
// host rebuilds when it changes their text (3D text, and font objects with their four parts).
// A live frame at 50 fps has 20 ms: warm rebuilds must fit in it.
#include <benchmark/benchmark.h>

#include "api/engine_instance.h"
#include "mirq/mirq.h"
#include "text/text_mesh_builder.h"

namespace {

struct Title {
  const wchar_t* face;
  const wchar_t* text;
  const wchar_t* changed;  // the same length, and mostly the same characters
};
constexpr Title kLatin{L"Arial", L"Evening News at Nine", L"Morning News at Nine"};
constexpr Title kChinese{L"宋体", L"新年快乐万事如意吉祥", L"吉祥如意新年快乐万事"};

const Title& TitleOf(const benchmark::State& state) { return state.range(0) == 0 ? kLatin : kChinese; }

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "latin20" : "chinese10"); }

mirq::text::TextStyle StyleOf(const Title& title) { return {title.face, false, false, 0.001f, 0.1f}; }

void BM_TextMeshCold(benchmark::State& state) {
  const Title& title = TitleOf(state);
  size_t vertices = 0;
  for (auto _ : state) {
    mirq::text::TextMeshBuilder builder;
    vertices = builder.Build(title.text, StyleOf(title)).size();
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
  Label(state);
}
BENCHMARK(BM_TextMeshCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextMeshWarm(benchmark::State& state) {
  const Title& title = TitleOf(state);
  mirq::text::TextMeshBuilder builder;
  builder.Build(title.text, StyleOf(title));
  builder.Build(title.changed, StyleOf(title));
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    benchmark::DoNotOptimize(builder.Build(flip ? title.changed : title.text, StyleOf(title)).size());
  }
  Label(state);
}
BENCHMARK(BM_TextMeshWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The host's rebuild: Set3DText on 3D text, SetText on a font object, glyphs cached.
void BM_TextObjectRebuild(benchmark::State& state) {
  const Title& title = TitleOf(state);
  const bool font = state.range(1) != 0;
  CMirqInf* engine = getMirq();
  engine->SetPixel(320, 240);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    state.SkipWithError("no GL context");
    return;
  }
  CEffectInf* effect = engine->GetEffect();
  CObjectInf* object = font ? effect->CreateFontObject(title.text, title.face, false, FONT_QUAL_MEDIUM, nullptr, nullptr)
                            : effect->Create3DFontObject(title.text, title.face, false, FONT_QUAL_MEDIUM, nullptr, nullptr);
  if (!object) {
    state.SkipWithError("no text object");
    engine->DeleteMirq();
    return;
  }
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const wchar_t* text = flip ? title.changed : title.text;
    benchmark::DoNotOptimize(font ? object->SetText(text) : object->Set3DText(text));
  }
  engine->DeleteMirq();
  state.SetLabel(std::string(state.range(0) == 0 ? "latin20" : "chinese10") + (font ? " font object" : " 3D text"));
}
BENCHMARK(BM_TextObjectRebuild)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
