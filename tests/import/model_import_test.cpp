// Models made in code, written by Assimp's exporters and imported through the engine's API
// into a library folder, then read back as any effect would use them: geometry, skeletons,
// materials, pictures, and models that cannot be read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "gfx/image_codec.h"
#include "import/model_import_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mirq::test;
using testing::ElementsAre;

TEST_F(ModelImport, SkinnedChainKeeps101FramesOfItsAnimationWithBindPosesFolded) {
  const auto scene = mirq::test::SkinnedChain();
  for (const Format& format : {kGltf, kFbx, kCollada}) {
    SCOPED_TRACE(format.exporter);
    const CMeshData* mesh = ImportAndLoad(*scene, format);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->skinned, 1);
    ASSERT_EQ(mesh->boneFrames.size(), 101u);
    for (const std::vector<BoneKey>& frame : mesh->boneFrames) {
      ASSERT_EQ(frame.size(), 2u);
      EXPECT_EQ(frame[0].bone, -1);  // keys count from -1, bone numbers from 0
      EXPECT_EQ(frame[1].bone, 0);
    }
    ASSERT_EQ(mesh->parts.size(), 1u);
    const std::vector<SkinVertex>& vertices = mesh->parts[0].skinned;
    ASSERT_EQ(vertices.size(), 12u);  // two quads, two triangles each
    for (const SkinVertex& v : vertices) {
      ASSERT_GE(v.weightCount, 1);
      ASSERT_LE(v.weightCount, 4);
      float total = 0;
      for (int k = 0; k < static_cast<int>(v.weightCount); ++k) total += v.boneWeights[k];
      EXPECT_NEAR(total, 1, 1e-4);
      const D3DXVECTOR3 bind(v.x, v.y, v.z);
      // The model's ground plane is the engine's x-y plane.
      EXPECT_NEAR(v.z, 0, 1e-5);
      // The first frame is the bind pose; in the last the upper joint has turned a quarter:
      // the top row swings to x = 1, the bottom row stays.
      EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[0]), bind)) << v.x << " " << v.y;
      const D3DXVECTOR3 last = Skin(v, mesh->boneFrames[100]);
      if (v.y < 0.5f) {
        EXPECT_TRUE(Near(last, bind)) << v.x;
      } else if (v.y > 1.5f) {
        EXPECT_TRUE(Near(last, D3DXVECTOR3(1, 1 - v.x, 0))) << v.x << " -> " << last.x << " " << last.y;
      }
      // Half way, half the turn.
      const float r = std::sqrt(0.5f);
      if (v.y > 1.5f && v.x > 0) {
        EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[50]), D3DXVECTOR3(1.5f * r, 1 + 0.5f * r, 0)));
      }
    }
  }
}

// Twist and helper joints carry no weights: the joints below them still follow them.
TEST_F(ModelImport, AJointWithoutWeightsStaysInTheSkeleton) {
  const auto scene = mirq::test::SkinnedChainWithAnUnweightedJoint();
  for (const Format& format : {kGltf, kFbx, kCollada}) {
    SCOPED_TRACE(format.exporter);
    const CMeshData* mesh = ImportAndLoad(*scene, format);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->skinned, 1);
    ASSERT_EQ(mesh->boneFrames.size(), 101u);
    EXPECT_EQ(mesh->boneFrames[0].size(), 3u);  // Bone0, Twist, Bone1
    const float r = std::sqrt(0.5f);
    int top = 0;
    for (const SkinVertex& v : mesh->parts.at(0).skinned) {
      if (v.y < 1.5f) continue;
      ++top;
      EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[0]), D3DXVECTOR3(v.x, v.y, v.z))) << v.x;
      const D3DXVECTOR3 half = Skin(v, mesh->boneFrames[50]), last = Skin(v, mesh->boneFrames[100]);
      if (v.x > 0) {
        EXPECT_TRUE(Near(half, D3DXVECTOR3(1.5f * r, 1 + 0.5f * r, 0))) << half.x << " " << half.y;
      }
      EXPECT_TRUE(Near(last, D3DXVECTOR3(1, 1 - v.x, 0))) << v.x << " -> " << last.x << " " << last.y;
    }
    EXPECT_GT(top, 0);
  }
}

