// The ASCII form: "Name: value, value, ... { children }", comments from ';' to the end of the
// line, arrays written as "Name: *count { a: values }".
#include <cstdint>
#include <string_view>

#include "import/fbx_node_reading.h"

namespace mirq {
namespace {

constexpr int kDeepest = 64;

// How often c occurs. Arrays are most of a large file: counting in fixed blocks lets the
// compiler count many bytes at once, several times faster than std::count over megabytes.
uint64_t CountOf(std::string_view text, char c) {
  constexpr size_t kBlock = 64;
  uint64_t total = 0;
  size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    unsigned block = 0;
    for (size_t k = 0; k < kBlock; ++k) block += text[i + k] == c;
    total += block;
  }
  for (; i < text.size(); ++i) total += text[i] == c;
  return total;
}

enum class Token { End, Name, Word, String, Comma, Open, Close, Bad };

class AsciiNodes {
 public:
  explicit AsciiNodes(std::string_view text) : text_(text) {}

  bool Read(FbxNode& root) { return ReadNodes(root, 0, false); }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  static bool IsDelimiter(char c) {
    return IsSpace(c) || c == ',' || c == '{' || c == '}' || c == '"' || c == ':' || c == ';';
  }

  void SkipSpace() {
    while (position_ < text_.size()) {
      const char c = text_[position_];
      if (c == ';') {
        const size_t end = text_.find('\n', position_);
        position_ = end == std::string_view::npos ? text_.size() : end;
      } else if (IsSpace(c)) {
        ++position_;
      } else {
        return;
      }
    }
  }

  // The next token; its text (a word, a name without its colon, a string without quotes).
  Token Next(std::string_view& word) {
    SkipSpace();
    if (position_ >= text_.size()) return Token::End;
    const char c = text_[position_];
    if (c == ',' || c == '{' || c == '}') {
      ++position_;
      return c == ',' ? Token::Comma : c == '{' ? Token::Open : Token::Close;
    }
    if (c == '"') {
      const size_t end = text_.find('"', position_ + 1);
      if (end == std::string_view::npos) return Token::Bad;
      word = text_.substr(position_ + 1, end - position_ - 1);
      position_ = end + 1;
      return Token::String;
    }
    const size_t start = position_;
    while (position_ < text_.size() && !IsDelimiter(text_[position_])) ++position_;
    if (position_ == start) return Token::Bad;
    word = text_.substr(start, position_ - start);
    SkipSpace();
    if (position_ < text_.size() && text_[position_] == ':') {
      ++position_;
      return Token::Name;
    }
    return Token::Word;
  }

  Token Peek() {
    const size_t saved = position_;
    std::string_view ignored;
    const Token token = Next(ignored);
    position_ = saved;
    return token;
  }

  // The values of an array ("a: ...") run to the brace that closes it: counted, not parsed.
  bool ReadArrayValues(FbxNode& node, bool countNegatives) {
    const size_t end = text_.find('}', position_);
    if (end == std::string_view::npos) return false;
    const std::string_view values = text_.substr(position_, end - position_);
    if (values.find_first_not_of(" \t\r\n") != std::string_view::npos)
      node.values = CountOf(values, ',') + 1;
    if (countNegatives) node.negatives = CountOf(values, '-');
    position_ = end;
    return true;
  }

  bool ReadValues(FbxNode& node, bool countNegatives) {
    if (node.name == "a") return ReadArrayValues(node, countNegatives);
    for (;;) {
      const Token token = Peek();
      if (token != Token::Word && token != Token::String) return true;
      std::string_view word;
      Next(word);
      if (token == Token::String && node.values == 0) node.firstString = word;
      if (countNegatives && token == Token::Word && word.front() == '-') ++node.negatives;
      ++node.values;
      if (Peek() != Token::Comma) return true;
      Next(word);
    }
  }

  bool ReadNodes(FbxNode& parent, int depth, bool closed) {
    if (depth > kDeepest) return false;
    for (;;) {
      std::string_view word;
      const Token token = Next(word);
      if (token == Token::End) return !closed;
      if (token == Token::Close) return closed;
      if (token != Token::Name) return false;
      FbxNode& node = parent.children.emplace_back();
      node.name = word;
      if (!ReadValues(node, node.name == kFbxPolygonIndices || parent.name == kFbxPolygonIndices)) return false;
      if (Peek() != Token::Open) continue;
      Next(word);
      if (!ReadNodes(node, depth + 1, true)) return false;
    }
  }

  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace

bool ReadAsciiFbxNodes(std::string_view text, FbxNode& root) { return AsciiNodes(text).Read(root); }

}  // namespace mirq
