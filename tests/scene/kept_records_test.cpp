// Records of tags the readers skip, made by hand and spliced between the records the engine
// knows: loading and saving gives the same bytes, each skipped record in its place.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "io/object_file.h"
#include "object_fixture.h"
#include "support/byte_file.h"

namespace mirq::test {
namespace {

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Where a record of tag with a length starts when it ends at end.
size_t RecordEndingAt(const std::vector<uint8_t>& bytes, int32_t tag, size_t end) {
  for (size_t at = 0; at + 8 <= end; ++at)
    if (U32At(bytes, at) == static_cast<uint32_t>(tag) && at + 8 + U32At(bytes, at + 4) == end) return at;
  ADD_FAILURE() << "no record of tag " << tag << " ends at " << end;
  return 0;
}

// Where a record of tag with a length starts when the next record has nextTag.
size_t RecordFollowedBy(const std::vector<uint8_t>& bytes, int32_t tag, int32_t nextTag) {
  for (size_t at = 0; at + 12 <= bytes.size(); ++at) {
    if (U32At(bytes, at) != static_cast<uint32_t>(tag)) continue;
    const size_t next = at + 8 + U32At(bytes, at + 4);
    if (next + 4 <= bytes.size() && U32At(bytes, next) == static_cast<uint32_t>(nextTag)) return at;
  }
  ADD_FAILURE() << "no record of tag " << tag << " before one of tag " << nextTag;
  return 0;
}

std::vector<uint8_t> Unknown(int32_t tag) {
  Bytes body;
  for (int i = 0; i <= tag % 7; ++i) body.i32(tag * 100 + i);
  return TaggedRecord(tag, body).data();
}

struct Splice {
  size_t at;  // offset in the bytes before any splice
  std::vector<uint8_t> record;
};

// The bytes with each record inserted at its offset and the record's length at lengthAt grown.
std::vector<uint8_t> Spliced(const std::vector<uint8_t>& bytes, size_t lengthAt, std::vector<Splice> splices) {
  std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.at < b.at; });
  std::vector<uint8_t> out;
  size_t from = 0;
  uint32_t added = 0;
  for (const Splice& splice : splices) {
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(splice.at));
    out.insert(out.end(), splice.record.begin(), splice.record.end());
    added += static_cast<uint32_t>(splice.record.size());
    from = splice.at;
  }
  out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end());
  const uint32_t length = U32At(bytes, lengthAt) + added;
  std::memcpy(out.data() + lengthAt, &length, sizeof length);
  return out;
}

std::vector<uint8_t> SavedMaterial(const CMaterialCore& material) {
  FileHandle file = EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(material.SaveMaterialRecord(out, 0), 0);
  return Contents(file.get());
}

// A material record with a skipped record before, between and after each of its known ones:
// transform, cut-out, render face and colours.
std::vector<uint8_t> MaterialWithUnknowns(const CMaterialCore& material) {
  const std::vector<uint8_t> saved = SavedMaterial(material);
  const size_t transform = RecordFollowedBy(saved, CTransformCore::kRecordTag, 6);
  const size_t cutOut = transform + 8 + U32At(saved, transform + 4);
  size_t face = cutOut;
  while (face + 12 <= saved.size() && !(U32At(saved, face) == 16 && U32At(saved, face + 8) == 13)) ++face;
  return Spliced(saved, 4,
                 {{transform, Unknown(2)}, {cutOut, Unknown(7)}, {face, Unknown(8)}, {face, Unknown(42)},
                  {face + 8, Unknown(3)}, {saved.size(), Unknown(99)}});
}

class KeptRecords : public ObjectTest {
 protected:
  std::vector<uint8_t> SavedObject(const CObjectCore& object) {
    FileHandle file = EmptyFile();
    BinaryWriter out(file.get());
    EXPECT_EQ(object.SaveObjectRecord(out, 0), S_OK);
    return Contents(file.get());
  }
  std::unique_ptr<CObjectCore> LoadObject(const std::vector<uint8_t>& bytes) {
    auto object = std::make_unique<CObjectCore>();
    object->SetEffect(&Effect());
    FileHandle file = FileWith(bytes);
    BinaryReader in(file.get());
    int32_t tag = 0;
    EXPECT_TRUE(in.read(tag));
    EXPECT_EQ(object->LoadObjectRecord(in, nullptr), S_OK);
    return object;
  }
  static MeshSpec TwoParts() {
    MeshSpec mesh = Triangle();
    mesh.parts.push_back(mesh.parts[0]);
    mesh.parts[1].materialName = u"second";
    return mesh;
  }
};

