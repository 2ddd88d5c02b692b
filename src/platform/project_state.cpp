#include "platform/project_state.h"

namespace mirq {
namespace {
int projectChanged = 0;
}  // namespace

void MarkProjectChanged() { projectChanged = 1; }
void ClearProjectChanged() { projectChanged = 0; }
int ProjectChanged() { return projectChanged; }

}  // namespace mirq
