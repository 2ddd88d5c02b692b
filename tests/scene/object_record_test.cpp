#include "object_fixture.h"

namespace mirq::test {
namespace {

class ObjectRecord : public ObjectTest {
 protected:
  std::unique_ptr<CObjectCore> Load(const std::vector<uint8_t>& bytes, const EmbeddedFileTable* table = nullptr,
                                    long expected = S_OK) {
    auto object = std::make_unique<CObjectCore>();
    object->SetEffect(&Effect());
    FileHandle file = FileWith(bytes);
    BinaryReader in(file.get());
    int32_t tag = 0;
    EXPECT_TRUE(in.read(tag));
    EXPECT_EQ(tag, CObjectCore::kRecordTag);
    EXPECT_EQ(object->LoadObjectRecord(in, table), expected);
    return object;
  }
  static std::vector<uint8_t> Saved(const CObjectCore& object, int embed = 0) {
    FileHandle file = EmptyFile();
    BinaryWriter out(file.get());
    EXPECT_EQ(object.SaveObjectRecord(out, embed), S_OK);
    return Contents(file.get());
  }
};

TEST_F(ObjectRecord, NullAndMeshObjectsComeBackAsTheyWereSaved) {
  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  CObjectInf* tree = Create(Library("Tree.ZRO", ObjectFile(u"tree", Triangle(1, 2, 3))), group);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->SetObjectName(L"oak"), S_OK);
  ASSERT_EQ(tree->CreateAlphaFrame(30), S_OK);
  ASSERT_EQ(tree->SetMatName(0, L"bark"), S_OK);
  ASSERT_EQ(tree->SetMove({4, 0, 0}, 0), S_OK);
  tree->SetLightState(0);
  tree->SetRenderFace(RENDER_BACK);

  std::unique_ptr<CObjectCore> loadedGroup = Load(Saved(Core(group)));
  EXPECT_TRUE(loadedGroup->isNull());
  EXPECT_STREQ(loadedGroup->name(), Core(group).name());
  EXPECT_EQ(loadedGroup->ownIndex, 0);
  EXPECT_EQ(loadedGroup->childIndices, std::vector<int>{1});

  std::unique_ptr<CObjectCore> loaded = Load(Saved(Core(tree)));
  EXPECT_FALSE(loaded->isNull());
  EXPECT_STREQ(loaded->name(), L"oak");
  EXPECT_STREQ(loaded->sourcePath(), L"object\\Tree.ZRO");
  EXPECT_EQ(loaded->mesh(), Core(tree).mesh());
  EXPECT_EQ(loaded->mesh()->useCount, 2);
  EXPECT_EQ(loaded->parentIndex, 0);
  EXPECT_EQ(loaded->ownIndex, 1);
  EXPECT_EQ(loaded->lightState, 0);
  EXPECT_EQ(loaded->renderFace, RENDER_BACK);
  EXPECT_EQ(loaded->Alpha().GetKeys(), Core(tree).Alpha().GetKeys());
  EXPECT_EQ(loaded->Path().GetKeys().size(), 0u);
  _D3DVECTOR position{};
  loaded->GetPosition(position, 0);
  EXPECT_EQ(position.x, 4.0f);
  ASSERT_NE(loaded->Material(0), nullptr);
  EXPECT_STREQ(loaded->Material(0)->materialName(), L"bark");
  EXPECT_FLOAT_EQ(loaded->boundsMinimum().x, 0.985f);  // refreshed after reading
  // Once linked as the effect reader links it, the same bytes again.
  loaded->parent = &Core(group);
  EXPECT_EQ(Saved(*loaded), Saved(Core(tree)));
}

TEST_F(ObjectRecord, SkinnedObjectsKeepTheirAnimation) {
  PartSpec part;
  part.skinned = {Skinned(0, 0, 0)};
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  CObjectInf* object = Create(Library("S.ZRO", ObjectFile(u"s", mesh)));
  ASSERT_NE(object, nullptr);
  object->SetAnimControl(0);
  ASSERT_EQ(object->SetAnimProgressFrame(40, 0), S_OK);
  std::unique_ptr<CObjectCore> loaded = Load(Saved(Core(object)));
  EXPECT_TRUE(loaded->isSkinned());
  EXPECT_EQ(loaded->animControl, 0);
  EXPECT_FLOAT_EQ(loaded->Animation().StaticValue(), 0.4f);
  EXPECT_EQ(loaded->ProgressTrack(), &loaded->Animation());
}

TEST_F(ObjectRecord, AnEmbeddedObjectFileGivesTheMeshAndIsKept) {
  std::vector<uint8_t> objectFile = ObjectFile(u"embedded only", Triangle(7, 0, 0));
  CObjectInf* source = Create(Library("Gone.ZRO", objectFile));
  ASSERT_NE(source, nullptr);
  Core(source).mediaIndex = 0;
  std::vector<uint8_t> record = Saved(Core(source), 1);
  effect->ShutdownObject();
  ASSERT_EQ(Cache().size(), 0u);
  std::filesystem::remove(dir.path() / "object" / "Gone.ZRO");

  // The record, then the embedded file, as an effect file lays them out.
  std::vector<uint8_t> bytes = record;
  EmbeddedFileTable table{{EMBED_OBJECT, static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(objectFile.size())}};
  bytes.insert(bytes.end(), objectFile.begin(), objectFile.end());
  std::unique_ptr<CObjectCore> loaded = Load(bytes, &table);
  ASSERT_NE(loaded->mesh(), nullptr);
  EXPECT_EQ(loaded->mesh()->path[0], L'\0');
  EXPECT_FLOAT_EQ(loaded->workingParts()[0].plain[0].x, 7.0f);
  ASSERT_NE(loaded->embeddedBytes, nullptr);
  EXPECT_EQ(*loaded->embeddedBytes, objectFile);
  EXPECT_EQ(loaded->mediaIndex, 0);

  // Without the table the library file is needed, and it is gone.
  Load(record, nullptr, E_FAIL);
  // A table entry of another kind is refused.
  table[0].kind = EMBED_PICTURE;
  Load(bytes, &table, E_FAIL);
}

TEST_F(ObjectRecord, EveryCutOffRecordFailsCleanly) {
  CObjectInf* object = Create(Library("T.ZRO", ObjectFile(u"t", Triangle())));
  ASSERT_EQ(object->CreateAlphaFrame(20), S_OK);
  std::vector<uint8_t> whole = Saved(Core(object));
  for (size_t size = 4; size < whole.size(); ++size) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    Load(cut, nullptr, E_FAIL);
  }
  EXPECT_EQ(Core(object).mesh()->useCount, 1);  // failed reads gave their uses back

  // A sub-record running past the record's own end fails it too.
  std::vector<uint8_t> overrun = whole;
  Bytes unknown = TaggedRecord(77, Bytes().i32(1).i32(2));
  overrun.insert(overrun.end(), unknown.data().begin(), unknown.data().end());
  Load(overrun, nullptr, S_OK);  // after the record: not its business
  std::vector<uint8_t> inside = whole;
  uint32_t length = 0;
  std::memcpy(&length, inside.data() + 8, 4);
  length += 4;  // the record claims the first word of the unknown record's body only
  std::memcpy(inside.data() + 8, &length, 4);
  inside.insert(inside.end(), unknown.data().begin(), unknown.data().end());
  Load(inside, nullptr, E_FAIL);
}

}  // namespace
}  // namespace mirq::test
