// The engine behind the static instance that getMirq() returns.
#pragma once

class CMirqCore;

namespace mirq {

CMirqCore& EngineCore();

}  // namespace mirq
