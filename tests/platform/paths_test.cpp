#include "platform/paths.h"

#include <gtest/gtest.h>

#include "mirq/MirqPlatform.h"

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

}  // namespace
}  // namespace mirq