// A skin naming a joint that no node of the skeleton is: its vertices would follow whichever
// bone took its place.
TEST_F(ModelImport, AnInfluenceOnANodeOutsideTheSkeletonFailsNamingIt) {
  const fs::path model = Export(*SkinnedChain(), kCollada);
  const std::string exported = ReadText(model);
  const std::string joints = ">Bone0 Bone1 </Name_array>";
  const size_t at = exported.find(joints);
  ASSERT_NE(at, std::string::npos);
  WriteText(model, std::string(exported).replace(at, joints.size(), ">Bone0 Ghost </Name_array>"));
  mirq::test::MessageRecorder messages;
  EXPECT_EQ(Import(model), E_FAIL);
  EXPECT_THAT(messages.messages(),
              ElementsAre(L"Mesh|model.dae: The skin moves vertices with Ghost, which is not in the skeleton"));
  EXPECT_TRUE(FilesUnder(library.path()).empty());
}

TEST_F(ModelImport, ASkinnedModelWithoutAnimationKeepsItsPose) {
  auto scene = mirq::test::SkinnedChain();
  delete scene->mAnimations[0];
  delete[] scene->mAnimations;
  scene->mAnimations = nullptr;
  scene->mNumAnimations = 0;
  const CMeshData* mesh = ImportAndLoad(*scene, kGltf);
  ASSERT_NE(mesh, nullptr);
  // Frames of the pose the model stores, so that drawing it shows the bind pose.
  ASSERT_EQ(mesh->boneFrames.size(), 101u);
  for (const SkinVertex& v : mesh->parts.at(0).skinned)
    EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[100]), D3DXVECTOR3(v.x, v.y, v.z))) << v.x << " " << v.y;
}

TEST_F(ModelImport, AFifthInfluenceIsDroppedAndTheFirstFourKept) {
  const CMeshData* mesh = ImportAndLoad(*mirq::test::FiveInfluences(), kFbx);
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->boneFrames.size(), 101u);
  EXPECT_EQ(mesh->boneFrames[0].size(), 5u);
  int corners = 0;
  for (const SkinVertex& v : mesh->parts.at(0).skinned) {
    if (v.x > -0.4f || v.y > 0.1f) continue;  // the first corner
    ++corners;
    ASSERT_EQ(v.weightCount, 4);
    EXPECT_THAT(v.boneIndices, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(v.boneWeights, ElementsAre(testing::FloatNear(0.1f, 1e-6f), testing::FloatNear(0.2f, 1e-6f),
                                           testing::FloatNear(0.3f, 1e-6f), testing::FloatNear(0.15f, 1e-6f)));
  }
  EXPECT_GT(corners, 0);
}

TEST_F(ModelImport, QuadsBecomeTrianglesThatFaceTheViewer) {
  const auto scene = mirq::test::QuadGrid(3, 2);
  for (const Format& format : {kObj, kFbx, kGltf}) {
    SCOPED_TRACE(format.exporter);
    const CMeshData* mesh = ImportAndLoad(*scene, format);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->skinned, 0);
    EXPECT_TRUE(mesh->boneFrames.empty());
    ASSERT_EQ(mesh->parts.size(), 1u);
    const std::vector<MeshVertex>& v = mesh->parts[0].plain;
    ASSERT_EQ(v.size(), 3u * 2u * 6u);
    for (size_t t = 0; t < v.size(); t += 3) {
      // Clockwise as a viewer on -z sees them, the engine's front faces, and facing that viewer.
      const float area = (v[t + 1].x - v[t].x) * (v[t + 2].y - v[t].y) - (v[t + 1].y - v[t].y) * (v[t + 2].x - v[t].x);
      EXPECT_LT(area, 0) << t;
      EXPECT_NEAR(v[t].nz, -1, 1e-5);
    }
  }
}

TEST_F(ModelImport, EachMaterialOfTheMeshGetsAPartWithItsColours) {
  struct Case {
    Format format;
    float bluePower;  // glTF's materials have no Phong highlight
  };
  const auto scene = mirq::test::TwoMaterials();
  for (const Case& c : {Case{kObj, 20}, Case{kGltf, 0}}) {
    SCOPED_TRACE(c.format.exporter);
    const CMeshData* mesh = ImportAndLoad(*scene, c.format);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->parts.size(), 2u);
    EXPECT_STREQ(mesh->materials[0].name, L"Red");
    EXPECT_STREQ(mesh->materials[1].name, L"Blue");
    for (const MeshPart& part : mesh->parts) EXPECT_EQ(part.plain.size(), 6u);
    const D3DMATERIAL9& red = mesh->materials[0].material;
    const D3DMATERIAL9& blue = mesh->materials[1].material;
    EXPECT_EQ(red.Diffuse.r, 1);
    EXPECT_EQ(red.Diffuse.b, 0);
    EXPECT_EQ(red.Specular.r, 0);
    EXPECT_EQ(red.Power, 0);
    EXPECT_EQ(blue.Diffuse.r, 0);
    EXPECT_EQ(blue.Diffuse.b, 1);
    EXPECT_EQ(blue.Power, c.bluePower);
    if (c.bluePower > 0) {
      EXPECT_FLOAT_EQ(blue.Specular.g, 0.5f);
    }
  }
}

