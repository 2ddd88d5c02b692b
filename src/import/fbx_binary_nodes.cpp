// The binary form: a header, then node records of end offset, property count, property bytes,
// name, properties and nested records closed by a null record.
#include <cstring>

#include <zlib.h>

#include "import/fbx_node_reading.h"

namespace mirq {
namespace {

constexpr std::string_view kMagic{"Kaydara FBX Binary  \0\x1a\0", 23};
constexpr int kDeepest = 64;
constexpr uint64_t kLargestInflated = uint64_t{256} << 20;

class BinaryNodes {
 public:
  explicit BinaryNodes(std::string_view bytes) : bytes_(bytes) {}

  bool Read(FbxNode& root) {
    if (!bytes_.starts_with(kMagic) || bytes_.size() < kMagic.size() + 4) return false;
    uint32_t version = 0;
    std::memcpy(&version, bytes_.data() + kMagic.size(), 4);
    wide_ = version >= 7500;
    position_ = kMagic.size() + 4;
    return ReadList(root, bytes_.size(), 0);
  }

 private:
  template <typename T>
  bool Take(T& out) {
    if (bytes_.size() - position_ < sizeof(T)) return false;
    std::memcpy(&out, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return true;
  }
  bool TakeOffset(uint64_t& out) {
    if (wide_) return Take(out);
    uint32_t narrow = 0;
    if (!Take(narrow)) return false;
    out = narrow;
    return true;
  }
  bool Skip(uint64_t count) {
    if (bytes_.size() - position_ < count) return false;
    position_ += count;
    return true;
  }

  // Records up to end or a null record.
  bool ReadList(FbxNode& parent, uint64_t end, int depth) {
    if (depth > kDeepest) return false;
    while (position_ < end) {
      uint64_t nodeEnd = 0, properties = 0, propertyBytes = 0;
      uint8_t nameLength = 0;
      if (!TakeOffset(nodeEnd) || !TakeOffset(properties) || !TakeOffset(propertyBytes) || !Take(nameLength))
        return false;
      if (nodeEnd == 0) return true;  // the null record closing the list
      if (nodeEnd <= position_ || nodeEnd > end || bytes_.size() - position_ < nameLength) return false;
      FbxNode& node = parent.children.emplace_back();
      node.name.assign(bytes_.data() + position_, nameLength);
      position_ += nameLength;
      const uint64_t propertiesEnd = position_ + propertyBytes;
      if (propertiesEnd > nodeEnd) return false;
      for (uint64_t i = 0; i < properties; ++i)
        if (!ReadProperty(node, propertiesEnd)) return false;
      position_ = propertiesEnd;
      if (!ReadList(node, nodeEnd, depth + 1)) return false;
      position_ = nodeEnd;
    }
    return position_ == end || end == bytes_.size();
  }

  bool ReadProperty(FbxNode& node, uint64_t end) {
    char type = 0;
    if (position_ >= end || !Take(type)) return false;
    switch (type) {
      case 'C': ++node.values; return Skip(1);
      case 'Y': ++node.values; return Skip(2);
      case 'I': case 'F': ++node.values; return Skip(4);
      case 'D': case 'L': ++node.values; return Skip(8);
      case 'S': case 'R': return ReadString(node, type == 'S');
      case 'i': case 'f': return ReadArray(node, 4, type == 'i');
      case 'd': case 'l': return ReadArray(node, 8, false);
      case 'b': return ReadArray(node, 1, false);
      default: return false;
    }
  }

  bool ReadString(FbxNode& node, bool text) {
    uint32_t length = 0;
    if (!Take(length) || bytes_.size() - position_ < length) return false;
    if (text && node.values == 0) node.firstString.assign(bytes_.data() + position_, length);
    ++node.values;
    position_ += length;
    return true;
  }

  bool ReadArray(FbxNode& node, uint32_t elementSize, bool integers) {
    uint32_t length = 0, encoding = 0, stored = 0;
    if (!Take(length) || !Take(encoding) || !Take(stored) || bytes_.size() - position_ < stored) return false;
    node.values += length;
    const bool count = integers && node.name == kFbxPolygonIndices;
    const char* data = bytes_.data() + position_;
    position_ += stored;
    if (!count) return true;
    const uint64_t bytes = static_cast<uint64_t>(length) * elementSize;
    if (encoding == 0) return stored == bytes && CountNegatives(node, data, length);
    // A deflated array is never more than about a thousand times its stored size.
    if (encoding != 1 || bytes / 1032 > stored || bytes > kLargestInflated) return false;
    std::vector<char> inflated(static_cast<size_t>(bytes));
    uLongf size = static_cast<uLongf>(bytes);
    if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size, reinterpret_cast<const Bytef*>(data), stored) !=
            Z_OK ||
        size != bytes)
      return false;
    return CountNegatives(node, inflated.data(), length);
  }

  static bool CountNegatives(FbxNode& node, const char* data, uint32_t length) {
    for (uint32_t i = 0; i < length; ++i) {
      int32_t value = 0;
      std::memcpy(&value, data + static_cast<size_t>(i) * 4, 4);
      if (value < 0) ++node.negatives;
    }
    return true;
  }

  std::string_view bytes_;
  uint64_t position_ = 0;
  bool wide_ = false;
};

}  // namespace

bool ReadBinaryFbxNodes(std::string_view bytes, FbxNode& root) { return BinaryNodes(bytes).Read(root); }

bool IsBinaryFbx(std::string_view bytes) { return bytes.starts_with(kMagic); }

}  // namespace mirq
