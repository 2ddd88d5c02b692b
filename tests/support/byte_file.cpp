#include "support/byte_file.h"

#include <cstdlib>

namespace mirq::test {

FileHandle EmptyFile() {
  FileHandle file(std::tmpfile());
  if (!file) std::abort();
  return file;
}

FileHandle FileWith(const std::vector<uint8_t>& bytes) {
  FileHandle file = EmptyFile();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) std::abort();
  std::rewind(file.get());
  return file;
}

std::vector<uint8_t> Contents(FILE* file) {
  std::fflush(file);
  std::fseek(file, 0, SEEK_END);
  std::vector<uint8_t> bytes(static_cast<size_t>(std::ftell(file)));
  std::rewind(file);
  if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  return bytes;
}

}  // namespace mirq::test
