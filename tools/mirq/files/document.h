// What `dump` and `library` print: a tree of named values, filled while a file is parsed so that
// whatever was read before a fault can still be shown, and printed as indented text or JSON.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace mirq_tool {

struct Node {
  enum class Kind {
    Group,    // named children (a JSON object)
    List,     // unnamed children in order (a JSON array)
    Integer,
    Real,
    Text,
    Enum,     // an integer with the data model's name for it, when it has one
    Floats,   // a block of floats, in rows of rowWidth (0: one row)
  };

  Kind kind = Kind::Group;
  std::string name;  // empty for list items
  int64_t integer = 0;
  float real = 0;
  std::string text;  // Text: the value; Enum: the name of the value, or empty
  std::vector<float> floats;
  size_t rowWidth = 0;
  bool compact = false;  // a small group or list that the text printer keeps on one line
  std::list<Node> children;  // a list, so references to children survive later additions

  Node& group(const std::string& childName, bool compactGroup = false);
  Node& list(const std::string& childName);
  Node& item();  // a group appended to a list
  void addInt(const std::string& childName, int64_t value);
  void addReal(const std::string& childName, float value);
  void addText(const std::string& childName, const std::string& value);
  void addEnum(const std::string& childName, int64_t value, const char* valueName);
  Node& addFloats(const std::string& childName, std::vector<float> values, size_t width);

  const Node* find(const std::string& childName) const;
};

// Indented text for people: "name: value", groups and lists nested by two spaces, list items
// led by "- ", compact groups as {a: 1, b: 2}. Strings are quoted.
std::string PrintText(const Node& root);
// JSON, indented; an Enum prints its number and, beside it, "<name>_name" with its name.
std::string PrintJson(const Node& root);

}  // namespace mirq_tool
