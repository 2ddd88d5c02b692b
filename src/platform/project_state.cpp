#include "platform/project_state.h"

namespace {
int projectChanged = 0;
}

void MarkProjectChanged() { projectChanged = 1; }
void ClearProjectChanged() { projectChanged = 0; }
int ProjectChanged() { return projectChanged; }