TEST_F(ModelImport, AByPolygonMaterialListMustFitThePolygons) {
  const fs::path model = Export(*mirq::test::QuadGrid(2, 1), kFbx);
  const std::string exported = ReadText(model);
  const std::regex layer(
      R"(MappingInformationType: "AllSame"(\s*ReferenceInformationType: "IndexToDirect"\s*Materials: )\*1 \{\s*a: 0\s*\})");
  ASSERT_TRUE(std::regex_search(exported, layer));
  struct Case {
    const char* list;
    bool written;
  };
  for (const Case& c : {Case{"*3 { a: 0,0,0 }", false}, Case{"*1 { a: 0 }", false}, Case{"*2 { a: 0,0 }", true}}) {
    SCOPED_TRACE(c.list);
    WriteText(model, std::regex_replace(exported, layer, std::string("MappingInformationType: \"ByPolygon\"$1") + c.list));
    EXPECT_EQ(Import(model), S_OK);
    EXPECT_EQ(fs::exists(Written()), c.written);
    fs::remove(Written());
    EXPECT_TRUE(FilesUnder(library.path()).empty());
  }
}

TEST_F(ModelImport, WhatCannotBeReadFailsAndLeavesNoFile) {
  const fs::path garbage = models.path() / "model.fbx";
  WriteText(garbage, "Kaydara FBX Binary  \0\x1a\0 cut short");
  const fs::path lines = models.path() / "lines.obj";
  WriteText(lines, "v 0 0 0\nv 1 0 0\nl 1 2\n");
  EXPECT_EQ(Import(models.path() / "missing.fbx"), E_FAIL);
  EXPECT_EQ(Import(garbage), E_FAIL);
  EXPECT_EQ(engine->LoadFBX(nullptr, L"object"), E_FAIL);
  // A model without a surface has nothing to write.
  const long lineResult = Import(lines);
  EXPECT_TRUE(lineResult == S_OK || lineResult == E_FAIL);
  EXPECT_TRUE(FilesUnder(library.path()).empty());
}

// Found by fuzzing: bytes the model reader takes for another format, whose counts ask it for
// terabytes. The reader refuses the allocation (or, under the address sanitizer, its child
// process ends with the sanitizer's report) and the import fails.
TEST_F(ModelImport, AModelClaimingTerabytesFailsCleanly) {
  const fs::path model = models.path() / "input.gltf";
  WriteText(model, std::string("quick3doz\xee}]}*3m\"version\"00000rt"));
  EXPECT_EQ(Import(model), E_FAIL);
  EXPECT_TRUE(FilesUnder(library.path()).empty());
}

// Models whose reading crashes Assimp: the import fails with the reason and this process lives on.
TEST_F(ModelImport, AModelThatCrashesItsReaderFailsAndTheProcessLivesOn) {
  struct Case {
    const char* name;
    std::string (*damage)(std::string);
  };
  const Case cases[] = {
      // An embedded picture's media type with its slash changed: Assimp's glTF reader faults.
      {"static.glb",
       [](std::string bytes) { return bytes.replace(bytes.find("image/png"), 9, "imageopng"); }},
      // The upper half of the first record's property list length set: Assimp's binary FBX
      // reader fails an assertion and aborts.
      {"static.fbx",
       [](std::string bytes) { return bytes.replace(bytes.find("FBXHeaderVersion") - 5, 4, "\xff\xff\xff\xff"); }},
  };
  const std::vector<uint8_t> png = mirq::test::SolidPng(200, 0, 0);
  ASSERT_EQ(ExportModel(*mirq::test::TexturedQuad("skin.png", png), "glb2", models.path() / "static.glb"), "");
  ASSERT_EQ(ExportModel(*mirq::test::QuadGrid(2, 1), "fbx", models.path() / "static.fbx"), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path model = models.path() / c.name;
    WriteText(model, c.damage(ReadText(model)));
    mirq::test::MessageRecorder messages;
    EXPECT_EQ(Import(model), E_FAIL);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_THAT(messages.messages()[0], testing::StartsWith(L"Mesh|Reading the model failed: it crashed ("));
    EXPECT_TRUE(FilesUnder(library.path()).empty());
  }
  // The engine still imports.
  EXPECT_EQ(Import(Export(*mirq::test::QuadGrid(1, 1), kObj)), S_OK);
  EXPECT_TRUE(fs::exists(Written()));
}

