// The arguments of mirq edit.
#include <CLI/CLI.hpp>

#include <memory>

#include "command.h"
#include "edit.h"

namespace mirq_tool {

CommandRun DeclareEdit(CLI::App& command) {
  auto o = std::make_shared<EditOptions>();
  command.add_option("EFFECT", o->effect, "the effect file to change; none: a new effect")->type_name("");
  const auto readChannels = DeclareWindowOptions(command, *o);
  command.footer(
      "MOUSE (views 1..3): click selects, drags look round and move sideways, the wheel goes closer\n"
      "KEYS:\n"
      "  Ctrl+Z, Ctrl+Shift+Z   undo, redo\n"
      "  Ctrl+N, Ctrl+O         a new effect, open a file, asking first when there are unsaved changes\n"
      "  Ctrl+S, Ctrl+Shift+S   save, save as\n"
      "  Ctrl+L                 type a change (add plane, move 1 0 0, channel 1, ...)\n"
      "  Delete                 delete the selection\n"
      "  Ctrl+Q                 quit, asking first when there are unsaved changes\n"
      "  space, left, right     play, one percent back or on\n"
      "  0..3                   the view: the effect's camera, perspective, side, top");
  return [o, readChannels](const CommonOptions& common) {
    readChannels();
    return RunEditor(*o, common);
  };
}

}  // namespace mirq_tool
