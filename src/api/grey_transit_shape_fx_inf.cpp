#include "mirq/CGreyTransitShapeFxInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/grey_transit_fx.h"

using mirq::EditMark;
namespace family = mirq::frame_family;

CGreyTransitShapeFxInf::CGreyTransitShapeFxInf(CGreyTransitShapeFxCore* core) : CBaseFxInf(core->type()), core_(core) {}

const wchar_t* CGreyTransitShapeFxInf::getGreyTransitTexPath() try { return core_->path(); } MIRQ_API_CATCH(L"")

long CGreyTransitShapeFxInf::setGreyTransitTexPath(const wchar_t* path) try {
  core_->SetPath(path);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::SetGreyTransitProgressControl(bool control) try {
  core_->progressControl = control ? 1 : 0;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyTransitProgress, float, EditMark::kNever, core_->Progress())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyGentle, float, EditMark::kNever, core_->Gentle())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyEdge, float, EditMark::kNever, core_->Edge())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyCentreX, float, EditMark::kNever, core_->CentreX())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyCentreY, float, EditMark::kNever, core_->CentreY())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyAngle, float, EditMark::kNever, core_->Angle())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyRatioX, float, EditMark::kNever, core_->RatioX())
MIRQ_DEFINE_FX_FRAME_FAMILY(CGreyTransitShapeFxInf, GreyRatioY, float, EditMark::kNever, core_->RatioY())

// The edge colour's path members carry "FramePath" in their names; keys go on an existing path
// only, as on the other tracks of effects.
long CGreyTransitShapeFxInf::CreateGreyEdgeColorFramePath() try {
  return family::CreatePath(core_->EdgeColour(), EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::DeleteGreyEdgeColorFramePath() try {
  return family::DeletePath(core_->EdgeColour(), EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::DeleteAllGreyEdgeColorFrame() try {
  return family::DeleteAll(core_->EdgeColour(), EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::CreateGreyEdgeColorFrame(int frame) try {
  return family::CreateOnPath(core_->EdgeColour(), frame, EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::DeleteGreyEdgeColorFrame(int frame) try {
  return family::Delete(core_->EdgeColour(), frame, EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::CopyGreyEdgeColorFrame(int frame) try {
  return family::Copy(core_->EdgeColour(), frame, EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

long CGreyTransitShapeFxInf::PasteGreyEdgeColorFrame(int frame) try {
  return family::Paste(core_->EdgeColour(), frame, EditMark::kNever);
} MIRQ_API_CATCH(E_FAIL)

int CGreyTransitShapeFxInf::IsCopyGreyEdgeColorFrame() try { return family::IsCopy(core_->EdgeColour()); } MIRQ_API_CATCH(0)

long CGreyTransitShapeFxInf::CheckUpGreyEdgeColorFrame(std::vector<int>& frames) try {
  return family::CheckUp(core_->EdgeColour(), frames);
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FRAME_VALUES(CGreyTransitShapeFxInf, GreyEdgeColorFrame, _ColorDataParams, EditMark::kNever,
                         core_->EdgeColour())
