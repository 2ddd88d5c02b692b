// Small fixtures shared by the test programs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirq::test {

// A fresh folder under the system temp folder, removed with everything in it at scope exit.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::wstring wide() const;  // with a trailing separator
  std::filesystem::path write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

// Everything in a file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

// Records user messages while alive, as "caption|text".
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  const std::vector<std::wstring>& messages() const { return messages_; }

 private:
  static void Record(const wchar_t* text, const wchar_t* caption, void* user);
  std::vector<std::wstring> messages_;
};

// Makes a folder the application folder for the fixture's lifetime.
class ApplicationFolderScope {
 public:
  explicit ApplicationFolderScope(const std::wstring& folder);
  ~ApplicationFolderScope();
  ApplicationFolderScope(const ApplicationFolderScope&) = delete;
  ApplicationFolderScope& operator=(const ApplicationFolderScope&) = delete;

 private:
  std::wstring saved_;
};

// Builds little-endian file images byte by byte.
class Bytes {
 public:
  Bytes& i32(int32_t v);
  Bytes& u32(uint32_t v);
  Bytes& f32(float v);
  Bytes& u16string(const std::u16string& s);  // 32-bit count, then the code units
  Bytes& raw(const std::vector<uint8_t>& b);
  Bytes& hex(std::string_view digits);  // pairs of hex digits, as a reproducer is written down
  const std::vector<uint8_t>& data() const { return data_; }
  size_t size() const { return data_.size(); }

 private:
  std::vector<uint8_t> data_;
};

}  // namespace mirq::test
