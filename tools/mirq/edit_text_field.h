// A text field over a value that lives elsewhere: it shows the value until the user types in it,
// then keeps what is typed until it is left.
#pragma once

#include <string>

namespace mirq_tool {

class TextField {
 public:
  // True when the user left the field after changing it; text() is then what they typed.
  bool Draw(const char* id, const std::string& value, bool multiline = false);
  const std::string& text() const { return typed_; }

 private:
  char buffer_[1024] = {};
  std::string typed_;
  bool editing_ = false;
};

}  // namespace mirq_tool
