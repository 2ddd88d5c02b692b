#include "arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "command.h"

namespace mirq_tool {
namespace {

bool WholeNumber(std::string_view text, long long& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && !text.empty();
}

// A validator whose failure quotes the value and says what was expected.
CLI::Validator Expecting(std::string expected, std::function<bool(const std::string&)> accepts) {
  return CLI::Validator(
      [expected, accepts](std::string& text) { return accepts(text) ? std::string() : "'" + text + "' is not " + expected; },
      "", "");
}

}  // namespace

bool ParseInt(const std::string& text, int lo, int hi, int& value) {
  long long number = 0;
  if (!WholeNumber(text, number) || number < lo || number > hi) return false;
  value = static_cast<int>(number);
  return true;
}

bool ParseSize(const std::string& text, int limit, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), 1, limit, width) && ParseInt(text.substr(x + 1), 1, limit, height);
}

bool ParseChannel(const std::string& text, int& channel, std::string& file) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 == text.size()) return false;
  file = text.substr(equals + 1);
  return ParseInt(text.substr(0, equals), 1, 10, channel);
}

bool ParseSizes(const std::string& text, size_t count, std::vector<float>& sizes) {
  sizes.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t x = std::min(text.find('x', start), text.size());
    const std::string part = text.substr(start, x - start);
    float value = 0;
    auto [at, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || at != part.data() + part.size() || part.empty() || !std::isfinite(value) ||
        value <= 0 || sizes.size() == count)
      return false;
    sizes.push_back(value);
    start = x + 1;
  }
  while (sizes.size() < count) sizes.push_back(sizes.back());
  return true;
}

CLI::Validator OneOf(const std::vector<std::string>& words) {
  std::string listed;
  for (const std::string& word : words) listed += (listed.empty() ? "" : ", ") + word;
  return CLI::Validator(
      [words, listed](std::string& text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (std::find(words.begin(), words.end(), text) != words.end()) return std::string();
        return "'" + text + "' is not one of " + listed;
      },
      "", "");
}

CLI::Validator WholeNumber(int lo, int hi) {
  return Expecting("a whole number " + std::to_string(lo) + ".." + std::to_string(hi), [lo, hi](const std::string& text) {
    int value = 0;
    return ParseInt(text, lo, hi, value);
  });
}

CLI::Validator Dimensions(int limit) {
  return Expecting("WxH with each 1.." + std::to_string(limit), [limit](const std::string& text) {
    int width = 0, height = 0;
    return ParseSize(text, limit, width, height);
  });
}

CLI::Validator Lengths(size_t count) {
  return Expecting("X[xY[xZ]] with each above 0", [count](const std::string& text) {
    std::vector<float> sizes;
    return ParseSizes(text, count, sizes);
  });
}

CLI::Validator PositiveUpTo(double hi) {
  char limit[32];
  std::snprintf(limit, sizeof limit, "%g", hi);
  return Expecting(std::string("a number above 0, up to ") + limit, [hi](const std::string& text) {
    double value = 0;
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && at == text.data() + text.size() && !text.empty() && value > 0 && value <= hi;
  });
}

CLI::Validator NumberBetween(double lo, double hi) {
  char range[64];
  std::snprintf(range, sizeof range, "a number %g..%g", lo, hi);
  return Expecting(range, [lo, hi](const std::string& text) {
    double value = 0;
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && at == text.data() + text.size() && !text.empty() && value >= lo && value <= hi;
  });
}

bool ParseFrameRate(const std::string& text, FrameRate& rate) {
  constexpr double kLargest = 120;
  const char* end = text.data() + text.size();
  int numerator = 0, denominator = 0;
  if (const size_t slash = text.find('/'); slash != std::string::npos) {
    auto [n, nError] = std::from_chars(text.data(), text.data() + slash, numerator);
    auto [d, dError] = std::from_chars(text.data() + slash + 1, end, denominator);
    if (nError != std::errc() || dError != std::errc() || n != text.data() + slash || d != end || numerator <= 0 ||
        denominator <= 0 || numerator > kLargest * denominator)
      return false;
    rate = {numerator, denominator};
    return true;
  }
  double value = 0;
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty() || !(value > 0 && value <= kLargest)) return false;
  // The NTSC rates, as they are written rounded.
  for (int base : {24, 30, 48, 60, 120}) {
    if (std::abs(value - base * 1000.0 / 1001) < 0.01) {
      rate = {base * 1000, 1001};
      return true;
    }
  }
  const int thousandths = static_cast<int>(std::lround(value * 1000));
  const int common = std::gcd(thousandths, 1000);
  rate = {thousandths / common, 1000 / common};
  return rate.numerator > 0;
}

CLI::Validator FrameRateArgument() {
  return Expecting("frames per second above 0, up to 120 (25, 29.97, 30000/1001)", [](const std::string& text) {
    FrameRate rate;
    return ParseFrameRate(text, rate);
  });
}

bool ParseRange(const std::string& text, int& first, int& last) {
  constexpr int kLargest = 1 << 30;
  const size_t dots = text.find("..");
  return dots != std::string::npos && ParseInt(text.substr(0, dots), 0, kLargest, first) &&
         ParseInt(text.substr(dots + 2), first, kLargest, last);
}

CLI::Validator FrameRange() {
  return Expecting("frames A..B, counted from 0, A no more than B (250..499)", [](const std::string& text) {
    int first = 0, last = 0;
    return ParseRange(text, first, last);
  });
}

CLI::Validator Channel() {
  return Expecting("N=FILE with N 1..10", [](const std::string& text) {
    int channel = 0;
    std::string file;
    return ParseChannel(text, channel, file);
  });
}

std::wstring InputPath(const std::string& argument) {
  std::error_code error;
  if (!std::filesystem::exists(argument, error)) return Widen(argument);
  return OutputPath(argument);
}

std::wstring OutputPath(const std::string& argument) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
  return Widen(error ? argument : absolute.string());
}

}  // namespace mirq_tool
