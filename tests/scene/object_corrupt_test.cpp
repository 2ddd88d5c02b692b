// Object files that lie about their contents: every reader stops within the file and makes
// no object.
#include <limits>

#include "object_fixture.h"

namespace mirq::test {
namespace {

using ObjectCorrupt = ObjectTest;

// A mesh body whose single part says what the test wants, followed by nothing else.
std::vector<uint8_t> OnePart(bool skinned, const std::function<void(Bytes&)>& afterTexture) {
  Bytes content;
  content.i32(skinned ? 1 : 0).u16string(u"mesh").i32(1).u16string(u"material");
  AppendRaw(content, D3DMATERIAL9{});
  content.u16string(u"");
  afterTexture(content);
  Bytes file = ObjectHeader(u"corrupt");
  file.raw(TaggedRecord(4, content).data());
  return file.data();
}

TEST_F(ObjectCorrupt, CountsAndLengthsBeyondTheFileMakeNoObject) {
  const std::u16string longName(300, u'x');
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"vertex count beyond the file", OnePart(false, [](Bytes& b) { b.i32(0x7FFFFFFF); })},
      {"negative vertex count", OnePart(false, [](Bytes& b) { b.i32(-3); })},
      {"skinned vertex count beyond the file", OnePart(true, [](Bytes& b) { b.i32(1 << 26); })},
      {"frames x bones overflowing", OnePart(true, [](Bytes& b) { b.i32(0).i32(0x40000000).i32(0x40000000); })},
      {"frames x bones beyond the file", OnePart(true, [](Bytes& b) { b.i32(0).i32(101).i32(60); })},
      {"negative bone count", OnePart(true, [](Bytes& b) { b.i32(0).i32(1).i32(-1); })},
      {"part count beyond the file",
       (ObjectHeader(u"c").raw(TaggedRecord(4, Bytes().i32(0).u16string(u"m").i32(0x10000000)).data()).data())},
      {"skinned flag neither 0 nor 1", (ObjectHeader(u"c").raw(TaggedRecord(4, Bytes().i32(7).u16string(u"m").i32(0)).data()).data())},
      {"mesh name longer than its field",
       (ObjectHeader(u"c").raw(TaggedRecord(4, Bytes().i32(0).u16string(longName).i32(0)).data()).data())},
      {"stored name longer than its field", ObjectFile(longName, Triangle())},
      {"negative material count", (ObjectHeader(u"c", -1).raw(MeshBody(Triangle()).data())).data()},
      {"unknown record running past the end", (ObjectHeader(u"c").i32(99).u32(1000).i32(0)).data()},
      {"mesh body longer than the file", (ObjectHeader(u"c").i32(4).u32(1 << 20).i32(0)).data()},
      {"parts longer than their body", (ObjectHeader(u"c").raw(TaggedRecord(4, Bytes().i32(0).u16string(u"m").i32(1)).data())).data()},
      {"preview longer than the file", Bytes().i32(FILE_OBJECT).u16string(u"ZRO_FILE_01").i32(1 << 30).data()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Create(Library("Bad.ZRO", c.bytes)), nullptr) << c.what;
    EXPECT_EQ(Cache().size(), 0u) << c.what;
  }
  EXPECT_EQ(effect->GetNumObject(), 0);
}

TEST_F(ObjectCorrupt, BonelessFramesWithoutEndMakeNoObject) {
  // One skinned part of one vertex (68 zero bytes) and 0x7fffffff frames of no bones.
  const std::vector<uint8_t> bytes =
      Bytes()
          .hex("020000000b0000005a0052004f005f00460049004c0045005f003000310000000000060000007b0042004f004e0045007d00"
               "0200000001000000040000006800000001000000010000006d00010000000100000070000000")
          .raw(std::vector<uint8_t>(68, 0))
          .hex("0000000000000000ffffff7f00000000")
          .data();
  EXPECT_EQ(Create(Library("Boneless.ZRO", bytes)), nullptr);
  EXPECT_EQ(Cache().size(), 0u);

  // The bound holds for the mesh, not per part: many parts cannot add up to what one may not.
  PartSpec part;
  part.skinned = {Skinned(0, 0, 0), Skinned(1, 0, 0), Skinned(0, 1, 0)};
  part.frames.resize(40000);
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  EXPECT_NE(Create(Library("OnePart.ZRO", ObjectFile(u"one", mesh))), nullptr);
  mesh.parts = {part, part};
  EXPECT_EQ(Create(Library("TwoParts.ZRO", ObjectFile(u"two", mesh))), nullptr);
}

