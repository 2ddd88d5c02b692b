// mirq gallery writes one page of the whole library; a real browser shows every preview.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "tool_run.h"

namespace mirq::test {
namespace {

using ::testing::HasSubstr;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool HaveChromium() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

std::string Browser(const TempDir& dir) {
  return "chromium --headless --no-sandbox --disable-gpu --user-data-dir=" + Quoted(dir.path() / "profile") + " ";
}

// The page's document after a browser has loaded it and run its script.
std::string LoadedPage(const TempDir& dir, const std::string& address) {
  const auto dom = dir.path() / "dom.html";
  const std::string command = Browser(dir) + "--dump-dom " + Quoted(address) + " >" + Quoted(dom) + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return Slurp(dom);
}

std::filesystem::path WriteGallery(const TempDir& dir) {
  const auto page = dir.path() / "library.html";
  const ToolRun run = RunTool(dir, "gallery " + Quoted(DefaultLibrary()) + " -o " + Quoted(page));
  EXPECT_EQ(run.status, 0) << run.err;
  return page;
}

TEST(Gallery, OnePageShowsEveryFileOfTheLibraryByItsPreview) {
  TempDir dir;
  const auto page = WriteGallery(dir);
  const std::string html = Slurp(page);
  for (const char* category : {"effect", "object", "material", "path", "light", "media"})
    EXPECT_THAT(html, HasSubstr(std::string("<h2>") + category + "</h2>"));
  EXPECT_THAT(html, HasSubstr("<title>" + DefaultLibrary().filename().string() + "</title>"));
  EXPECT_THAT(html, HasSubstr("<b>FlyIn</b><small>effect</small><small>Fly</small><small>A picture flies in"));
  EXPECT_THAT(html, HasSubstr("data:image/gif;base64,"));  // effects animate
  EXPECT_THAT(html, HasSubstr("<b>Sunset</b><small>media</small>"));
  const int pictures = Count(html, "<img ");
  EXPECT_GT(pictures, 15);

  // The page as a browser loads it: every preview decodes.
  if (!HaveChromium()) GTEST_SKIP() << "no chromium to look at the page";
  std::smatch decoded;
  const std::string loaded = LoadedPage(dir, "file://" + page.string());
  ASSERT_TRUE(std::regex_search(loaded, decoded, std::regex("<pre id=\"decoded\">([^<]*)</pre>")));
  std::istringstream sizes(decoded[1].str());
  int shown = 0;
  for (std::string size; sizes >> size; ++shown) EXPECT_NE(size.rfind("0×", 0), 0u) << "a preview did not decode";
  EXPECT_EQ(shown, pictures);
  const auto shot = dir.path() / "shot.png";
  std::system((Browser(dir) + "--window-size=1000,800 --screenshot=" + Quoted(shot) + " " +
               Quoted("file://" + page.string()) + " >/dev/null 2>&1").c_str());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

// Searching "wipe" finds every wipe by its name, category or description, and hides the rest
// with the headings left empty.
TEST(Gallery, TheSearchFindsCategoriesAndDescriptionsAndHidesEmptyHeadings) {
  if (!HaveChromium()) GTEST_SKIP() << "no chromium to look at the page";
  TempDir dir;
  const std::string loaded = LoadedPage(dir, "file://" + WriteGallery(dir).string() + "#search=wipe");
  std::set<std::string> shown, hidden;
  const std::regex figure("<figure data-name=\"([^\"]+)\"([^>]*)>");
  for (auto it = std::sregex_iterator(loaded.begin(), loaded.end(), figure); it != std::sregex_iterator(); ++it)
    ((*it)[2].str().find("hidden") == std::string::npos ? shown : hidden).insert((*it)[1].str());
  EXPECT_EQ(shown, (std::set<std::string>{"WipeRight", "WipeUp", "IrisOpen", "ClockWipe", "DiamondWipe", "BlindsWipe",
                                          "BurnAway"}));
  EXPECT_TRUE(hidden.count("FlyIn"));
  EXPECT_TRUE(hidden.count("Sunset"));
  // Only the effect category keeps its heading.
  EXPECT_EQ(Count(loaded, "<section class=\"hidden\">"), 5) << loaded.substr(0, 2000);
  EXPECT_EQ(Count(loaded, "<section class=\"\">") + Count(loaded, "<section>"), 1);
}

}  // namespace
}  // namespace mirq::test
