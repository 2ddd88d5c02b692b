#include "mirq/CFontShapeFxInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/font_shape_fx.h"

CFontShapeFxInf::CFontShapeFxInf(CFontShapeFxCore* core) : CBaseFxInf(core->type()), core_(core) {}

// Set also tells the effect to push the values at the next frame.
#define MIRQ_DEFINE_FONT_TRACK(X)                                                                  \
  MIRQ_DEFINE_FRAME_KEYS(CFontShapeFxInf, X, mirq::EditMark::kEdits, core_->X())                  \
  long CFontShapeFxInf::Set##X(float value, int frame) try {                                       \
    core_->MarkChanged();                                                                          \
    return mirq::frame_family::Set<float>(core_->X(), value, frame, mirq::EditMark::kEdits);       \
  } MIRQ_API_CATCH(E_FAIL)                                                                         \
  long CFontShapeFxInf::Get##X(float& value, int frame) try {                                      \
    return mirq::frame_family::Get<float>(core_->X(), value, frame);                              \
  } MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FONT_TRACK(Dev)
MIRQ_DEFINE_FONT_TRACK(Ext)
MIRQ_DEFINE_FONT_TRACK(Out)
