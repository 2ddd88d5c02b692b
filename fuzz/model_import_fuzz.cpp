// Models as a host imports them: the first byte chooses the format the rest is read as (those
// the importer is tested with), and the object file goes into a library of this process's own,
// so that no input writes into the default library.
//
// The engine reads each model in a program of its own (the model reader, started fresh), where a
// crash or a refused allocation inside Assimp fails the import; libFuzzer's death callback and
// malloc hook belong to this process only, so nothing the reader does is reported as a finding.
#include <filesystem>
#include <iterator>

#include "fuzz_host.h"

namespace {

const char* const kModelNames[] = {"input.gltf", "input.obj", "input.fbx", "input.dae", "input.glb"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CMirqInf& engine = mirq_fuzz::Engine();
  static const bool ownLibrary = [] {
    const std::filesystem::path library = mirq_fuzz::InputFolder() + "library/";
    std::filesystem::create_directories(library);
    return MirqSetApplicationFolder(library.wstring().c_str()) == S_OK;
  }();
  if (!ownLibrary) return 0;
  const std::wstring model = mirq_fuzz::WriteInput(data + 1, size - 1, kModelNames[data[0] % std::size(kModelNames)]);
  engine.LoadFBX(model.c_str(), L"object");
  return 0;
}
