#include "support/test_support.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "mirq/MirqPlatform.h"
#include "platform/paths.h"

namespace mirq::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "mirq-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::wstring TempDir::wide() const { return FromFsPath(path_) + L"/"; }

std::filesystem::path TempDir::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

MessageRecorder::MessageRecorder() { MirqSetMessageHandler(Record, this); }
MessageRecorder::~MessageRecorder() { MirqSetMessageHandler(nullptr, nullptr); }

void MessageRecorder::Record(const wchar_t* text, const wchar_t* caption, void* user) {
  static_cast<MessageRecorder*>(user)->messages_.push_back(std::wstring(caption) + L"|" + text);
}

ApplicationFolderScope::ApplicationFolderScope(const std::wstring& folder) : saved_(ApplicationFolder()) {
  SetApplicationFolder(folder);
}
ApplicationFolderScope::~ApplicationFolderScope() { SetApplicationFolder(saved_); }

Bytes& Bytes::raw(const std::vector<uint8_t>& b) {
  data_.insert(data_.end(), b.begin(), b.end());
  return *this;
}

Bytes& Bytes::hex(std::string_view digits) {
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    data_.push_back(static_cast<uint8_t>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
  return *this;
}

Bytes& Bytes::u32(uint32_t v) {
  for (int i = 0; i < 4; ++i) data_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return *this;
}

Bytes& Bytes::i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }

Bytes& Bytes::f32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return u32(bits);
}

Bytes& Bytes::u16string(const std::u16string& s) {
  i32(static_cast<int32_t>(s.size()));
  for (char16_t c : s) {
    data_.push_back(static_cast<uint8_t>(c & 0xFF));
    data_.push_back(static_cast<uint8_t>(c >> 8));
  }
  return *this;
}

}  // namespace mirq::test
