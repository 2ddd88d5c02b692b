#include <mirq/mirq.h>

#include <cstdio>

int main() {
  CMirqInf* engine = getMirq();
  if (!engine || engine->GetWidth() != 640 || engine->GetHeight() != 480) return 1;
  std::puts("host linked against the installed engine");
  return 0;
}
