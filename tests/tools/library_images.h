// Library files built byte by byte for the tool's readers, one small file of every type, and
// a way to look into the document a reader made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/document.h"
#include "support/test_support.h"
#include "support/track_bytes.h"

namespace mirq::test {

inline Bytes Str(const std::u16string& s) { return Bytes().u16string(s); }
inline Bytes Byte(uint8_t b) { return Bytes().raw({b}); }

// tag, 32-bit length, payload
inline Bytes Tagged(uint32_t tag, const Bytes& payload) { return Bytes().u32(tag).raw(Record(payload).data()); }

inline const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0};

// The common header with the data length patched, the preview, the identifier (not for fonts)
// and the body. Object files carry no data length.
inline std::vector<uint8_t> LibraryFile(int32_t type, const std::u16string& magic, const Bytes& body,
                                        const std::vector<uint8_t>& preview = kPng) {
  Bytes content;
  content.i32(static_cast<int32_t>(preview.size())).raw(preview);
  if (type != 7) content.raw(Str(u"{1A2B-3C-4D-5E6F708192A3B4}").data());
  content.raw(body.data());
  Bytes file;
  file.i32(type).u16string(magic);
  if (type != 2) file.u32(static_cast<uint32_t>(content.size()));
  return file.raw(content.data()).data();
}

inline _TransformDataParams Moved(float x) {
  _TransformDataParams t;
  t.position = {x, 0, 0};
  return t;
}

// A transform record: tag 1, length, path and central position.
inline Bytes TransformRecord() {
  Bytes tracks;
  tracks.raw(KeyedRecord<_TransformDataParams>({{0, Moved(0)}, {100, Moved(10)}}).data())
      .raw(StaticRecord(D3DXVECTOR3{1, 2, 3}).data());
  return Tagged(1, tracks);
}

// A picture material with every sub-record the material record knows.
inline Bytes MaterialRecord() {
  Bytes m;
  m.i32(0).i32(1).raw(Str(u"surface").data()).raw(Str(u"sea").data()).raw(Byte(1).data());
  for (int i = 0; i < 17; ++i) m.f32(0.5f);
  m.i32(0).raw(Str(u"sea").data()).raw(Byte(1).data()).raw(Str(u"images\\sea.png").data());
  m.raw(TransformRecord().data());
  m.u32(6).raw(StaticRecord(_CutOutDataParams{10, 20, 0, 50}).data());
  m.u32(16).i32(0);
  Bytes shade;
  shade.u32(6).i32(1).raw(StaticRecord(0.25f).data());
  m.raw(Tagged(9, shade).data());
  m.u32(13);
  for (int i = 0; i < 3; ++i) m.raw(StaticRecord(_ColorDataParams{255, 128, 0}).data());
  m.raw(StaticRecord(1.0f).data()).raw(StaticRecord(12.0f).data());
  return Tagged(0, m);
}

inline Bytes RippleRecord() {
  Bytes r;
  r.u32(1).i32(0).u32(1).i32(0);
  r.raw(StaticRecord(0.1f).data())
      .raw(StaticRecord(D3DXVECTOR2{0.5f, 0.5f}).data())
      .raw(StaticRecord(D3DXVECTOR2{4, 4}).data())
      .raw(KeyedRecord<float>({{0, 0.f}, {100, 1.f}}).data());
  return Tagged(8, r);
}

inline std::vector<uint8_t> EffectFile() {
  Bytes body;
  body.i32(1);  // use lights
  Bytes info;
  info.i32(3).u32(4000).raw(Str(u"Curl").data()).raw(Str(u"页\U0001F600").data()).i32(1).i32(0).i32(0);
  body.raw(Tagged(14, info).data());
  Bytes camera;
  camera.u32(11).raw(StaticRecord(0.7853982f).data());
  camera.u32(12).raw(StaticRecord(_ColorDataParams{255, 255, 255}).data());
  camera.raw(TransformRecord().data());
  body.raw(Tagged(2, camera).data());
  body.raw(Tagged(99, Bytes().u32(7).u32(8)).data());  // a record this reader does not know
  Bytes light;
  light.raw(Str(u"key").data()).i32(2).raw(StaticRecord(Moved(1)).data());
  light.raw(StaticRecord(_ColorDataParams{255, 255, 255}).data());
  for (float v : {100.f, 50.f, 45.f, 50.f}) light.raw(StaticRecord(v).data());
  body.raw(Tagged(7, light).data());
  Bytes object;
  object.raw(Str(u"picture").data()).i32(0).i32(0).raw(Str(u"object\\Plane.ZRO").data());
  object.i32(-1).i32(0).i32(2).i32(1).i32(2).i32(2).i32(1);
  object.raw(MaterialRecord().data()).raw(TransformRecord().data());
  object.u32(5).raw(StaticRecord(0.5f).data());
  object.raw(RippleRecord().data());
  object.raw(Tagged(42, Bytes().u32(1)).data());
  body.u32(3).i32(1).raw(Record(object).data());
  return LibraryFile(1, u"MIRQ_FILE_01", body, {'G', 'I', 'F', '8', '9', 'a', 1, 0});
}

