// A library root of its own for the catalogue and file-operation tests, with helpers that
// make files and take a snapshot of the whole tree.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mirq/mirq.h"
#include "support/test_support.h"

namespace mirq::test {

class LibraryTest : public ::testing::Test {
 protected:
  // Makes an empty file (or a folder, for a path ending in '/') under the root.
  void Make(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
      if (path.back() == '/') {
        std::filesystem::create_directories(root_.path() / path);
      } else {
        root_.write(path, {1, 2, 3});
      }
    }
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(root_.path() / relative); }

  // Every entry below a folder with its size (folders -1), symbolic links not followed.
  static std::map<std::string, long> Tree(const std::filesystem::path& folder) {
    std::map<std::string, long> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const bool file = entry.is_regular_file() && !entry.is_symlink();
      tree[entry.path().lexically_relative(folder).string()] = file ? static_cast<long>(entry.file_size()) : -1;
    }
    return tree;
  }

  TempDir root_;
  ApplicationFolderScope folder_{root_.wide()};
  CMirqInf* engine_ = getMirq();
};

}  // namespace mirq::test
