#include "files/document.h"

namespace mirq_tool {
namespace {

Node& Append(Node& parent, Node::Kind kind, const std::string& name) {
  Node& child = parent.children.emplace_back();
  child.kind = kind;
  child.name = name;
  return child;
}

}  // namespace

Node& Node::group(const std::string& childName, bool compactGroup) {
  Node& child = Append(*this, Kind::Group, childName);
  child.compact = compactGroup;
  return child;
}

Node& Node::list(const std::string& childName) { return Append(*this, Kind::List, childName); }

Node& Node::item() { return Append(*this, Kind::Group, ""); }

void Node::addInt(const std::string& childName, int64_t value) { Append(*this, Kind::Integer, childName).integer = value; }

void Node::addReal(const std::string& childName, float value) { Append(*this, Kind::Real, childName).real = value; }

void Node::addText(const std::string& childName, const std::string& value) {
  Append(*this, Kind::Text, childName).text = value;
}

void Node::addEnum(const std::string& childName, int64_t value, const char* valueName) {
  Node& child = Append(*this, Kind::Enum, childName);
  child.integer = value;
  if (valueName) child.text = valueName;
}

Node& Node::addFloats(const std::string& childName, std::vector<float> values, size_t width) {
  Node& child = Append(*this, Kind::Floats, childName);
  child.floats = std::move(values);
  child.rowWidth = width;
  return child;
}

const Node* Node::find(const std::string& childName) const {
  for (const Node& child : children)
    if (child.name == childName) return &child;
  return nullptr;
}

}  // namespace mirq_tool
