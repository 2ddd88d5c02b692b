#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <functional>
#include <string>

#include "gfx/image_codec.h"
#include "library/file_operations.h"
#include "library_fixture.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scene/media_file.h"

namespace mirq::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LibraryFiles : public LibraryTest {
 protected:
  void SetUp() override {
    Make({"effect/Wipes/Curl.MIRQ", "effect/Other/", "media/Pictures/"});
    setenv("XDG_DATA_HOME", (home_.path() / "data").c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }

  std::filesystem::path Trash() const { return home_.path() / "data" / "Trash"; }

  TempDir home_;
  wchar_t path_[MIRQ_MAX_PATH] = {};
};

TEST_F(LibraryFiles, NewFoldersAreNumberedInsideTheirParent) {
  EXPECT_EQ(engine_->AddZrFolder(L"effect\\", path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\新建文件夹");
  EXPECT_EQ(engine_->AddZrFolder(L"effect\\", path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\新建文件夹(1)");
  // A user folder as the catalogue hands it out, without a trailing separator.
  EXPECT_EQ(engine_->AddZrFolder(L"effect\\Wipes", path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\Wipes\\新建文件夹");
  EXPECT_TRUE(Exists("effect/Wipes/新建文件夹"));
  EXPECT_EQ(engine_->AddZrFolder(L"effect\\", nullptr), S_OK);
  EXPECT_TRUE(Exists("effect/新建文件夹(2)"));
}

TEST_F(LibraryFiles, RenameKeepsTheExtensionOfFilesOnly) {
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Wipes\\Curl.MIRQ", L"Roll", false, path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\Wipes\\Roll.MIRQ");
  EXPECT_TRUE(Exists("effect/Wipes/Roll.MIRQ"));
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Wipes", L"Slides", true, path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\Slides");
  EXPECT_TRUE(Exists("effect/Slides/Roll.MIRQ"));
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Slides\\Roll.MIRQ", L"Roll", true, path_), S_OK);
  EXPECT_STREQ(path_, L"effect\\Slides\\Roll");

  Make({"effect/Other/Taken.MIRQ", "effect/Other/Mine.MIRQ"});
  MessageRecorder messages;
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Other\\Mine.MIRQ", L"Taken", false, path_), E_FAIL);
  EXPECT_STREQ(path_, L"effect\\Other\\Mine.MIRQ");
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Other\\Missing.MIRQ", L"New", false, path_), E_FAIL);
  EXPECT_EQ(engine_->RenameZrFile(L"effect\\Slides\\Roll", L"X", false, path_), E_FAIL);  // no extension to keep
  EXPECT_TRUE(Exists("effect/Other/Mine.MIRQ"));
}

TEST_F(LibraryFiles, PasteCopiesWithoutEverOverwriting) {
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Other"), E_FAIL);  // nothing copied yet
  EXPECT_EQ(engine_->GetZrCopyFileType(), FILE_GENERIC);
  EXPECT_EQ(engine_->CopyZrFile(L"effect\\Wipes\\Curl.MIRQ", FILE_EFFECT), S_OK);
  EXPECT_EQ(engine_->GetZrCopyFileType(), FILE_EFFECT);
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Other"), S_OK);
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Other"), S_OK);
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Wipes"), S_OK);
  EXPECT_TRUE(Exists("effect/Other/Curl.MIRQ"));
  EXPECT_TRUE(Exists("effect/Other/Curl(1).MIRQ"));
  EXPECT_TRUE(Exists("effect/Wipes/Curl(1).MIRQ"));
  EXPECT_EQ(std::filesystem::file_size(root_.path() / "effect/Other/Curl(1).MIRQ"), 3u);

  // A folder goes with what it holds, never into itself.
  EXPECT_EQ(engine_->CopyZrFile(L"effect\\Wipes", FILE_EFFECT), S_OK);
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\"), S_OK);
  EXPECT_TRUE(Exists("effect/Wipes(1)/Curl.MIRQ"));
  MessageRecorder messages;
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Wipes"), E_FAIL);
  EXPECT_FALSE(Exists("effect/Wipes/Wipes"));
  for (const auto& [name, size] : Tree(root_.path())) EXPECT_THAT(name, ::testing::Not(HasSubstr("partial")));
}

TEST_F(LibraryFiles, DeleteMovesToTheTrashWithARestorableRecord) {
  EXPECT_EQ(engine_->DeleteZrFile(L"effect\\Wipes\\Curl.MIRQ"), S_OK);
  EXPECT_FALSE(Exists("effect/Wipes/Curl.MIRQ"));
  EXPECT_TRUE(std::filesystem::exists(Trash() / "files" / "Curl.MIRQ"));
  const std::string info = ReadText(Trash() / "info" / "Curl.MIRQ.trashinfo");
  EXPECT_THAT(info, ::testing::StartsWith("[Trash Info]\nPath=" + (root_.path() / "effect/Wipes/Curl.MIRQ").string() +
                                          "\nDeletionDate="));
  std::vector<_EffectFile> list;
  Make({"object/", "material/", "path/", "light/"});
  ASSERT_EQ(engine_->GetCatalogueDataList(list), S_OK);
  EXPECT_TRUE(list[2].Items.empty());  // effect\Wipes

  // A second entry of one name gets a name of its own; folders go whole; names are encoded.
  Make({"effect/Other/Curl.MIRQ", "effect/Other/新 1/x.MIRQ"});
  EXPECT_EQ(engine_->DeleteZrFile(L"effect\\Other\\Curl.MIRQ"), S_OK);
  EXPECT_TRUE(std::filesystem::exists(Trash() / "files" / "Curl.MIRQ.2"));
  EXPECT_EQ(engine_->DeleteZrFile(L"effect\\Other\\新 1"), S_OK);
  EXPECT_TRUE(std::filesystem::exists(Trash() / "files" / "新 1" / "x.MIRQ"));
  EXPECT_THAT(ReadText(Trash() / "info" / "新 1.trashinfo"), HasSubstr("/effect/Other/%E6%96%B0%201\n"));
  MessageRecorder messages;
  EXPECT_EQ(engine_->DeleteZrFile(L"effect\\Other\\Gone.MIRQ"), E_FAIL);
}

// On another file system than the home trash the entry goes to that volume's own trash, and the
// record names it relative to the volume's top.
TEST(LibraryTrash, AnotherFileSystemUsesItsOwnTrash) {
  const std::filesystem::path volume = "/dev/shm";
  struct stat shm {}, tmp {};
  if (stat(volume.c_str(), &shm) != 0 || stat("/tmp", &tmp) != 0 || shm.st_dev == tmp.st_dev)
    GTEST_SKIP() << "no second file system";
  char name[] = "/dev/shm/mirq-library-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::filesystem::path library = name;
  std::filesystem::create_directories(library / "effect" / "Wipes");
  std::ofstream(library / "effect" / "Wipes" / "Curl.MIRQ") << "x";
  const std::filesystem::path trash = volume / (".Trash-" + std::to_string(getuid()));
  const bool trashExisted = std::filesystem::exists(trash);
  if (trashExisted && std::filesystem::exists(trash / "info" / "Curl.MIRQ.trashinfo")) GTEST_SKIP() << "trash in use";
  TempDir home;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  {
    ApplicationFolderScope scope(library.wstring() + L"/");
    EXPECT_EQ(getMirq()->DeleteZrFile(L"effect\\Wipes\\Curl.MIRQ"), S_OK);
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(std::filesystem::exists(library / "effect" / "Wipes" / "Curl.MIRQ"));
  EXPECT_TRUE(std::filesystem::exists(trash / "files" / "Curl.MIRQ"));
  EXPECT_THAT(ReadText(trash / "info" / "Curl.MIRQ.trashinfo"),
              HasSubstr("\nPath=" + library.filename().string() + "/effect/Wipes/Curl.MIRQ\n"));
  std::filesystem::remove_all(library);
  if (trashExisted) {
    std::filesystem::remove(trash / "files" / "Curl.MIRQ");
    std::filesystem::remove(trash / "info" / "Curl.MIRQ.trashinfo");
  } else {
    std::filesystem::remove_all(trash);
  }
}

TEST_F(LibraryFiles, PicturesComeInAsMediaWithAThumbnail) {
  TempDir pictures;
  const std::vector<uint8_t> sea = gfx::EncodePng({8, 4, std::vector<uint8_t>(8 * 4 * 4, 200)});
  const std::filesystem::path picture = pictures.write("sea.png", sea);
  EXPECT_EQ(engine_->LoadMedia(picture.wstring().c_str(), L"media\\Pictures"), S_OK);
  std::wstring stored;
  ASSERT_TRUE(ReadMediaFile(L"media\\Pictures\\sea.ZRI", stored));
  EXPECT_EQ(stored, L"images\\sea.png");
  EXPECT_EQ(std::filesystem::file_size(root_.path() / "images/sea.png"), sea.size());
  void* preview = nullptr;
  int length = 0;
  ASSERT_EQ(engine_->LoadPicture(L"media\\Pictures\\sea.ZRI", &preview, length), S_OK);
  const auto thumbnail = gfx::DecodeImage(preview, static_cast<size_t>(length), nullptr);
  delete[] static_cast<uint8_t*>(preview);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->width, 60);
  EXPECT_EQ(thumbnail->height, 60);

  // A picture of that name in the library stays as it was.
  root_.write("images/sea.png", {9});
  EXPECT_EQ(engine_->LoadMedia(picture.wstring().c_str(), L"media\\Pictures"), S_OK);
  EXPECT_EQ(std::filesystem::file_size(root_.path() / "images/sea.png"), 1u);

  MessageRecorder messages;
  const std::filesystem::path text = pictures.write("notes.txt", {'h', 'i'});
  EXPECT_EQ(engine_->LoadMedia(text.wstring().c_str(), L"media\\Pictures"), E_FAIL);
  EXPECT_FALSE(Exists("media/Pictures/notes.ZRI"));
  EXPECT_FALSE(Exists("images/notes.txt"));
  EXPECT_THAT(messages.messages(), ::testing::ElementsAre(L"ZREffectEditor|导入失败"));
}

// A stale hidden copy left by a paste that was killed goes with the next paste into its folder.
TEST_F(LibraryFiles, PasteRemovesWhatAKilledPasteLeft) {
  Make({"effect/Other/.Wipes.partial.Ab12Cd/Curl.MIRQ", "effect/Other/.Curl(1).MIRQ.partial"});
  ASSERT_EQ(engine_->CopyZrFile(L"effect\\Wipes", FILE_EFFECT), S_OK);
  EXPECT_EQ(engine_->PasteZrFile(L"effect\\Other"), S_OK);
  EXPECT_TRUE(Exists("effect/Other/Wipes/Curl.MIRQ"));
  EXPECT_EQ(Tree(root_.path() / "effect/Other"), (std::map<std::string, long>{{"Wipes", -1}, {"Wipes/Curl.MIRQ", 3}}));
}

// A picture and its media file are written only where the library root really holds them,
// every link resolved as they are written.
TEST_F(LibraryFiles, ImportedPicturesStayInTheLibrary) {
  TempDir outside, pictures;
  const std::filesystem::path picture =
      pictures.write("sea.png", gfx::EncodePng({4, 4, std::vector<uint8_t>(4 * 4 * 4, 90)}));
  const struct {
    const char* what;
    std::filesystem::path link, to;
  } cases[] = {
      {"images leads out", root_.path() / "images", outside.path()},
      {"the media file leads out", root_.path() / "media/Pictures/sea.ZRI", outside.path() / "victim.ZRI"},
  };
  outside.write("victim.ZRI", {5});
  for (const auto& c : cases) {
    std::filesystem::create_symlink(c.to, c.link);
    const auto inside = Tree(root_.path());
    const auto beyond = Tree(outside.path());
    MessageRecorder messages;
    EXPECT_EQ(engine_->LoadMedia(picture.wstring().c_str(), L"media\\Pictures"), E_FAIL) << c.what;
    EXPECT_EQ(Tree(root_.path()), inside) << c.what;
    EXPECT_EQ(Tree(outside.path()), beyond) << c.what;
    EXPECT_THAT(messages.messages(), Contains(HasSubstr(L"leads out of the library"))) << c.what;
    std::filesystem::remove(c.link);
  }
}

// Names that show as other text in a listing, reordered or on two lines, are refused like
// control characters, and the message shows the character by its code.
TEST_F(LibraryFiles, NamesThatShowAsAnotherNameAreRefused) {
  const wchar_t refused[] = {0x202E, 0x202A, 0x202B, 0x202C, 0x202D, 0x2066, 0x2067, 0x2068,
                             0x2069, 0x200E, 0x200F, 0x061C, 0x2028, 0x2029, 0x0085, 0x009B};
  for (wchar_t c : refused) {
    wchar_t code[8];
    std::swprintf(code, 8, L"U+%04X", static_cast<unsigned>(c));
    MessageRecorder messages;
    const std::wstring name = std::wstring(L"Curl") + c + L"gpj.exe";
    EXPECT_EQ(engine_->RenameZrFile(L"effect\\Wipes\\Curl.MIRQ", name.c_str(), false, path_), E_FAIL) << code;
    EXPECT_TRUE(Exists("effect/Wipes/Curl.MIRQ")) << code;
    ASSERT_EQ(messages.messages().size(), 1u) << code;
    EXPECT_THAT(messages.messages()[0], HasSubstr(code));
    EXPECT_EQ(messages.messages()[0].find(c), std::wstring::npos) << code;  // shown by its code only
  }
  TempDir pictures;
  const std::filesystem::path picture = pictures.write("sea\u202Egnp.png", gfx::EncodePng({2, 2, std::vector<uint8_t>(16, 9)}));
  MessageRecorder messages;
  EXPECT_EQ(engine_->LoadMedia(FromFsPath(picture).c_str(), L"media\\Pictures"), E_FAIL);
  EXPECT_THAT(messages.messages(), Contains(HasSubstr(L"U+202E")));
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "images"));
}

// Every refusal says why in the terms of the library.
TEST_F(LibraryFiles, RefusalsSayWhy) {
  Make({"effect/Other/Taken.MIRQ", "effect/Other/Mine.MIRQ", "effect/Other/Plain", "DefaultFileList.xml"});
  const std::wstring longName(300, L'n');
  const std::wstring longPath = L"effect\\" + std::wstring(5000, L'p');
  struct Case {
    std::function<long(CMirqInf&, wchar_t*)> call;
    std::wstring reason;
  };
  const Case cases[] = {
      {[](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Other\\Mine.MIRQ", L"Taken", false, p); },
       L"'Taken.MIRQ' already exists in effect\\Other"},
      {[](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Wipes", L"Other", true, p); },
       L"'Other' already exists in effect"},
      {[&](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Other\\Mine.MIRQ", longName.c_str(), false, p); },
       L"the new path is 318 characters long; a library path holds 259"},
      {[](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect", L"Effects", true, p); },
       L"'effect' is a top folder of the library, which is not renamed"},
      {[](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"DefaultFileList.xml", L"List", false, p); },
       L"'DefaultFileList.xml' lies beside the library folders, not in one; only what they hold is renamed"},
      {[](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Other\\Plain", L"Other", false, p); },
       L"'Plain' has no extension for the new name to keep"},
      {[&](CMirqInf& e, wchar_t*) { return e.DeleteZrFile(longPath.c_str()); },
       L"the path is longer than the 259 characters a library path holds"},
      {[](CMirqInf& e, wchar_t*) { return e.CopyZrFile(L"effect\\", FILE_EFFECT) | e.PasteZrFile(L"effect\\Other"); },
       L"'effect' is a top folder of the library, which is not copied"},
      {[](CMirqInf& e, wchar_t*) { return e.CopyZrFile(L".", FILE_EFFECT) | e.PasteZrFile(L"effect\\Other"); },
       L"the library root is not copied"},
      {[](CMirqInf& e, wchar_t*) { return e.CopyZrFile(L"DefaultFileList.xml", FILE_EFFECT) | e.PasteZrFile(L"effect\\Other"); },
       L"'DefaultFileList.xml' lies beside the library folders, not in one; only what they hold is copied"},
      {[](CMirqInf&, wchar_t*) { return mirq::LibraryFiles().Paste(L"effect\\Other"); }, L"nothing has been copied"},
      {[](CMirqInf& e, wchar_t*) { return e.LoadMedia(L"sea.png", L"media\\Pictures"); },
       L"'sea.png' is not the full path of a picture"},
  };
  for (const Case& c : cases) {
    const auto before = Tree(root_.path());
    MessageRecorder messages;
    EXPECT_EQ(c.call(*engine_, path_), E_FAIL) << WideToUtf8(c.reason);
    EXPECT_EQ(messages.messages(), std::vector<std::wstring>{L"library|" + c.reason});
    EXPECT_EQ(Tree(root_.path()), before) << WideToUtf8(c.reason);
  }
}

// Every path and name from the host stays in the library: each of these is refused and
// nothing changes, inside the root or out of it.
TEST_F(LibraryFiles, PathsAndNamesThatLeaveTheLibraryAreRefused) {
  TempDir outside;
  outside.write("victim.MIRQ", {7});
  std::filesystem::create_directory_symlink(outside.path(), root_.path() / "effect" / "Link");
  const std::wstring out = outside.path().wstring();
  struct Case {
    const char* what;
    std::function<long(CMirqInf&, wchar_t*)> call;
  };
  const Case cases[] = {
      {"folder parent climbs", [](CMirqInf& e, wchar_t* p) { return e.AddZrFolder(L"effect\\..\\..\\", p); }},
      {"folder parent absolute", [&](CMirqInf& e, wchar_t* p) { return e.AddZrFolder(out.c_str(), p); }},
      {"folder parent through a link", [](CMirqInf& e, wchar_t* p) { return e.AddZrFolder(L"effect\\Link", p); }},
      {"rename with a separator", [](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Wipes\\Curl.MIRQ", L"../../x", false, p); }},
      {"rename to dots", [](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Wipes", L"..", true, p); }},
      {"rename to nothing", [](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Wipes\\Curl.MIRQ", L"", false, p); }},
      {"rename with a control character", [](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Wipes\\Curl.MIRQ", L"a\x1b[2J", false, p); }},
      {"rename a file outside", [](CMirqInf& e, wchar_t* p) { return e.RenameZrFile(L"effect\\Link\\victim.MIRQ", L"x", false, p); }},
      {"delete climbs", [](CMirqInf& e, wchar_t*) { return e.DeleteZrFile(L"effect\\..\\..\\victim.MIRQ"); }},
      {"delete absolute", [&](CMirqInf& e, wchar_t*) { return e.DeleteZrFile((out + L"/victim.MIRQ").c_str()); }},
      {"delete through a link", [](CMirqInf& e, wchar_t*) { return e.DeleteZrFile(L"effect\\Link\\victim.MIRQ"); }},
      {"delete the root", [](CMirqInf& e, wchar_t*) { return e.DeleteZrFile(L""); }},
      {"copy from outside", [&](CMirqInf& e, wchar_t*) {
         e.CopyZrFile((out + L"/victim.MIRQ").c_str(), FILE_EFFECT);
         return e.PasteZrFile(L"effect\\Other");
       }},
      {"paste outside", [](CMirqInf& e, wchar_t*) {
         e.CopyZrFile(L"effect\\Wipes\\Curl.MIRQ", FILE_EFFECT);
         return e.PasteZrFile(L"effect\\Link");
       }},
      {"media into a folder outside", [&](CMirqInf& e, wchar_t*) {
         return e.LoadMedia((out + L"/victim.MIRQ").c_str(), L"..\\..");
       }},
  };
  for (const Case& c : cases) {
    const auto inside = Tree(root_.path());
    const auto beyond = Tree(outside.path());
    MessageRecorder messages;
    EXPECT_EQ(c.call(*engine_, path_), E_FAIL) << c.what;
    EXPECT_EQ(Tree(root_.path()), inside) << c.what;
    EXPECT_EQ(Tree(outside.path()), beyond) << c.what;
    EXPECT_FALSE(messages.messages().empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(Trash() / "files")) << c.what;
  }
}

}  // namespace
}  // namespace mirq::test