// Every file the import writes lands in the library, wherever the folder points.
TEST_F(ModelImport, AFolderOutsideTheLibraryFailsAndWritesNothing) {
  const fs::path root = library.path() / "lib", outside = library.path() / "outside";
  fs::create_directories(root / "object");
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, root / "object" / "link");
  mirq::test::ApplicationFolderScope inner((root / "").wstring());
  const fs::path model = Export(*mirq::test::QuadGrid(1, 1), kObj);
  for (const std::wstring& folder :
       {std::wstring(L"..\\outside"), std::wstring(L"object\\..\\.."), outside.wstring(), std::wstring(L"object\\link")}) {
    SCOPED_TRACE(std::string(folder.begin(), folder.end()));
    mirq::test::MessageRecorder messages;
    EXPECT_EQ(engine->LoadFBX(model.wstring().c_str(), folder.c_str()), E_FAIL);
    EXPECT_THAT(messages.messages(), ElementsAre(L"Mesh|" + folder + L"\\model.ZRO is not in the library"));
    EXPECT_TRUE(FilesUnder(library.path()).empty());
  }
}

TEST_F(ModelImport, APictureFolderLeadingOutFailsTheImportAndWritesNothing) {
  const fs::path outside = models.path() / "outside";
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, library.path() / "images");
  models.write("green.png", mirq::test::SolidPng(0, 200, 0));
  mirq::test::MessageRecorder messages;
  EXPECT_EQ(Import(Export(*mirq::test::TexturedQuad("green.png"), kObj)), E_FAIL);
  EXPECT_THAT(messages.messages(), ElementsAre(L"Mesh|images\\green.png is not in the library"));
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_FALSE(fs::exists(Written()));
}

TEST_F(ModelImport, AnObjectFileThatCannotBeWrittenFailsTheImport) {
  fs::create_directories(Written());  // a folder where the file should go
  EXPECT_EQ(Import(Export(*mirq::test::QuadGrid(1, 1), kObj)), E_FAIL);
  EXPECT_TRUE(fs::is_directory(Written()));
}

TEST_F(ModelImport, AModelWithoutAMeshSucceedsAndWritesNothing) {
  // A scene of one plain node and a camera: Assimp reads it, there is nothing to convert.
  const fs::path model = models.path() / "model.gltf";
  WriteText(model, R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1]}],
                      "nodes": [{"name": "Empty"}, {"name": "Eye", "camera": 0}],
                      "cameras": [{"type": "perspective", "perspective": {"yfov": 0.8, "znear": 0.1}}]})");
  EXPECT_EQ(Import(model), S_OK);
  EXPECT_TRUE(FilesUnder(library.path()).empty());
}

TEST_F(ModelImport, PicturesAreCopiedByNameIntoThePictureFolderOnce) {
  struct Case {
    std::string named;   // as the model names its picture
    std::string placed;  // where the picture really is, under the model's folder
  };
  const Case cases[] = {
      {"C:\\Users\\author\\maps\\wood.png", "textures/wood.png"},  // another machine's path
      {"../../stone.png", "stone.png"},                              // pointing out of the folder
      {"/home/author/brick.png", "brick.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const fs::path picture = models.path() / c.placed;
    fs::create_directories(picture.parent_path());
    const std::vector<uint8_t> png = mirq::test::SolidPng(0, 200, 0);
    models.write(c.placed, png);
    const fs::path model = Export(*mirq::test::TexturedQuad(c.named), kObj);
    const std::set<std::string> modelFiles = FilesUnder(models.path());
    const std::string name = fs::path(c.placed).filename().string();
    {
      // Found and copied: nothing to say.
      mirq::test::MessageRecorder messages;
      ASSERT_EQ(Import(model), S_OK);
      EXPECT_TRUE(messages.messages().empty());
    }
    EXPECT_EQ(ReadText(library.path() / "images" / name), std::string(png.begin(), png.end()));
    EXPECT_EQ(FilesUnder(library.path()), (std::set<std::string>{"images/" + name, "object/model.ZRO"}));
    EXPECT_EQ(FilesUnder(models.path()), modelFiles);
    {
      mirq::test::MessageRecorder messages;
      ASSERT_EQ(Import(model), S_OK);
      EXPECT_TRUE(messages.messages().empty());
    }
    const CObjectCore* object = Load();
    ASSERT_NE(object, nullptr);
    const std::wstring expected = L"images\\" + fs::path(name).wstring();
    EXPECT_EQ(std::wstring(object->mesh()->materials.at(0).texturePath), expected);
    fs::remove_all(library.path() / "images");
    fs::remove_all(library.path() / "object");
    fs::create_directories(library.path() / "object");
  }
}

// Two models whose pictures share a file name each keep their own picture; a picture found
// nowhere is named in the message.
TEST_F(ModelImport, PicturesOfTheSameNameNeverReplaceEachOther) {
  const std::vector<uint8_t> green = mirq::test::SolidPng(0, 200, 0), red = mirq::test::SolidPng(200, 0, 0);
  std::vector<std::wstring> shown;
  for (const std::vector<uint8_t>* png : {&green, &red, &green}) {
    models.write("skin.png", *png);
    mirq::test::MessageRecorder messages;
    ASSERT_EQ(Import(Export(*mirq::test::TexturedQuad("skin.png"), kObj)), S_OK);
    EXPECT_TRUE(messages.messages().empty());
    const CObjectCore* object = Load();
    ASSERT_NE(object, nullptr);
    shown.push_back(object->mesh()->materials.at(0).texturePath);
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"images\\skin.png", L"images\\skin(1).png", L"images\\skin.png"}));
  EXPECT_EQ(ReadText(library.path() / "images" / "skin.png"), std::string(green.begin(), green.end()));
  EXPECT_EQ(ReadText(library.path() / "images" / "skin(1).png"), std::string(red.begin(), red.end()));

  mirq::test::MessageRecorder messages;
  ASSERT_EQ(Import(Export(*mirq::test::TexturedQuad("nowhere.png"), kObj)), S_OK);
  EXPECT_THAT(messages.messages(), ElementsAre(L"Mesh|Could not find texture file nowhere.png"));
}

