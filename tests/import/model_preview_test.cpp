// The preview an imported model's file carries shows the model as its author knows it: in its
// materials' colours and pictures, lit, framed to its bounds, a skinned model where its skin
// was bound, whatever the format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "gfx/image_codec.h"
#include "import/model_import_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mirq::test;

// The preview's background, 0xFF2D32AA.
bool IsBackground(const uint8_t* p) {
  return std::abs(p[0] - 0x2D) < 8 && std::abs(p[1] - 0x32) < 8 && std::abs(p[2] - 0xAA) < 8;
}

bool IsRed(const uint8_t* p) { return p[0] > 80 && p[1] * 3 < p[0] && p[2] * 3 < p[0]; }

class ModelPreview : public ModelImport {
 protected:
  std::optional<mirq::gfx::Image> Preview(const std::string& stem = "model") {
    void* bytes = nullptr;
    int length = 0;
    const std::wstring path = L"object\\" + std::wstring(stem.begin(), stem.end()) + L".ZRO";
    EXPECT_EQ(engine->LoadPicture(path.c_str(), &bytes, length), S_OK);
    std::unique_ptr<uint8_t[]> owned(static_cast<uint8_t*>(bytes));
    std::string error;
    auto preview = mirq::gfx::DecodeImage(owned.get(), static_cast<size_t>(length), &error);
    EXPECT_TRUE(preview) << error;
    return preview;
  }
  fs::path WriteInCentimetres(const aiScene& scene, const std::string& stem) {
    const fs::path file = models.path() / (stem + ".fbx");
    EXPECT_EQ(ExportFbxInCentimetres(scene, file), "");
    return file;
  }
};

TEST_F(ModelPreview, ThePreviewShowsTheModelsPicture) {
  const fs::path model = Export(*TexturedQuad("green.png"), kObj);
  models.write("green.png", SolidPng(0, 200, 0));
  ASSERT_EQ(Import(model), S_OK);
  const auto preview = Preview();
  ASSERT_TRUE(preview);
  const uint8_t* middle = preview->pixel(preview->width / 2, preview->height / 2);
  EXPECT_GT(middle[1], 150);
  EXPECT_LT(middle[0] + middle[2], 40);
}

// A red box: red in the middle, its sides in different shades of red as the light falls on
// them, the whole box inside the picture and filling a good part of it.
TEST_F(ModelPreview, ThePreviewShowsTheMaterialsColourLitAndFramed) {
  const auto box = Box({0.2f, 0.1f, -0.3f}, {1.4f, 0.6f, 0.5f}, {1, 0, 0});
  struct Case {
    const char* name;
    fs::path model;
  };
  const Case cases[] = {{"glTF", Export(*box, kGltf, "gltf")},
                        {"OBJ", Export(*box, kObj, "obj")},
                        {"FBX in centimetres", WriteInCentimetres(*box, "fbx")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Import(c.model), S_OK);
    const auto preview = Preview(c.model.stem().string());
    ASSERT_TRUE(preview);
    const int w = preview->width, h = preview->height;
    EXPECT_TRUE(IsRed(preview->pixel(w / 2, h / 2)));
    int red = 0, darkest = 255, brightest = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = preview->pixel(x, y);
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        if (edge) {
          EXPECT_TRUE(IsBackground(p)) << x << "," << y;
        }
        if (!IsRed(p)) continue;
        ++red;
        darkest = std::min<int>(darkest, p[0]);
        brightest = std::max<int>(brightest, p[0]);
      }
    EXPECT_GT(red, w * h / 4);
    EXPECT_GT(brightest - darkest, 40);
  }
}

// Drawn where its skin was bound, at its true size: the same picture from every format, and
// not the bare background.
TEST_F(ModelPreview, ASkinnedModelsPreviewIsTheSameFromEveryFormat) {
  const auto chain = SkinnedChain();
  ASSERT_EQ(Import(Export(*chain, kGltf, "gltf")), S_OK);
  ASSERT_EQ(Import(WriteInCentimetres(*chain, "fbx")), S_OK);
  const auto gltf = Preview("gltf"), fbx = Preview("fbx");
  ASSERT_TRUE(gltf && fbx);
  int model = 0, same = 0;
  const int pixels = gltf->width * gltf->height;
  for (int y = 0; y < gltf->height; ++y)
    for (int x = 0; x < gltf->width; ++x) {
      const uint8_t *a = gltf->pixel(x, y), *b = fbx->pixel(x, y);
      if (!IsBackground(a)) ++model;
      if (std::abs(a[0] - b[0]) < 8 && std::abs(a[1] - b[1]) < 8 && std::abs(a[2] - b[2]) < 8) ++same;
    }
  EXPECT_GT(model, pixels / 5);
  EXPECT_GT(same, pixels * 98 / 100);
}

}  // namespace
