#include "mirq/CMirqInf.h"

#include "engine/mirq_core.h"

CMirqInf::CMirqInf() : core_(new CMirqCore), language_(MIRQ_LANGUAGE_CHINESE) {}

CMirqInf::~CMirqInf() { delete core_; }

CMirqInf& CMirqInf::operator=(const CMirqInf& other) {
  core_ = other.core_;
  language_ = other.language_;
  return *this;
}

MIRQ_LANGUAGE_TYPE CMirqInf::getLanguageType() { return language_; }

unsigned CMirqInf::GetWidth() { return core_->width(); }
unsigned CMirqInf::GetHeight() { return core_->height(); }

CMirqInf* getMirq() {
  static CMirqInf instance;
  return &instance;
}
