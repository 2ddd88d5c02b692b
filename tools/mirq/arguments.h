// The values the commands take, checked as the parser reads them, and how a file named on the
// command line reaches the engine.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "video/video_encoder.h"

namespace mirq_tool {

// "N" within lo..hi: no fraction, sign or trailing text.
bool ParseInt(const std::string& text, int lo, int hi, int& value);
// "WxH", each within 1..limit.
bool ParseSize(const std::string& text, int limit, int& width, int& height);
// "N=FILE" with N in 1..10 and a file named.
bool ParseChannel(const std::string& text, int& channel, std::string& file);
// One to count positive numbers separated by 'x'; the missing ones repeat the last.
bool ParseSizes(const std::string& text, size_t count, std::vector<float>& sizes);

// Checks for the parser; each failure says what the option takes.
// One of words, any case, turned to lower case.
CLI::Validator OneOf(const std::vector<std::string>& words);
template <typename Map>
std::vector<std::string> KeysOf(const Map& names) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : names) keys.push_back(key);
  return keys;
}
CLI::Validator WholeNumber(int lo, int hi);
CLI::Validator Dimensions(int limit);
CLI::Validator Lengths(size_t count);
CLI::Validator Channel();
// A decimal number above 0 and up to hi.
CLI::Validator PositiveUpTo(double hi);
// A decimal number lo..hi ("37.5").
CLI::Validator NumberBetween(double lo, double hi);
// Frames per second above 0 and up to 120: a whole number, a fraction ("30000/1001") or a
// decimal; 23.976, 29.97, 59.94 and the like are the NTSC rates n * 1000 / 1001, exactly.
bool ParseFrameRate(const std::string& text, FrameRate& rate);
CLI::Validator FrameRateArgument();
// "A..B": frame numbers from 0, first no later than last.
bool ParseRange(const std::string& text, int& first, int& last);
CLI::Validator FrameRange();

// A file that exists from the current folder goes to the engine as an absolute path; anything
// else is a library path, looked for in the library folder.
std::wstring InputPath(const std::string& argument);
// Where a file named on the command line is written: from the current folder.
std::wstring OutputPath(const std::string& argument);

}  // namespace mirq_tool
