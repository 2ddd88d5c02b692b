// mirq gallery writes one page of the whole library; a real browser shows every preview.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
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

TEST(Gallery, OnePageShowsEveryFileOfTheLibraryByItsPreview) {
  TempDir dir;
  const auto page = dir.path() / "library.html";
  const ToolRun run = RunTool(dir, "gallery " + Quoted(DefaultLibrary()) + " -o " + Quoted(page));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string html = Slurp(page);
  for (const char* category : {"effect", "object", "material", "path", "light", "media"})
    EXPECT_THAT(html, HasSubstr(std::string("<h2>") + category + "</h2>"));
  EXPECT_THAT(html, HasSubstr("<b>FlyIn</b><small>effect</small>"));
  EXPECT_THAT(html, HasSubstr("data:image/gif;base64,"));  // effects animate
  EXPECT_THAT(html, HasSubstr("<b>Sunset</b><small>media</small>"));
  const int pictures = Count(html, "<img ");
  EXPECT_GT(pictures, 15);

  // The page as a browser loads it: every preview decodes.
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) GTEST_SKIP() << "no chromium to look at the page";
  const std::string browser = "chromium --headless --no-sandbox --disable-gpu --user-data-dir=" +
                              Quoted(dir.path() / "profile") + " ";
  const auto dom = dir.path() / "dom.html";
  ASSERT_EQ(std::system((browser + "--dump-dom " + Quoted("file://" + page.string()) + " >" + Quoted(dom) +
                         " 2>/dev/null").c_str()),
            0);
  std::smatch decoded;
  const std::string loaded = Slurp(dom);
  ASSERT_TRUE(std::regex_search(loaded, decoded, std::regex("<pre id=\"decoded\">([^<]*)</pre>")));
  std::istringstream sizes(decoded[1].str());
  int shown = 0;
  for (std::string size; sizes >> size; ++shown) EXPECT_NE(size.rfind("0×", 0), 0u) << "a preview did not decode";
  EXPECT_EQ(shown, pictures);
  const auto shot = dir.path() / "shot.png";
  std::system((browser + "--window-size=1000,800 --screenshot=" + Quoted(shot) + " " +
               Quoted("file://" + page.string()) + " >/dev/null 2>&1").c_str());
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
}  // namespace mirq::test
