// Models as a host imports them: the first byte chooses the format the rest is read as (those
// the importer is tested with), and the object file goes into a library of this process's own,
// so that no input writes into the default library.
//
// The engine reads each model in a fork()ed child, where a crash or a refused allocation inside
// Assimp fails the import. That child inherits libFuzzer's death callback and malloc hook, which
// would write a crash or out-of-memory input from the child for what the engine handles: the
// child forgets the callback, and its address space is kept well below the malloc limit (2 GB,
// as scripts/fuzz.sh runs) so that no allocation the hook would report can succeed there.
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>

#include <filesystem>
#include <iterator>

#include "fuzz_host.h"
#include "import/isolated_run.h"

namespace {

const char* const kModelNames[] = {"input.gltf", "input.obj", "input.fbx", "input.dae", "input.glb"};
constexpr uint64_t kChildAddressSpace = uint64_t{1} << 30;

void ForgetTheFuzzerInTheChild() {
  __sanitizer_set_death_callback(nullptr);
  mirq::LimitAddressSpace(kChildAddressSpace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CMirqInf& engine = mirq_fuzz::Engine();
  static const bool ownLibrary = [] {
    pthread_atfork(nullptr, nullptr, ForgetTheFuzzerInTheChild);
    const std::filesystem::path library = mirq_fuzz::InputFolder() + "library/";
    std::filesystem::create_directories(library);
    return MirqSetApplicationFolder(library.wstring().c_str()) == S_OK;
  }();
  if (!ownLibrary) return 0;
  const std::wstring model = mirq_fuzz::WriteInput(data + 1, size - 1, kModelNames[data[0] % std::size(kModelNames)]);
  engine.LoadFBX(model.c_str(), L"object");
  return 0;
}
