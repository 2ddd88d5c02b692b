// Undo and redo: a list of steps, each of which knows how to take back and bring back one
// change. Most steps hold the before and after of the one thing they changed; only changes of
// the effect's structure hold a copy of the whole effect.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CMirqInf;

namespace mirq_tool {

class EditStep {
 public:
  explicit EditStep(std::string label) : label_(std::move(label)) {}
  virtual ~EditStep() = default;
  virtual void Undo(CMirqInf* engine) = 0;
  virtual void Redo(CMirqInf* engine) = 0;
  // Takes next into this step when both are one continuing change (a drag): one undo then
  // takes back the whole drag. False leaves next to be a step of its own.
  virtual bool Absorb(const EditStep& next) {
    (void)next;
    return false;
  }
  // True when undoing or redoing changes which things there are, not only their values.
  virtual bool Structural() const { return false; }
  const std::string& label() const { return label_; }

 private:
  std::string label_;
};

class EditHistory {
 public:
  static constexpr size_t kLimit = 200;

  // A change just made. Drops the steps that were undone; continuing asks the last step to
  // absorb this one. The oldest steps go beyond kLimit.
  void Push(std::unique_ptr<EditStep> step, bool continuing);
  // The step undone or redone, null when there was none.
  const EditStep* Undo(CMirqInf* engine);
  const EditStep* Redo(CMirqInf* engine);
  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  size_t size() const { return steps_.size(); }

  // The effect as it is now is the one in its file.
  void MarkSaved() { saved_ = static_cast<long>(position_); }
  bool Changed() const { return saved_ != static_cast<long>(position_); }

 private:
  std::vector<std::unique_ptr<EditStep>> steps_;
  size_t position_ = 0;  // steps before this are done
  long saved_ = 0;       // the position saved, -1 once no undo or redo can reach it
};

}  // namespace mirq_tool
