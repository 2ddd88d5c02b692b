#include "edit_channels.h"

#include <mirq/mirq.h>

#include <utility>

namespace mirq_tool {

std::string EditChannels::Give(int channel, const std::filesystem::path& file) {
  std::array<std::string, kChannels> given = files_;
  given[static_cast<size_t>(channel - 1)] = file.string();
  std::vector<std::string> named;
  for (size_t n = 0; n < given.size(); ++n)
    if (!given[n].empty()) named.push_back(std::to_string(n + 1) + "=" + given[n]);
  auto feeds = std::make_unique<ChannelFeeds>();
  if (std::string error = feeds->Open(named, static_cast<int>(engine_->GetHeight())); !error.empty()) return error;
  feeds_ = std::move(feeds);
  files_ = std::move(given);
  fed_ = 0;
  return {};
}

void EditChannels::ShowAgain() {
  ShowChannelPictures(engine_, pictures_, fit_);
  fed_ = 0;
}

std::string EditChannels::Feed() {
  if (!feeds_) return {};
  std::string error = feeds_->Feed(*engine_, fed_++);
  if (error == failed_) return {};
  failed_ = error;
  return error;
}

}  // namespace mirq_tool
