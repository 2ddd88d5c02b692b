#include "scene/animation_cache.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text.h"
#include "scene/texture_image.h"

namespace mirq {
namespace {

void LoadFolderFrames(AnimationEntry& entry) {
  std::vector<std::wstring> files;
  FindTextureFiles(entry.folder, files);
  entry.frameCount = static_cast<int32_t>(files.size());
  entry.frames.clear();
  for (const std::wstring& file : files) entry.frames.push_back(MakeTexture(file));
}

// int32 picture count, then per picture an int32 byte length and the bytes. Every count and
// length is checked against the bytes that remain.
bool LoadSequenceFrames(AnimationEntry& entry) {
  std::span<const uint8_t> rest(entry.sequence);
  auto take32 = [&rest](int32_t& value) {
    if (rest.size() < sizeof(value)) return false;
    std::memcpy(&value, rest.data(), sizeof(value));
    rest = rest.subspan(sizeof(value));
    return true;
  };
  int32_t count = 0;
  if (!take32(count) || count < 0 || static_cast<uint64_t>(count) > rest.size() / sizeof(int32_t)) return false;
  std::vector<std::unique_ptr<gfx::Texture>> frames;
  frames.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    int32_t length = 0;
    if (!take32(length) || length < 0 || static_cast<size_t>(length) > rest.size()) return false;
    frames.push_back(MakeTexture(rest.data(), static_cast<size_t>(length)));
    rest = rest.subspan(static_cast<size_t>(length));
  }
  entry.frameCount = count;
  entry.frames = std::move(frames);
  return true;
}

}  // namespace

long AnimationCache::AcquireAnimation(const wchar_t* folder, AnimationEntry** out) {
  if (!folder || !out) return E_FAIL;
  for (const std::unique_ptr<AnimationEntry>& entry : entries_) {
    if (std::wcscmp(entry->folder, folder) == 0) {
      ++entry->references;
      *out = entry.get();
      return 0;
    }
  }
  auto entry = std::make_unique<AnimationEntry>();
  CopyToField(entry->folder, folder, MIRQ_MAX_PATH);
  LoadFolderFrames(*entry);
  entry->references = 1;
  *out = entry.get();
  entries_.push_back(std::move(entry));
  return 0;
}

long AnimationCache::AcquireEmbeddedAnimation(const wchar_t* folder, const EmbeddedFile& source,
                                              std::span<const uint8_t> bytes, AnimationEntry** out) {
  if (source.kind != EMBED_SEQUENCE || !out) return E_FAIL;
  for (const std::unique_ptr<AnimationEntry>& entry : entries_) {
    if (entry->embedded && std::ranges::equal(entry->sequence, bytes)) {
      ++entry->references;
      *out = entry.get();
      return 0;
    }
  }
  auto entry = std::make_unique<AnimationEntry>();
  CopyToField(entry->folder, folder, MIRQ_MAX_PATH);
  entry->embedded = true;
  entry->sequence.assign(bytes.begin(), bytes.end());
  if (!LoadSequenceFrames(*entry)) return E_FAIL;
  entry->references = 1;
  *out = entry.get();
  entries_.push_back(std::move(entry));
  return 0;
}

long AnimationCache::ReleaseAnimation(const AnimationEntry* entry) {
  auto found = std::ranges::find_if(entries_, [entry](const auto& e) { return e.get() == entry; });
  if (!entry || found == entries_.end()) return E_FAIL;
  if (--(*found)->references <= 0) entries_.erase(found);
  return 0;
}

long AnimationCache::ReloadAnimation(AnimationEntry& entry) {
  if (entry.embedded)
    LoadSequenceFrames(entry);
  else
    LoadFolderFrames(entry);
  return 0;
}

void AnimationCache::OnLostDevice() {
  for (const std::unique_ptr<AnimationEntry>& entry : entries_)
    for (std::unique_ptr<gfx::Texture>& frame : entry->frames) frame.reset();
}

void AnimationCache::OnResetDevice() {
  for (const std::unique_ptr<AnimationEntry>& entry : entries_) ReloadAnimation(*entry);
}

}  // namespace mirq
