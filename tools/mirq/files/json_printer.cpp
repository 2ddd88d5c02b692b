// The JSON form of a document. Every string goes through Quote and every float that JSON cannot
// spell (NaN, infinities) is written as a string, so the output is always valid JSON.
#include <algorithm>
#include <cmath>

#include "files/document.h"
#include "files/scalar_format.h"

namespace mirq_tool {
namespace {

std::string Real(float value) { return std::isfinite(value) ? FormatReal(value) : Quote(FormatReal(value)); }

std::string FloatRow(const std::vector<float>& values, size_t begin, size_t end) {
  std::string out = "[";
  for (size_t i = begin; i < end; ++i) out += (i > begin ? ", " : "") + Real(values[i]);
  return out + "]";
}

void Value(std::string& out, const Node& node, size_t indent, bool oneLine);

// The members of a group as "key": value pairs; an Enum adds its name as a second member.
std::vector<std::string> Members(const Node& node, size_t indent, bool oneLine) {
  std::vector<std::string> members;
  for (const Node& child : node.children) {
    std::string member = Quote(child.name) + ": ";
    Value(member, child, indent, oneLine);
    members.push_back(member);
    if (child.kind == Node::Kind::Enum && !child.text.empty())
      members.push_back(Quote(child.name + "_name") + ": " + Quote(child.text));
  }
  return members;
}

void Container(std::string& out, const std::vector<std::string>& entries, char open, char close, size_t indent,
               bool oneLine) {
  if (entries.empty()) {
    out += std::string(1, open) + close;
    return;
  }
  const std::string pad(indent + 2, ' ');
  out += open;
  for (size_t i = 0; i < entries.size(); ++i) {
    out += oneLine ? (i ? ", " : "") : (i ? ",\n" : "\n") + pad;
    out += entries[i];
  }
  out += oneLine ? std::string(1, close) : "\n" + std::string(indent, ' ') + close;
}

void Value(std::string& out, const Node& node, size_t indent, bool oneLine) {
  oneLine = oneLine || node.compact;
  switch (node.kind) {
    case Node::Kind::Integer:
    case Node::Kind::Enum: out += std::to_string(node.integer); return;
    case Node::Kind::Real: out += Real(node.real); return;
    case Node::Kind::Text: out += Quote(node.text); return;
    case Node::Kind::Floats: {
      if (node.rowWidth == 0 || node.floats.size() <= node.rowWidth) {
        out += FloatRow(node.floats, 0, node.floats.size());
        return;
      }
      std::vector<std::string> rows;
      for (size_t row = 0; row < node.floats.size(); row += node.rowWidth)
        rows.push_back(FloatRow(node.floats, row, std::min(row + node.rowWidth, node.floats.size())));
      Container(out, rows, '[', ']', indent, oneLine);
      return;
    }
    case Node::Kind::Group: Container(out, Members(node, indent + 2, oneLine), '{', '}', indent, oneLine); return;
    case Node::Kind::List: {
      std::vector<std::string> items;
      for (const Node& child : node.children) {
        std::string item;
        Value(item, child, indent + 2, oneLine);
        items.push_back(item);
      }
      Container(out, items, '[', ']', indent, oneLine);
      return;
    }
  }
}

}  // namespace

std::string PrintJson(const Node& root) {
  std::string out;
  Value(out, root, 0, false);
  return out + "\n";
}

}  // namespace mirq_tool
