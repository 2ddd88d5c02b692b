#include "platform/paths.h"

#include <gtest/gtest.h>

#include "mirq/MirqPlatform.h"
#include "mirq/MirqTypes.h"

namespace mirq {
namespace {

TEST(Paths, AbsoluteWhenRootedOrNamingADrive) {
  EXPECT_TRUE(IsAbsoluteLibraryPath(L"/tmp/a.MIRQ"));
  EXPECT_TRUE(IsAbsoluteLibraryPath(L"C:\\effects\\a.MIRQ"));
  EXPECT_FALSE(IsAbsoluteLibraryPath(L"effect\\Wipes\\Curl.MIRQ"));
  EXPECT_FALSE(IsAbsoluteLibraryPath(L""));
}

TEST(Paths, RelativePathsResolveAgainstTheApplicationFolder) {
  std::wstring saved = ApplicationFolder();
  ASSERT_EQ(MirqSetApplicationFolder(L"/opt/lib"), S_OK);
  EXPECT_EQ(ApplicationFolder(), L"/opt/lib/");
  EXPECT_EQ(ResolveLibraryPath(L"effect\\a.MIRQ"), L"/opt/lib/effect\\a.MIRQ");
  EXPECT_EQ(ToFsPath(ResolveLibraryPath(L"effect\\a.MIRQ")).string(), "/opt/lib/effect/a.MIRQ");
  EXPECT_EQ(ResolveLibraryPath(L"/x/y"), L"/x/y");
  EXPECT_EQ(MirqSetApplicationFolder(nullptr), E_FAIL);
  EXPECT_EQ(MirqSetApplicationFolder(std::wstring(300, L'a').c_str()), E_FAIL);
  EXPECT_EQ(ApplicationFolder(), L"/opt/lib/");
  SetApplicationFolder(saved);
}

TEST(Paths, NamesAndStemsAcceptBothSeparators) {
  EXPECT_EQ(FileNameOf(L"object\\Basic\\box.ZRO"), L"box.ZRO");
  EXPECT_EQ(FileNameOf(L"object/Basic/box.ZRO"), L"box.ZRO");
  EXPECT_EQ(FileStemOf(L"effect\\Wipes\\a.b.MIRQ"), L"a.b");
  EXPECT_EQ(FileStemOf(L"plain"), L"plain");
  EXPECT_EQ(ToBackslashes(L"effect/Wipes/Curl.MIRQ"), L"effect\\Wipes\\Curl.MIRQ");
}

TEST(Paths, PathsFromFileContentStayInTheLibrary) {
  const struct {
    const wchar_t* stored;
    const wchar_t* kept;
  } cases[] = {
      {L"images\\a.bmp", L"images\\a.bmp"},
      {L"object\\Basic\\box.ZRO", L"object\\Basic\\box.ZRO"},
      {L"a.png", L"a.png"},
      {L"..\\outside\\Evil.ZRO", L"Evil.ZRO"},
      {L"object\\..\\..\\Evil.ZRO", L"Evil.ZRO"},
      {L"../images/sky/a.png", L"images\\sky\\a.png"},
      {L"/etc/passwd", L"passwd"},
      {L"\\etc\\passwd", L"passwd"},
      {L"x:\\images\\a.bmp", L"images\\a.bmp"},
      {L"lib:\\b.png", L"b.png"},
      {L"\\\\server\\share\\images\\a.bmp", L"images\\a.bmp"},
      {L"/home/u/library/images/a.bmp", L"images\\a.bmp"},
      {L"C:\\Lib\\Images\\Fire\\f1.bmp", L"images\\Fire\\f1.bmp"},
      {L"D:/Media/object/Basic/box.ZRO", L"object\\Basic\\box.ZRO"},
      {L"/srv/images/../x/y.png", L"y.png"},
      {L"/images/", L"images"},
      {L"..", L""},
      {L"images\\..", L""},
      // Dots inside a name or a longer run of them climb nowhere.
      {L"images\\a..b.png", L"images\\a..b.png"},
      {L"images\\...\\a.png", L"images\\...\\a.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(LibraryPathFromContent(c.stored), c.kept) << c.stored;

  wchar_t field[MIRQ_MAX_PATH] = L"/etc/images/a.bmp";
  KeepInLibrary(field, MIRQ_MAX_PATH);
  EXPECT_STREQ(field, L"images\\a.bmp");
}

}  // namespace
}  // namespace mirq