inline Bytes MeshRecord() {
  Bytes mesh;
  mesh.i32(0).raw(Str(u"Plane").data()).i32(1);
  mesh.raw(Str(u"mat").data());
  for (int i = 0; i < 17; ++i) mesh.f32(1);
  mesh.raw(Str(u"plane.png").data()).i32(3);
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 8; ++k) mesh.f32(static_cast<float>(10 * v + k));
  return Tagged(4, mesh);
}

// An object file ends at any record: cutting it there leaves a valid, shorter file.
inline std::vector<uint8_t> ObjectFile() {
  Bytes body;
  body.i32(2).i32(1);
  body.raw(MeshRecord().data());
  body.raw(TransformRecord().data());
  return LibraryFile(2, u"ZRO_FILE_01", body);
}

inline std::vector<uint8_t> MaterialFile() {
  Bytes body;
  body.i32(1).raw(Str(u"gold").data());
  for (int i = 0; i < 17; ++i) body.f32(0.25f);
  body.raw(Str(u"images\\gold.png").data());
  return LibraryFile(3, u"ZRM_FILE_01", body);
}

inline std::vector<uint8_t> PathFile() {
  Bytes body;
  body.raw(KeyedRecord<_TransformDataParams>({{0, Moved(0)}, {50, Moved(5)}, {100, Moved(10)}}).data())
      .raw(StaticRecord(D3DXVECTOR3{0, 1, 0}).data());
  return LibraryFile(4, u"ZRP_FILE_01", body);
}

inline std::vector<uint8_t> LightFile() {
  Bytes body;
  body.raw(Str(u"fill").data()).i32(1).raw(StaticRecord(Moved(2)).data());
  body.raw(KeyedRecord<_ColorDataParams>({{0, {255, 0, 0}}, {100, {0, 0, 255}}}).data());
  for (float v : {100.f, 50.f, 45.f, 50.f}) body.raw(StaticRecord(v).data());
  return LibraryFile(5, u"ZRL_FILE_01", body);
}

inline std::vector<uint8_t> MediaFile() {
  return LibraryFile(6, u"ZRI_FILE_01", Str(u"images\\sea.jpg"), {'B', 'M', 0, 0});
}

inline std::vector<uint8_t> FontFile() {
  Bytes body;
  body.raw(Str(u"Hi").data()).raw(Str(u"Arial").data()).raw(Byte(1).data()).f32(0.001f);
  body.i32(0).i32(0).i32(0).f32(0.01f).f32(0.02f).f32(0.03f).i32(1);
  Bytes font;
  font.u32(5);
  for (float v : {0.01f, 0.02f, 0.03f}) font.raw(StaticRecord(v).data());
  body.raw(Tagged(8, font).data());
  return LibraryFile(7, u"ZRF_FILE_01", body);
}

// The node at a path of child names and list positions, "body/records/0/tag".
inline const mirq_tool::Node& At(const mirq_tool::Node& root, const std::string& path) {
  static const mirq_tool::Node missing;
  const mirq_tool::Node* node = &root;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string step = path.substr(start, end - start);
    const mirq_tool::Node* next = nullptr;
    if (node->kind == mirq_tool::Node::Kind::List) {
      size_t index = std::stoul(step);
      for (const mirq_tool::Node& child : node->children)
        if (index-- == 0) next = &child;
    } else {
      next = node->find(step);
    }
    if (!next) {
      ADD_FAILURE() << "no " << step << " in " << path;
      return missing;
    }
    node = next;
    start = end + 1;
  }
  return *node;
}

}  // namespace mirq::test
