// Copies of library files and folders under numbered names (Curl.MIRQ, Curl(1).MIRQ, ...). Each
// name is taken in one no-replace step, so copies racing into one folder each get one of their
// own, and a copy is made out of sight, so one that is killed leaves nothing that shows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/exclusive_files.h"

namespace mirq {

// The n-th name a copy tries: stem + extension, then stem + "(n)" + extension.
std::wstring NumberedName(const std::wstring& stem, const std::wstring& extension, int n);

// The content of the regular file at source in a new file of into that has no name yet, synced
// to disk; null and the reason when it cannot be made.
std::unique_ptr<NewFile> UnnamedCopy(const std::filesystem::path& source, const FolderHandle& into, std::string& reason);

// Copies the file or the whole folder at source into the open folder under the first free
// numbered name of at most longestName characters: the name it took, or nothing and the
// reason. Hidden copies that a killed copy left in the folder are removed first.
std::optional<std::wstring> CopyIntoFolder(const std::filesystem::path& source, bool isFolder, const FolderHandle& into,
                                           const std::wstring& stem, const std::wstring& extension, size_t longestName,
                                           std::string& reason);

}  // namespace mirq
