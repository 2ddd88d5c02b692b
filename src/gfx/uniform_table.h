// UniformTable: the active uniforms of one linked program, looked up once at link time,
// with a CPU copy of every value that is sent to GL when the program next draws.
// GL-free header; the program's context must be current for Load and Upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mirq::gfx {

class UniformTable {
 public:
  // Reads the active uniforms of a linked program and gives each sampler its own texture unit.
  void Load(unsigned program);

  // Copies up to the uniform's size from data; false when the program has no such uniform.
  bool Write(std::string_view name, const void* data, size_t bytes);
  // The uniform's place in the table, -1 when the program has none; writes through it skip
  // the name lookup.
  int IndexOf(std::string_view name) const;
  bool Write(int index, const void* data, size_t bytes);
  // Write for a value of a size known when compiling: the comparison with what is there is
  // then a few instructions, not a call (objects write a dozen values each).
  template <size_t Bytes>
  bool WriteSized(int index, const void* data) {
    if (index < 0 || static_cast<size_t>(index) >= uniforms_.size() || !data) return false;
    Uniform& u = uniforms_[static_cast<size_t>(index)];
    if (u.bytes < Bytes) return Write(index, data, Bytes);
    unsigned char* held = values_.data() + u.offset;
    if (std::memcmp(held, data, Bytes) == 0) return true;
    std::memcpy(held, data, Bytes);
    u.dirty = true;
    dirty_ = true;
    return true;
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  int SamplerUnit(std::string_view name) const;
  // Sends the values written since the last upload; the program must be current.
  void Upload();

 private:
  struct Uniform {
    int location = -1;
    unsigned glType = 0;
    int arraySize = 1;
    size_t offset = 0;  // into values_
    size_t bytes = 0;
    int samplerUnit = -1;
    bool dirty = false;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const Uniform* Find(std::string_view name) const;
  void Send(const Uniform& uniform);

  std::vector<Uniform> uniforms_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> byName_;
  std::vector<unsigned char> values_;
  bool dirty_ = false;
};

}  // namespace mirq::gfx
