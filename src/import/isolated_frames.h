// What an isolated program writes into its pipe: frames of a kind, a length and as many bytes.
// The result itself goes into the shared memory file; its frame says how long it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirq {

enum class Frame : uint8_t { kMessage = 1, kResult = 2, kFailure = 3 };

// The descriptors an isolated program finds open when it starts.
constexpr int kIsolatedPipe = 3;
constexpr int kIsolatedResult = 4;

bool WriteAll(int descriptor, const uint8_t* data, size_t size);
void SendFrame(int descriptor, Frame kind, const std::vector<uint8_t>& payload);
// A message or failure frame: its text and caption.
void SendText(int descriptor, Frame kind, const std::wstring& text, const std::wstring& caption = {});

std::wstring Megabytes(uint64_t bytes);

}  // namespace mirq
