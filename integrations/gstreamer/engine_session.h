// One engine of an element: made on the streaming thread at the negotiated frame size with
// its effect loaded, fed the channels' frames and asked for frames at a progress. Every
// member lets go of the GL context before it returns (context_release.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CMirqInf;
class CEffectInf;

namespace mirq_gst {

// Where the effect comes from: a file of the library folder (library empty: the default
// library, default_library.h) or an absolute file.
struct EffectSource {
  std::string library;
  std::string effect;
  bool operator==(const EffectSource&) const = default;
};

class EngineSession {
 public:
  // Null, with why, when the engine cannot start or the effect cannot be loaded. Output alpha
  // makes frames premultiplied keys, as an overlay lays them over its video.
  static std::unique_ptr<EngineSession> Open(const EffectSource& source, unsigned width, unsigned height,
                                             bool outputAlpha, std::string* error);
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  const EffectSource& source() const { return source_; }
  unsigned width() const { return width_; }
  unsigned height() const { return height_; }
  // The loaded effect, for what the element changes in it; call ReleaseContext() afterwards.
  CEffectInf* effect();

  bool SetChannel(int channel, const uint8_t* rgba, unsigned width, unsigned height, unsigned rowBytes);
  // Draws the effect at progress 0..100 in a view and reads the frame into rgba.
  bool Render(int view, float progress, uint8_t* rgba, unsigned rowBytes);
  void ReleaseContext();

 private:
  EngineSession(const EffectSource& source, unsigned width, unsigned height);

  std::unique_ptr<CMirqInf> engine_;
  EffectSource source_;
  unsigned width_, height_;
};

}  // namespace mirq_gst
