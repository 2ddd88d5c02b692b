#include "import/isolated_frames.h"

#include <unistd.h>

#include <cerrno>

#include "import/byte_wire.h"

namespace mirq {

bool WriteAll(int descriptor, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

void SendFrame(int descriptor, Frame kind, const std::vector<uint8_t>& payload) {
  ByteWriter header;
  header.Put(kind);
  header.Put<uint64_t>(payload.size());
  if (WriteAll(descriptor, header.bytes().data(), header.bytes().size()))
    WriteAll(descriptor, payload.data(), payload.size());
}

void SendText(int descriptor, Frame kind, const std::wstring& text, const std::wstring& caption) {
  ByteWriter frame;
  frame.PutText(text);
  frame.PutText(caption);
  SendFrame(descriptor, kind, frame.bytes());
}

std::wstring Megabytes(uint64_t bytes) { return std::to_wstring(bytes >> 20) + L" MB"; }

}  // namespace mirq
