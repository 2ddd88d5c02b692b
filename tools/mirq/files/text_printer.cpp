// The indented text form of a document.
#include <algorithm>

#include "files/document.h"
#include "files/scalar_format.h"

namespace mirq_tool {
namespace {

std::string FloatRow(const std::vector<float>& values, size_t begin, size_t end) {
  std::string out = "[";
  for (size_t i = begin; i < end; ++i) out += (i > begin ? ", " : "") + FormatReal(values[i]);
  return out + "]";
}

bool IsRows(const Node& node) { return node.rowWidth != 0 && node.floats.size() > node.rowWidth; }

std::string Inline(const Node& node) {
  switch (node.kind) {
    case Node::Kind::Integer: return std::to_string(node.integer);
    case Node::Kind::Real: return FormatReal(node.real);
    case Node::Kind::Text: return Quote(node.text);
    case Node::Kind::Enum:
      return node.text.empty() ? std::to_string(node.integer) : std::to_string(node.integer) + " (" + node.text + ")";
    case Node::Kind::Floats: return FloatRow(node.floats, 0, node.floats.size());
    case Node::Kind::Group:
    case Node::Kind::List: {
      const bool group = node.kind == Node::Kind::Group;
      std::string out = group ? "{" : "[";
      bool first = true;
      for (const Node& child : node.children) {
        out += first ? "" : ", ";
        first = false;
        out += (group ? child.name + ": " : "") + Inline(child);
      }
      return out + (group ? "}" : "]");
    }
  }
  return "";
}

// Whether a node prints on its own line after "name: " or "- ".
bool OnOneLine(const Node& node) {
  if (node.kind == Node::Kind::Group || node.kind == Node::Kind::List) return node.compact || node.children.empty();
  return node.kind != Node::Kind::Floats || !IsRows(node);
}

void Block(std::string& out, const Node& node, size_t indent);

void Child(std::string& out, const Node& node, size_t indent, bool listItem) {
  const std::string pad(indent, ' ');
  const std::string lead = listItem ? pad + "- " : pad + node.name + ":";
  if (OnOneLine(node)) {
    out += lead + (listItem ? "" : " ") + Inline(node) + "\n";
    return;
  }
  if (listItem && node.kind == Node::Kind::Group) {
    // The first field shares the dash's line, the others line up under it.
    std::string fields;
    Block(fields, node, indent + 2);
    out += pad + "- " + fields.substr(indent + 2);
    return;
  }
  out += lead + "\n";
  Block(out, node, indent + 2);
}

void Block(std::string& out, const Node& node, size_t indent) {
  if (node.kind == Node::Kind::Floats) {
    for (size_t row = 0; row < node.floats.size(); row += node.rowWidth)
      out += std::string(indent, ' ') + "- " +
             FloatRow(node.floats, row, std::min(row + node.rowWidth, node.floats.size())) + "\n";
    return;
  }
  for (const Node& child : node.children) Child(out, child, indent, node.kind == Node::Kind::List);
}

}  // namespace

std::string PrintText(const Node& root) {
  std::string out;
  Block(out, root, 0);
  return out;
}

}  // namespace mirq_tool
