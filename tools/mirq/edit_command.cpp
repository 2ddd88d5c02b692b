// The arguments of mirq edit.
#include <CLI/CLI.hpp>

#include <memory>

#include "channel_fit.h"
#include "command.h"
#include "edit.h"

namespace mirq_tool {

CommandRun DeclareEdit(CLI::App& command) {
  auto o = std::make_shared<EditOptions>();
  auto channels = std::make_shared<std::vector<std::string>>();
  command.add_option("EFFECT", o->effect, "the effect file to change; none: a new effect")->type_name("");
  command
      .add_option("--channel", *channels, "show PICTURE on live channel N's video materials (N 1..10)")
      ->type_name("N=PICTURE")
      ->allow_extra_args(false)
      ->check(CLI::Validator(
          [](std::string& text) {
            ChannelPicture channel;
            return ParseChannel(text, channel);
          },
          ""));
  command.add_option("--channel-fit", o->fit, kChannelFitHelp)
      ->type_name("FIT")
      ->transform(CLI::CheckedTransformer(ChannelFitNames(), CLI::ignore_case));
  command.add_option("--measure", o->measure, "draw N frames as fast as possible, print their mean time and close")
      ->type_name("N")
      ->check(CLI::Range(1, 100000));
  command.footer(
      "MOUSE (views 1..3): click selects, drags look round and move sideways, the wheel goes closer\n"
      "KEYS:\n"
      "  Ctrl+Z, Ctrl+Shift+Z   undo, redo\n"
      "  Ctrl+S, Ctrl+Shift+S   save, save as\n"
      "  Ctrl+L                 type a change (add plane, move 1 0 0, channel 1, ...)\n"
      "  Delete                 delete the selection\n"
      "  Ctrl+Q                 quit, asking first when there are unsaved changes\n"
      "  space, left, right     play, one percent back or on\n"
      "  0..3                   the view: the effect's camera, perspective, side, top");
  return [o, channels](const CommonOptions& common) {
    o->channels.clear();
    for (const std::string& text : *channels) ParseChannel(text, o->channels.emplace_back());
    return RunEditor(*o, common);
  };
}

}  // namespace mirq_tool
