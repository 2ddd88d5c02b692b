// Writes the starting corpus of every fuzz target from the default library: its files as they
// are, what the engine writes from them (small shapes, a packed effect, media files, the
// pictures in other formats) and skinned objects, which the library has none of.
// Usage: mirq_fuzz_seeds LIBRARY OUT; OUT/<target>/ is the corpus of <target>_fuzz.
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "gfx/image_codec.h"
#include "gfx/image_resample.h"
#include "mirq/mirq.h"
#include "scene/media_file.h"
#include "support/object_file_bytes.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Seeds {
  fs::path library;
  fs::path out;
  int failures = 0;

  fs::path Folder(const char* target) const {
    fs::create_directories(out / target);
    return out / target;
  }
  void Write(const char* target, const std::string& name, const Bytes& bytes) {
    std::ofstream file(Folder(target) / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) Fail(name, "cannot be written");
  }
  void Copy(const char* target, const fs::path& file) {
    std::error_code error;
    fs::copy_file(file, Folder(target) / file.filename(), fs::copy_options::overwrite_existing, error);
    if (error) Fail(file.string(), error.message().c_str());
  }
  void Fail(const std::string& what, const char* why) {
    std::fprintf(stderr, "mirq_fuzz_seeds: %s: %s\n", what.c_str(), why);
    ++failures;
  }
  // Every library file whose extension is ext, or every file for an empty ext.
  std::vector<fs::path> Files(const std::string& ext) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(library))
      if (entry.is_regular_file() && (ext.empty() || entry.path().extension() == ext)) files.push_back(entry.path());
    return files;
  }
};

