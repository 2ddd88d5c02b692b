// Small pictures of library files for the library panel: each file's stored preview, decoded
// (a GIF's first frame) and uploaded to a texture of the controls' GL context once, then kept.
#pragma once

#include <map>
#include <string>

class CMirqInf;

namespace mirq_tool {

class Thumbnails {
 public:
  explicit Thumbnails(CMirqInf* engine) : engine_(engine) {}
  // The textures go with the controls' context, which must be current.
  ~Thumbnails();
  Thumbnails(const Thumbnails&) = delete;
  Thumbnails& operator=(const Thumbnails&) = delete;

  // The texture of the file's preview (a library path), 0 when it has none that decodes.
  unsigned Texture(const std::wstring& file);

 private:
  CMirqInf* engine_;
  std::map<std::wstring, unsigned> textures_;  // 0 kept too: a file is read once
};

}  // namespace mirq_tool
