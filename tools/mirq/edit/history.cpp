#include "edit/history.h"

namespace mirq_tool {

void EditHistory::Push(std::unique_ptr<EditStep> step, bool continuing) {
  if (position_ < steps_.size()) {
    steps_.resize(position_);
    if (saved_ > static_cast<long>(position_)) saved_ = -1;
  }
  // A step absorbed into one that is saved would hide a change from the mark.
  if (continuing && position_ > 0 && saved_ != static_cast<long>(position_) && steps_.back()->Absorb(*step)) return;
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > kLimit) {
    steps_.erase(steps_.begin());
    --position_;
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
  }
}

const EditStep* EditHistory::Undo(CMirqInf* engine) {
  if (!CanUndo()) return nullptr;
  EditStep& step = *steps_[--position_];
  step.Undo(engine);
  return &step;
}

const EditStep* EditHistory::Redo(CMirqInf* engine) {
  if (!CanRedo()) return nullptr;
  EditStep& step = *steps_[position_++];
  step.Redo(engine);
  return &step;
}

}  // namespace mirq_tool