// What a host's library path to file looks like.
std::wstring LibraryPath(const Seeds& seeds, const fs::path& file) {
  std::wstring path = fs::relative(file, seeds.library).wstring();
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

void EffectSeeds(Seeds& seeds) {
  for (const fs::path& file : seeds.Files(".MIRQ")) seeds.Copy("effect", file);
}

// The first effect, packed with one small textured object: the library's effects packed are hundreds of
// kilobytes, mostly the meshes, and would slow every execution down.
void PackedEffectSeed(Seeds& seeds, CMirqInf& engine, const fs::path& object) {
  std::wstring path = object.wstring();
  const fs::path packed = seeds.Folder("effect") / "packed.MIRQ";
  if (!engine.GetEffect()->CreateObject(path.data(), nullptr) || engine.SaveEffect(packed.wstring().c_str(), 1) != S_OK)
    seeds.Fail(packed.string(), "is not saved");
}

// The shapes of the library's objects from the writer that made them, at the smallest grid: the
// library's own are a hundred kilobytes each, which slows every execution down to a few.
void ObjectSeeds(Seeds& seeds, CMirqInf& engine) {
  const std::wstring texture = L"images\\Basic\\Checker.png";
  struct Shape {
    const wchar_t* shape;
    int columns, rows;
    const wchar_t* texture;
    const char* name;
  };
  for (const Shape& s : {Shape{L"plane", 1, 1, nullptr, "plane.ZRO"}, Shape{L"box", 1, 1, texture.c_str(), "box.ZRO"},
                         Shape{L"sphere", 3, 2, nullptr, "sphere.ZRO"}}) {
    const fs::path path = seeds.Folder("object") / s.name;
    if (engine.MakeObjectFile(s.shape, s.columns, s.rows, 1, 1, 1, s.texture, path.wstring().c_str()) != S_OK)
      seeds.Fail(path.string(), "is not made");
  }
}

// Two bones over three frames, vertices on none, one and two of them.
void SkinnedSeeds(Seeds& seeds) {
  using namespace mirq::test;
  PartSpec part;
  part.texture = u"images\\Basic\\Checker.png";
  part.skinned = {Skinned(0, 0, 0, {{0.0f, 1.0f}}), Skinned(1, 0, 0, {{0.0f, 0.5f}, {1.0f, 0.5f}}), Skinned(0, 1, 0)};
  for (float t : {0.0f, 0.5f, 1.0f}) part.frames.push_back({Translation(0, t, 0, 0), Translation(1, 0, t, 0)});
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  seeds.Write("skinned_object", "skinned.ZRO", ObjectFile(u"{BONE}", mesh));
  mesh.parts.push_back(part);
  mesh.parts[1].frames.resize(1);
  seeds.Write("skinned_object", "two_parts.ZRO", ObjectFile(u"{BONE}", mesh));
}

void MediaSeeds(Seeds& seeds) {
  for (const fs::path& picture : seeds.Files(".png")) {
    const fs::path media = seeds.Folder("media") / (picture.stem().string() + ".ZRI");
    if (mirq::WriteMediaFile(media.wstring().c_str(), LibraryPath(seeds, picture), {}) != S_OK)
      seeds.Fail(media.string(), "is not written");
  }
}

// A font object whose shape is keyed, and 3D text, each alone in a font file.
void FontSeeds(Seeds& seeds, CMirqInf& engine) {
  CEffectInf* effect = engine.GetEffect();
  CObjectInf* font = effect->CreateFontObject(L"Ab", L"Arial", false, FONT_QUAL_LOW, nullptr, nullptr);
  CObjectInf* text = effect->Create3DFontObject(L"%Channel1%", L"Arial", true, FONT_QUAL_LOW, nullptr, nullptr);
  auto* shape = font ? static_cast<CFontShapeFxInf*>(font->GetShapeFxInf(0)) : nullptr;
  if (!shape || !text || shape->CreateExtFrame(50) != S_OK || shape->SetExt(0.1f, 50) != S_OK) {
    seeds.Fail("font seeds", "cannot be made");
    return;
  }
  for (const auto& [object, name] : {std::pair{font, "font.ZRF"}, {text, "text.ZRF"}}) {
    const fs::path path = seeds.Folder("font") / name;
    if (object->SaveFontFile(path.wstring().c_str()) != S_OK) seeds.Fail(path.string(), "is not saved");
    effect->DelObject(object);
  }
}

void StbWrite(void* context, void* data, int size) {
  auto* out = static_cast<Bytes*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Each library picture at 16 x 16 in each format the engine or stb writes; small inputs keep
// the decoders, not the copying, busy.
void PictureSeeds(Seeds& seeds) {
  for (const fs::path& file : seeds.Files(".png")) {
    seeds.Copy("picture", file);
    std::string error;
    std::optional<mirq::gfx::Image> image = mirq::gfx::DecodeImageFile(file, &error);
    if (!image) {
      seeds.Fail(file.string(), error.c_str());
      continue;
    }
    const mirq::gfx::Image small = mirq::gfx::Resample(*image, 16, 16);
    const std::string stem = file.stem().string();
    seeds.Write("picture", stem + "_16.png", mirq::gfx::EncodePng(small));
    seeds.Write("picture", stem + ".bmp", mirq::gfx::EncodeBmp(small));
    Bytes jpeg, tga;
    stbi_write_jpg_to_func(&StbWrite, &jpeg, 16, 16, 4, small.rgba.data(), 80);
    stbi_write_tga_to_func(&StbWrite, &tga, 16, 16, 4, small.rgba.data());
    seeds.Write("picture", stem + ".jpg", jpeg);
    seeds.Write("picture", stem + ".tga", tga);
  }
}

}  // namespace

// Small models written out by hand, each after the byte that chooses its format.
void ModelSeeds(Seeds& seeds) {
  const auto seed = [&](const char* name, char format, const std::string& text) {
    Bytes bytes{static_cast<uint8_t>(format)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    seeds.Write("model_import", name, bytes);
  };
  seed("triangle.obj", 1, "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n");
  seed("quad.obj", 1, "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nusemtl red\nf 1 2 3 4\n");
  // One triangle: three float positions in an embedded buffer.
  seed("triangle.gltf", 0,
       R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
       R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
       R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3",)"
       R"("min":[0,0,0],"max":[1,1,0]}],"bufferViews":[{"buffer":0,"byteLength":36}],)"
       R"("buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,)"
       R"(AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})");
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mirq_fuzz_seeds LIBRARY OUT\n");
    return 2;
  }
  Seeds seeds{fs::absolute(argv[1]), fs::absolute(argv[2])};
  if (MirqSetApplicationFolder(seeds.library.wstring().c_str()) != S_OK) return 1;
  CMirqInf& engine = *getMirq();
  engine.SetPixel(64, 48);
  if (engine.Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    std::fprintf(stderr, "mirq_fuzz_seeds: no offscreen device\n");
    return 1;
  }
  EffectSeeds(seeds);
  ObjectSeeds(seeds, engine);
  PackedEffectSeed(seeds, engine, seeds.out / "object" / "box.ZRO");
  SkinnedSeeds(seeds);
  for (const auto& [target, ext] : {std::pair{"material", ".ZRM"}, {"light", ".ZRL"}, {"path", ".ZRP"}})
    for (const fs::path& file : seeds.Files(ext)) seeds.Copy(target, file);
  MediaSeeds(seeds);
  FontSeeds(seeds, engine);
  seeds.Copy("default_file_list", seeds.library / "DefaultFileList.xml");
  for (const fs::path& file : seeds.Files("")) seeds.Copy("load_picture", file);
  PictureSeeds(seeds);
  ModelSeeds(seeds);
  engine.DeleteMirq();
  return seeds.failures == 0 ? 0 : 1;
}
