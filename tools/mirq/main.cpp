// mirq: the engine without a host.
#include <mirq/mirq.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts("usage: mirq COMMAND [ARGS]");
    return 0;
  }
  CMirqInf* engine = getMirq();
  std::printf("engine %ux%u\n", engine->GetWidth(), engine->GetHeight());
  return 0;
}
