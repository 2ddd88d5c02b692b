// The arguments of mirq view.
#include <CLI/CLI.hpp>

#include <memory>

#include "command.h"
#include "view.h"

namespace mirq_tool {

CommandRun DeclareView(CLI::App& command) {
  auto o = std::make_shared<ViewOptions>();
  command.add_option("EFFECT", o->effect, "an effect file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  const auto readChannels = DeclareWindowOptions(command, *o);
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
  return [o, readChannels](const CommonOptions& common) {
    readChannels();
    return RunViewer(*o, common);
  };
}

}  // namespace mirq_tool