TEST_F(ObjectCorrupt, NonFiniteVertexDataMakesNoObject) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto plain = [](MeshVertex v) {
    MeshSpec mesh;
    PartSpec part;
    part.plain = {Plain(0, 0, 0), Plain(1, 0, 0), v};
    mesh.parts = {part};
    return ObjectFile(u"p", mesh);
  };
  auto skinned = [](SkinVertex v, BoneKey key) {
    MeshSpec mesh;
    mesh.skinned = true;
    PartSpec part;
    part.skinned = {Skinned(0, 0, 0), Skinned(1, 0, 0), v};
    part.frames = {{key}};
    mesh.parts = {part};
    return ObjectFile(u"s", mesh);
  };
  SkinVertex nanWeight = Skinned(0, 1, 0, {{0.0f, nan}});
  SkinVertex nanIndex = Skinned(0, 1, 0, {{nan, 1.0f}});
  BoneKey infMatrix = Translation(0, 0, 0, 0);
  infMatrix.matrix._42 = -inf;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"NaN position", plain(Plain(0, nan, 0))},
      {"infinite position", plain(Plain(inf, 0, 0))},
      {"NaN normal", plain({0, 1, 0, nan, 0, 1, 0, 0})},
      {"infinite texture coordinate", plain({0, 1, 0, 0, 0, 1, 0, -inf})},
      {"NaN skinned position", skinned(Skinned(nan, 1, 0), Translation(0, 0, 0, 0))},
      {"NaN bone weight", skinned(nanWeight, Translation(0, 0, 0, 0))},
      {"NaN bone index", skinned(nanIndex, Translation(0, 0, 0, 0))},
      {"infinite bone matrix", skinned(Skinned(0, 1, 0), infMatrix)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Create(Library("NonFinite.ZRO", c.bytes)), nullptr) << c.what;
    EXPECT_EQ(Cache().size(), 0u) << c.what;
  }
  // The same files with finite values load.
  EXPECT_NE(Create(Library("Finite.ZRO", plain(Plain(0, 1, 0)))), nullptr);
  EXPECT_NE(Create(Library("FiniteSkin.ZRO", skinned(Skinned(0, 1, 0, {{0.0f, 1.0f}}), Translation(0, 0, 0, 0)))), nullptr);
}

TEST_F(ObjectCorrupt, UnknownRecordsAreSkippedByBothReaders) {
  Bytes unknown = TaggedRecord(42, Bytes().i32(1).i32(2).i32(3));
  // A shape-effect record of a filter type: no object takes it.
  Bytes shapeEffect = TaggedRecord(8, Bytes().i32(9).i32(0));
  std::vector<uint8_t> bytes = ObjectFile(u"u", Triangle(), {unknown, shapeEffect});
  bytes.insert(bytes.end(), unknown.data().begin(), unknown.data().end());
  CObjectInf* object = Create(Library("U.ZRO", bytes));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetNumMaterial(), 1);
}

TEST_F(ObjectCorrupt, EveryCutOffFileFailsOrStopsAtARecordBoundary) {
  PartSpec part;
  part.skinned = {Skinned(0, 0, 0, {{0.0f, 1.0f}}), Skinned(1, 0, 0), Skinned(0, 1, 0)};
  part.frames = {{Translation(0, 0, 1, 0)}, {Translation(0, 0, 2, 0)}};
  MeshSpec mesh;
  mesh.skinned = true;
  mesh.parts = {part};
  std::vector<uint8_t> whole = ObjectFile(u"cut", mesh, {TaggedRecord(42, Bytes().i32(5))});
  size_t headerEnd = ObjectHeader(u"cut").size();
  for (size_t size = 0; size < whole.size(); ++size) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    CObjectInf* object = Create(Library("Cut.ZRO", cut));
    // Only files that end between records (or within the next tag) make an object: one
    // without parts. The unknown record takes 12 bytes.
    bool boundary = (size >= headerEnd && size < headerEnd + 4) || (size >= headerEnd + 12 && size < headerEnd + 16);
    EXPECT_EQ(object != nullptr, boundary) << size;
    if (object) {
      EXPECT_EQ(object->GetNumMaterial(), 0) << size;
    }
    effect->ShutdownObject();
    Effect().Attach(&EngineCore(), nullptr);
  }
  EXPECT_EQ(Cache().size(), 0u);
}

}  // namespace
}  // namespace mirq::test
