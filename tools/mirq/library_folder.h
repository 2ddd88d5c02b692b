// Where the tool finds its library when no --library is given.
#pragma once

#include <filesystem>

namespace mirq_tool {

// $MIRQ_APP_DIR when set; else the default library beside the program, installed or in the
// build tree; else the program's own folder.
std::filesystem::path DefaultLibraryFolder();

}  // namespace mirq_tool
