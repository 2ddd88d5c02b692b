// No exception crosses the exported interface: a member that meets one shows it, naming the
// member, returns its failure value and leaves the engine usable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/frame_members.h"
#include "mirq/mirq.h"
#include "support/test_support.h"

namespace mirq {
namespace toy {

struct BrokenCore {
  CFrameCore<float>& track() { throw std::bad_alloc(); }
};

class CBrokenInf {
 public:
  explicit CBrokenInf(BrokenCore* core) : core_(core) {}
  MIRQ_FRAME_FAMILY(Level, float);

 private:
  BrokenCore* core_;
};

MIRQ_DEFINE_FRAME_FAMILY(CBrokenInf, Level, float, EditMark::kEdits, core_->track())

}  // namespace toy

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A host handler that fails on the first message it is given and records the rest.
struct FailingHandler {
  static void Receive(const wchar_t* text, const wchar_t* caption, void* user) {
    auto* self = static_cast<FailingHandler*>(user);
    if (!self->failed) {
      self->failed = true;
      throw std::runtime_error("host handler failed");
    }
    self->messages.push_back(std::wstring(caption) + L"|" + text);
  }
  FailingHandler() { MirqSetMessageHandler(Receive, this); }
  ~FailingHandler() { MirqSetMessageHandler(nullptr, nullptr); }
  bool failed = false;
  std::vector<std::wstring> messages;
};

TEST(ApiGuard, AnExceptionInAMemberBecomesItsFailureValueAndAMessage) {
  test::MessageRecorder messages;
  toy::BrokenCore core;
  toy::CBrokenInf inf(&core);
  std::vector<int> frames;
  float value = 0;
  EXPECT_EQ(inf.CreateLevelFrame(50), E_FAIL);
  EXPECT_EQ(inf.IsCopyLevelFrame(), 0);
  EXPECT_EQ(inf.CheckUpLevelFrame(frames), E_FAIL);
  EXPECT_EQ(inf.GetLevel(value, 0), E_FAIL);
  ASSERT_EQ(messages.messages().size(), 4u);
  EXPECT_EQ(messages.messages()[0], L"mirq::toy::CBrokenInf::CreateLevelFrame|std::bad_alloc");
}

TEST(ApiGuard, AThrowingHostHandlerDoesNotEndTheHost) {
  test::TempDir dir;
  test::ApplicationFolderScope folder(dir.wide());
  CMirqInf* engine = getMirq();
  ASSERT_NE(engine, nullptr);
  const int effects = engine->GetEffectNums();
  FailingHandler handler;
  EXPECT_EQ(engine->LoadEffect(L"missing.MIRQ"), E_FAIL);
  EXPECT_TRUE(handler.failed);
  EXPECT_THAT(handler.messages, ElementsAre(L"CMirqInf::LoadEffect|host handler failed"));
  EXPECT_EQ(engine->GetEffectNums(), effects);
}

// Every member defined in src/api is a function-try-block, so a new member cannot forget it.
TEST(ApiGuard, EveryExportedMemberCatchesAtTheBoundary) {
  static const std::regex definition(
      R"(^[A-Za-z_][\w:<>\*& ]*?[\s\*&](C\w+Inf)::(~?\w+)\s*\(([^()]|\([^()]*\))*\)\s*(const\s*)?(try\s*)?\{)",
      std::regex::ECMAScript | std::regex::multiline);
  std::vector<std::string> unguarded;
  int members = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MIRQ_SOURCE_DIR) / "src" / "api")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) {
      const std::string cls = (*it)[1], member = (*it)[2];
      if (member == cls || member[0] == '~') continue;  // a constructor or destructor makes no call into the engine
      ++members;
      if (!(*it)[5].matched) unguarded.push_back(entry.path().filename().string() + ": " + cls + "::" + member);
    }
  }
  EXPECT_GT(members, 100);  // the pattern still finds the members
  EXPECT_THAT(unguarded, IsEmpty());
}

}  // namespace
}  // namespace mirq
