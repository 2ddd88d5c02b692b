// The keys of a track: (frame, value) pairs in ascending frame order, each frame once.
//
// Tracks hold a handful of keys, read whole from files and looked up every frame, so they sit in
// one sorted array: a keyed track costs one allocation and its lookups walk contiguous memory.
// The interface is the subset of std::map the tracks use, with the same meaning.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mirq {

template <typename T>
class KeyList {
 public:
  using value_type = std::pair<int, T>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  const_iterator begin() const { return keys_.begin(); }
  const_iterator end() const { return keys_.end(); }
  size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  void clear() { keys_.clear(); }
  void reserve(size_t count) { keys_.reserve(count); }

  const_iterator find(int frame) const {
    auto key = lower_bound(frame);
    return key != end() && key->first == frame ? key : end();
  }
  iterator find(int frame) {
    auto key = LowerBound(frame);
    return key != keys_.end() && key->first == frame ? key : keys_.end();
  }
  bool contains(int frame) const { return find(frame) != end(); }
  const T& at(int frame) const {
    auto key = find(frame);
    if (key == end()) throw std::out_of_range("no key at this frame");
    return key->second;
  }

  const_iterator lower_bound(int frame) const { return std::lower_bound(begin(), end(), frame, FrameBelow); }
  const_iterator upper_bound(int frame) const {
    return std::upper_bound(begin(), end(), frame, [](int f, const value_type& key) { return f < key.first; });
  }

  // Adds a key unless the frame has one; a frame past the last key (the order files keep) appends.
  std::pair<iterator, bool> try_emplace(int frame, const T& value) {
    if (keys_.empty() || keys_.back().first < frame) {
      keys_.emplace_back(frame, value);
      return {keys_.end() - 1, true};
    }
    auto key = LowerBound(frame);
    if (key->first == frame) return {key, false};
    return {keys_.insert(key, value_type(frame, value)), true};
  }

  size_t erase(int frame) {
    auto key = find(frame);
    if (key == keys_.end()) return 0;
    keys_.erase(key);
    return 1;
  }

  friend bool operator==(const KeyList&, const KeyList&) = default;

 private:
  static bool FrameBelow(const value_type& key, int frame) { return key.first < frame; }
  iterator LowerBound(int frame) { return std::lower_bound(keys_.begin(), keys_.end(), frame, FrameBelow); }

  std::vector<value_type> keys_;
};

}  // namespace mirq
