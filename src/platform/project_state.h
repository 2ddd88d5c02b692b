// The process-wide project-changed flag: set by every editing member of the interface classes,
// cleared by a new project and by loading or saving an effect, reported to the host.
#pragma once

namespace mirq {

void MarkProjectChanged();
void ClearProjectChanged();
int ProjectChanged();

}  // namespace mirq