TEST_F(KeptRecords, MaterialRecordsWriteSkippedRecordsBackInPlace) {
  CMaterialCore material(nullptr);
  material.TakeMeshMaterial(D3DMATERIAL9{{0.5f, 0.25f, 1, 1}, {}, {}, {}, 8}, L"wood", L"", L"");
  material.SetRotate({0, 0, 30}, 0);
  const std::vector<uint8_t> original = MaterialWithUnknowns(material);
  ASSERT_GT(original.size(), SavedMaterial(material).size());

  CMaterialCore loaded(nullptr);
  FileHandle file = FileWith(original);
  BinaryReader in(file.get());
  int32_t tag = -1;
  ASSERT_TRUE(in.read(tag));
  ASSERT_EQ(loaded.LoadMaterialRecord(in, nullptr, 0), 0);
  EXPECT_EQ(SavedMaterial(loaded), original);
  // A copy carries them too.
  CMaterialCore copy(nullptr);
  copy.CopyFrom(loaded);
  const std::vector<uint8_t> copied = SavedMaterial(copy);
  for (int32_t skipped : {2, 7, 8, 42, 3, 99}) {
    const std::vector<uint8_t> record = Unknown(skipped);
    EXPECT_NE(std::search(copied.begin(), copied.end(), record.begin(), record.end()), copied.end()) << skipped;
  }
}

TEST_F(KeptRecords, ObjectRecordsWriteSkippedRecordsBackInPlace) {
  CObjectInf* object = Create(Library("Two.ZRO", ObjectFile(u"two", TwoParts())));
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->CreateAlphaFrame(30), S_OK);
  const std::vector<uint8_t> saved = SavedObject(Core(object));
  // Materials, the transform, then the alpha track, which runs to the end.
  const size_t transform = RecordFollowedBy(saved, CTransformCore::kRecordTag, 5);
  const size_t second = RecordEndingAt(saved, CMaterialCore::kRecordTag, transform);
  const size_t first = RecordEndingAt(saved, CMaterialCore::kRecordTag, second);
  const size_t alpha = transform + 8 + U32At(saved, transform + 4);
  const std::vector<uint8_t> original =
      Spliced(saved, 8,
              {{first, Unknown(8)}, {second, Unknown(2)}, {transform, Unknown(42)}, {alpha, Unknown(8)},
               {alpha, Unknown(11)}, {saved.size(), Unknown(99)}});
  std::unique_ptr<CObjectCore> loaded = LoadObject(original);
  EXPECT_EQ(loaded->materialCount(), 2);
  EXPECT_EQ(loaded->Alpha().GetKeys(), Core(object).Alpha().GetKeys());
  EXPECT_EQ(SavedObject(*loaded), original);
}

TEST_F(KeptRecords, ObjectFilesKeepWhatTheReadersSkip) {
  // A material record with skipped records of its own, an effect of a type the engine does not
  // know and an unknown record.
  CMaterialCore material(nullptr);
  material.TakeMeshMaterial(D3DMATERIAL9{{1, 1, 1, 1}, {}, {}, {}, 4}, L"from the file", L"", L"");
  const std::vector<uint8_t> materialRecord = MaterialWithUnknowns(material);
  Bytes materialBytes;
  materialBytes.raw(materialRecord);
  const std::vector<uint8_t> file =
      ObjectFile(u"kept", Triangle(), {materialBytes, TaggedRecord(mirq::kShapeEffectTag, Bytes().i32(99).i32(0)),
                                       Bytes().raw(Unknown(42))});
  CObjectInf* object = Create(Library("Kept.ZRO", file));
  ASSERT_NE(object, nullptr);
  EXPECT_STREQ(Core(object).Material(0)->materialName(), L"from the file");
  // The material's skipped records go into the effect's object record as the file had them.
  const std::vector<uint8_t> record = SavedObject(Core(object));
  EXPECT_NE(std::search(record.begin(), record.end(), materialRecord.begin(), materialRecord.end()), record.end());
  // The object file itself is packed whole, its skipped records with it.
  ASSERT_EQ(getMirq()->SaveEffect(L"packed", 1), S_OK);
  std::ifstream in(dir.path() / "packed.MIRQ", std::ios::binary);
  const std::vector<uint8_t> packed{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(std::search(packed.begin(), packed.end(), file.begin(), file.end()), packed.end());
}

}  // namespace
}  // namespace mirq::test
