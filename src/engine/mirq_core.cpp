#include "engine/mirq_core.h"

CMirqCore::CMirqCore() = default;
CMirqCore::~CMirqCore() = default;
