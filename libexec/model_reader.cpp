// The model reader: reads one model file and hands its conversion back to the host that started
// it (see src/import/isolated_run.h). Arguments after the host's own: the model file and the
// object's name for a mesh without one.
#include <stdexcept>

#include "import/conversion_wire.h"
#include "import/isolated_work.h"
#include "import/model_conversion.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  mirq::ServeIsolatedWork(argc, argv, [](std::span<char* const> arguments) {
    if (arguments.size() != 2) throw std::runtime_error("the reader takes a model file and a name");
    return mirq::EncodeConversion(mirq::ConvertModelFile(arguments[0], mirq::Utf8ToWide(arguments[1])));
  });
}