TEST_F(ModelImport, EmbeddedPicturesAreWrittenIntoThePictureFolder) {
  const std::vector<uint8_t> png = mirq::test::SolidPng(200, 0, 0);
  const Format glb{"glb2", ".glb"};
  const CMeshData* mesh = ImportAndLoad(*mirq::test::TexturedQuad("skin.png", png), glb);
  ASSERT_NE(mesh, nullptr);
  const std::wstring path = mesh->materials.at(0).texturePath;
  ASSERT_EQ(path.rfind(L"images\\", 0), 0u) << std::string(path.begin(), path.end());
  std::string error;
  const auto picture = mirq::gfx::DecodeImageFile(library.path() / "images" / fs::path(path.substr(7)), &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->pixel(1, 1)[0], 200);
  EXPECT_NE(mesh->materials[0].texture, nullptr);
}

TEST_F(ModelImport, TheImportedObjectRendersAndItsBonesMoveIt) {
  ASSERT_EQ(Import(Export(*mirq::test::SkinnedChain(), kGltf)), S_OK);
  CObjectCore* object = Load();
  ASSERT_NE(object, nullptr);
  object->inf()->SetMove({0, -1, 4}, 0);
  object->inf()->SetAnimControl(0);  // skeletal time follows the effect
  engine->GetEffect()->SetLightState(0);
  // A plain colour, as the part has no picture to show.
  object->inf()->SetMaterialType(0, MATERIAL_COLOR, {1, 0.5f, 0.25f, 1}, nullptr, 0);
  auto frame = [&](int progress) {
    std::vector<uint8_t> rgba(kWidth * kHeight * 4);
    EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
    EXPECT_EQ(engine->ReadFrame(rgba.data(), kWidth * 4), S_OK);
    return rgba;
  };
  auto row = [&](const std::vector<uint8_t>& rgba, unsigned y) {
    return std::vector<uint8_t>(rgba.begin() + y * kWidth * 4, rgba.begin() + (y + 1) * kWidth * 4);
  };
  auto drawn = [&](const std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4)
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 0) return true;
    return false;
  };
  const std::vector<uint8_t> start = frame(0), half = frame(50);
  // The rows the strip covers at the start; its joint is half way up.
  std::vector<unsigned> covered;
  for (unsigned y = 0; y < kHeight; ++y)
    if (drawn(row(start, y))) covered.push_back(y);
  ASSERT_GE(covered.size(), 10u);
  const unsigned joint = (covered.front() + covered.back()) / 2;
  // Below the joint nothing moves; above it the upper bone has turned.
  bool upperMoved = false;
  for (unsigned y : covered) {
    if (y > joint + 1) {
      EXPECT_EQ(row(start, y), row(half, y)) << y;
    }
    if (y + 1 < joint && row(start, y) != row(half, y)) upperMoved = true;
  }
  EXPECT_TRUE(upperMoved);
}

}  // namespace
