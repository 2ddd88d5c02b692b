// What every fuzz target shares: the engine as a host starts it (offscreen, once per process,
// rasterising on the fuzzing thread), user messages dropped, and a private folder for the inputs
// that the API reads by path.
#pragma once

#include <mirq/mirq.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace mirq_fuzz {

// The engine, started on the first call with the default library as the application folder and
// one empty current effect, the same on every later call.
CMirqInf& Engine();

// A new object of the current effect from a small textureless plane (one part, one colour
// material), for targets that load a file into an object, its material or its media.
CObjectInf* NewPlane();

// Writes the input into this process's folder as name (replacing the last input) and returns
// its absolute path.
std::wstring WriteInput(const uint8_t* data, size_t size, const char* name);

// This process's folder, with a trailing separator, made on the first call and removed at exit.
const std::string& InputFolder();

}  // namespace mirq_fuzz
