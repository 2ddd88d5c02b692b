// The arguments of mirq view.
#include <CLI/CLI.hpp>

#include <memory>

#include "channel_fit.h"
#include "command.h"
#include "view.h"

namespace mirq_tool {
namespace {

CLI::Validator ChannelArgument() {
  return CLI::Validator(
      [](std::string& text) {
        ChannelPicture channel;
        return ParseChannel(text, channel);
      },
      "");
}

}  // namespace

CommandRun DeclareView(CLI::App& command) {
  auto o = std::make_shared<ViewOptions>();
  auto channels = std::make_shared<std::vector<std::string>>();
  command.add_option("EFFECT", o->effect, "an effect file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  command
      .add_option("--channel", *channels,
                  "show PICTURE on live channel N's video materials (N 1..10) instead of its signal picture; "
                  "may be given once per channel")
      ->type_name("N=PICTURE")
      ->allow_extra_args(false)
      ->check(ChannelArgument());
  command.add_option("--channel-fit", o->fit, kChannelFitHelp)
      ->type_name("FIT")
      ->transform(CLI::CheckedTransformer(ChannelFitNames(), CLI::ignore_case));
  command.add_option("--measure", o->measure, "draw N frames as fast as possible, print their mean time and close")
      ->type_name("N")
      ->check(CLI::Range(1, 100000));
  command.footer(
      "MOUSE (views 1..3):\n"
      "  click            select the object, light or camera drawn there (any view)\n"
      "  left drag        look round (view 1), move sideways (views 2, 3)\n"
      "  right drag       move sideways\n"
      "  wheel            closer or further\n"
      "KEYS:\n"
      "  space            play or pause\n"
      "  left, right      one percent back or on\n"
      "  0..3             the view: the effect's camera, perspective, side, top\n"
      "  R                the view's camera back to where it started\n"
      "  Escape           clear the selection\n"
      "  Ctrl+S, twice    save the effect, with its preview, over its file (the first asks)");
  return [o, channels](const CommonOptions& common) {
    o->channels.clear();
    for (const std::string& text : *channels) ParseChannel(text, o->channels.emplace_back());
    return RunViewer(*o, common);
  };
}

}  // namespace mirq_tool
