#include "fuzz_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mirq_fuzz {
namespace {

namespace fs = std::filesystem;

void DropMessage(const wchar_t*, const wchar_t*, void*) {}

// Removes the folder when the process ends normally; a crash leaves it in TMPDIR, which
// scripts/fuzz.sh points into the build tree and clears.
struct OwnFolder {
  OwnFolder() : path(fs::temp_directory_path() / ("mirq-fuzz-" + std::to_string(getpid()))) {
    fs::create_directories(path);
    text = path.string() + "/";
  }
  ~OwnFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
  std::string text;
};

[[noreturn]] void Abandon(const char* what) {
  std::fprintf(stderr, "fuzz host: %s\n", what);
  std::abort();
}

std::wstring PlanePath() { return fs::path(InputFolder() + "plane.ZRO").wstring(); }

}  // namespace

const std::string& InputFolder() {
  static OwnFolder folder;
  return folder.text;
}

CMirqInf& Engine() {
  static CMirqInf* engine = [] {
    // llvmpipe reads this when the device is made: no rasteriser threads beside the fuzzer's.
    setenv("LP_NUM_THREADS", "0", 1);
    MirqSetMessageHandler(&DropMessage, nullptr);
    if (MirqSetApplicationFolder(fs::path(MIRQ_FUZZ_LIBRARY).wstring().c_str()) != S_OK)
      Abandon("cannot set the application folder");
    CMirqInf* mirq = getMirq();
    // Small frames: the rasteriser pays per pixel, and the readers are the point.
    mirq->SetPixel(64, 48);
    if (mirq->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) Abandon("no offscreen device");
    if (mirq->MakeObjectFile(L"plane", 1, 1, 2, 2, 0, nullptr, PlanePath().c_str()) != S_OK)
      Abandon("cannot write the plane");
    return mirq;
  }();
  return *engine;
}

CObjectInf* NewPlane() {
  std::wstring path = PlanePath();
  CObjectInf* plane = Engine().GetEffect()->CreateObject(path.data(), nullptr);
  if (!plane) Abandon("cannot load the plane");
  return plane;
}

std::wstring WriteInput(const uint8_t* data, size_t size, const char* name) {
  const std::string path = InputFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) Abandon("cannot write the input file");
  return fs::path(path).wstring();
}

}  // namespace mirq_fuzz

// The device is made before the first input, so what the GL driver keeps for the process is not
// counted against an input by the leak check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mirq_fuzz::Engine();
  return 0;
}
