// Where the tool finds its library when no --library is given.
#pragma once

#include <filesystem>
#include <string>

namespace mirq_tool {

// $MIRQ_APP_DIR when set; else the default library beside the program, installed or in the
// build tree; else the program's own folder.
std::filesystem::path DefaultLibraryFolder();

// The library folder the user chose (empty: the default).
std::filesystem::path LibraryFolder(const std::string& chosen);

// A file named on the command line: as given when it exists from the current folder, else a
// library path ('\\' or '/') under the library folder.
std::filesystem::path FindFile(const std::string& argument, const std::string& library);

// "ARGUMENT: no such file, here or in the library", and the library paths that end with it
// (a bare file name given without its folders), when there are any.
std::string NoSuchFile(const std::string& argument, const std::string& library);

}  // namespace mirq_tool
