#include "fx/shape_fx_factory.h"

#include "fx/change_shape_fx.h"
#include "fx/font_shape_fx.h"
#include "fx/grey_shade_fx.h"
#include "fx/grey_transit_fx.h"
#include "fx/peel_shape_fx.h"
#include "fx/ripple_shape_fx.h"
#include "fx/sphere_shape_fx.h"

namespace mirq {

std::unique_ptr<CBaseFxCore> CreateShapeFx(uint32_t type) {
  switch (type) {
    case FX_RIPPLE:
      return std::make_unique<CRippleShapeFxCore>();
    case FX_PEEL:
      return std::make_unique<CPeelShapeFxCore>();
    case FX_SPHERE:
      return std::make_unique<CSphereShapeFxCore>();
    case FX_CHANGE:
      return std::make_unique<CChangeShapeFxCore>();
    case FX_FONT:
      return std::make_unique<CFontShapeFxCore>();
    default:
      return nullptr;
  }
}

std::unique_ptr<CBaseFxCore> CreateFilterFx(uint32_t type) {
  switch (type) {
    case FX_GREY_SHADE:
      return std::make_unique<CGreyShadeShapeFxCore>();
    case FX_GREY_TRANSIT:
      return std::make_unique<CGreyTransitShapeFxCore>();
    default:
      return nullptr;
  }
}

}  // namespace mirq
