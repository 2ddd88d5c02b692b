#include "platform/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mirq/MirqPlatform.h"

namespace mirq {
namespace {

void Record(const wchar_t* text, const wchar_t* caption, void* user) {
  static_cast<std::vector<std::wstring>*>(user)->push_back(std::wstring(caption) + L"|" + text);
}

TEST(Messages, GoToTheInstalledHandlerUntilItIsRemoved) {
  std::vector<std::wstring> seen;
  MirqSetMessageHandler(Record, &seen);
  ShowMessage(L"Save err", L"ZREffectEditor");
  ShowMessage(nullptr, nullptr);
  MirqSetMessageHandler(nullptr, nullptr);
  testing::internal::CaptureStderr();
  ShowMessage(L"not zrl file", L"");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"ZREffectEditor|Save err", L"|"}));
  EXPECT_EQ(err, ": not zrl file\n");
}

}  // namespace
}  // namespace mirq
