// Plays two video files through a transition: channel 1 shows the first, channel 2 the second,
// each output frame takes the next frame of both, and the effect runs 0..100 % over the frames.
#include <mirq/mirq.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "video/video_decoder.h"
#include "video/video_encoder.h"

int main(int argc, char** argv) {
  if (argc < 6 || argc > 7) {
    std::fputs("usage: transition_host LIBRARY EFFECT FIRST SECOND OUT.webm|.mov|.mp4 [FRAMES]\n", stderr);
    return 2;
  }
  const std::string folder = argv[1], effect = argv[2], out = argv[5];
  const int frames = argc > 6 ? std::atoi(argv[6]) : 50;
  constexpr int kWidth = 384, kHeight = 216, kFps = 25;
  const auto format = mirq_tool::VideoFormatOf(out);
  if (frames < 1 || frames > 10000 || !format) {
    std::fputs("host: FRAMES is 1..10000 and OUT a .webm, .mov or .mp4\n", stderr);
    return 2;
  }

  std::string error;
  std::unique_ptr<mirq_tool::VideoDecoder> videos[2];
  for (int i = 0; i < 2; ++i)
    if (!(videos[i] = mirq_tool::VideoDecoder::Open(argv[3 + i], error))) {
      std::fprintf(stderr, "host: %s\n", error.c_str());
      return 1;
    }

  if (MirqSetApplicationFolder(std::wstring(folder.begin(), folder.end()).c_str()) != S_OK) return 1;
  CMirqInf* engine = getMirq();
  engine->SetPixel(kWidth, kHeight);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    std::fputs("host: no OpenGL device\n", stderr);
    return 1;
  }
  std::unique_ptr<mirq_tool::VideoEncoder> video;
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "host: %s\n", why.c_str());
    engine->DeleteMirq();
    if (video) {
      video.reset();
      std::remove(out.c_str());  // no half-written video is left behind
    }
    return 1;
  };
  if (engine->LoadEffect(std::wstring(effect.begin(), effect.end()).c_str()) != S_OK)
    return fail("cannot load " + effect);
  engine->SetRenderEffect(engine->GetEffectNums() - 1);

  if (!(video = mirq_tool::VideoEncoder::Open(out, *format, kWidth, kHeight, kFps, false, error))) return fail(error);
  std::vector<uint8_t> pictures[2], frame(kWidth * kHeight * 4);
  for (int n = 0; n < frames; ++n) {
    for (int i = 0; i < 2; ++i) {
      // A video that ends first holds its last frame.
      if (!videos[i]->Next(kWidth, kHeight, pictures[i], error) && (!error.empty() || pictures[i].empty()))
        return fail(error.empty() ? std::string(argv[3 + i]) + ": no frames" : error);
      engine->SetChannelFrame(i + 1, pictures[i].data(), kWidth, kHeight, kWidth * 4);
    }
    const int progress = frames > 1 ? n * 100 / (frames - 1) : 100;
    if (engine->Render(0, progress, 0) != S_OK || engine->ReadFrame(frame.data(), kWidth * 4) != S_OK)
      return fail("cannot render");
    if (error = video->Add(frame.data(), kWidth * 4); !error.empty()) return fail(error);
  }
  if (error = video->Finish(); !error.empty()) return fail(error);
  engine->DeleteMirq();
  return 0;
}
