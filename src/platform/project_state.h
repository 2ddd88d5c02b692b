// The process-wide project-changed flag: every editing call sets it; creating, loading and
// saving an effect clear it.
#pragma once

void MarkProjectChanged();
void ClearProjectChanged();
int ProjectChanged();
