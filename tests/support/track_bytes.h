// Track records built byte by byte, independent of the engine's writer, and tracks loaded
// from them (the only way to get key sets an editor cannot make, such as missing end keys).
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "anim/frame_core.h"
#include "support/byte_file.h"
#include "support/test_support.h"

namespace mirq::test {

inline void AppendValue(Bytes& b, float v) { b.f32(v); }
inline void AppendValue(Bytes& b, const D3DXVECTOR2& v) { b.f32(v.x).f32(v.y); }
inline void AppendValue(Bytes& b, const D3DXVECTOR3& v) { b.f32(v.x).f32(v.y).f32(v.z); }
inline void AppendValue(Bytes& b, const _ColorDataParams& v) { b.u32(v.red).u32(v.green).u32(v.blue); }
inline void AppendValue(Bytes& b, const _CutOutDataParams& v) { b.f32(v.top).f32(v.bottom).f32(v.left).f32(v.right); }
inline void AppendValue(Bytes& b, const _TransformDataParams& v) {
  AppendValue(b, v.position);
  AppendValue(b, v.rotation);
  AppendValue(b, v.scale);
  b.u32(v.reserved);
}

// The length word, then the body.
inline Bytes Record(const Bytes& body) { return Bytes().u32(static_cast<uint32_t>(body.size())).raw(body.data()); }

template <typename T>
Bytes StaticRecord(const T& value) {
  Bytes body;
  body.i32(0);
  AppendValue(body, value);
  return Record(body);
}

template <typename T>
Bytes KeyedRecord(const std::vector<std::pair<int, T>>& keys) {
  Bytes body;
  body.i32(1).i32(static_cast<int32_t>(keys.size()));
  for (const auto& [frame, value] : keys) {
    body.i32(frame);
    AppendValue(body, value);
  }
  return Record(body);
}

// Loads a record into track; true when LoadTrack succeeded.
template <typename T>
bool Load(CFrameCore<T>& track, const std::vector<uint8_t>& bytes) {
  FileHandle file = FileWith(bytes);
  BinaryReader in(file.get());
  return track.LoadTrack(in) == 0;
}

template <typename T>
CFrameCore<T> TrackWithKeys(const std::vector<std::pair<int, T>>& keys) {
  CFrameCore<T> track;
  EXPECT_TRUE(Load(track, KeyedRecord(keys).data()));
  return track;
}

template <typename T>
std::vector<uint8_t> Saved(const CFrameCore<T>& track) {
  FileHandle file = EmptyFile();
  BinaryWriter out(file.get());
  EXPECT_EQ(track.SaveTrack(out), 0);
  return Contents(file.get());
}

}  // namespace mirq::test
