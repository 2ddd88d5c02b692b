#include "view_options.h"

#include <CLI/CLI.hpp>

#include <memory>

#include "channel_fit.h"

namespace mirq_tool {

std::function<void()> DeclareWindowOptions(CLI::App& command, WindowOptions& options) {
  auto channels = std::make_shared<std::vector<std::string>>();
  command
      .add_option("--channel", *channels,
                  "show PICTURE on live channel N's video materials (N 1..10) instead of its signal picture; "
                  "may be given once per channel")
      ->type_name("N=PICTURE")
      ->allow_extra_args(false)
      ->check(CLI::Validator(
          [](std::string& text) {
            ChannelPicture channel;
            return ParseChannel(text, channel);
          },
          ""));
  command.add_option("--channel-fit", options.fit, kChannelFitHelp)
      ->type_name("FIT")
      ->transform(CLI::CheckedTransformer(ChannelFitNames(), CLI::ignore_case));
  command.add_option("--measure", options.measure, "draw N frames as fast as possible, print their mean time and close")
      ->type_name("N")
      ->check(CLI::Range(1, 100000));
  return [&options, channels] {
    options.channels.clear();
    for (const std::string& text : *channels) ParseChannel(text, options.channels.emplace_back());
  };
}

}  // namespace mirq_tool
