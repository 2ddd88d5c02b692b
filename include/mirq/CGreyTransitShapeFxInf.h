// CGreyTransitShapeFxInf: a media's picture wiped away in the order of a grey transition map,
// with a soft ramp and a coloured edge band. Handed out by CMediaInf::GetFilterFxInf for a
// grey transit; lives as long as the filter. No member marks the project changed.
//
// The map is a picture file; its red channel orders the wipe (dark pixels go first). It loads
// at the next draw after setGreyTransitTexPath. Without a map the picture stays as it is.
#pragma once

#include "mirq/CBaseFxInf.h"
#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqRecords.h"

class CGreyTransitShapeFxCore;

class MIRQ_API CGreyTransitShapeFxInf : public CBaseFxInf {
 public:
  explicit CGreyTransitShapeFxInf(CGreyTransitShapeFxCore* core);
  CGreyTransitShapeFxInf(const CGreyTransitShapeFxInf&) = default;
  CGreyTransitShapeFxInf& operator=(const CGreyTransitShapeFxInf&) = default;

  // The map's path, owned by the filter; a path longer than 259 characters is cut.
  const wchar_t* getGreyTransitTexPath();
  long setGreyTransitTexPath(const wchar_t* path);
  // false: the transition follows the effect; true: the progress track (0..1 as stored).
  long SetGreyTransitProgressControl(bool control);

  MIRQ_FX_FRAME_FAMILY(GreyTransitProgress, float);
  MIRQ_FX_FRAME_FAMILY(GreyGentle, float);  // 0..100: how steeply alpha leaves the threshold
  MIRQ_FX_FRAME_FAMILY(GreyEdge, float);    // 0..1: half width of the edge band, in map values
  // The edge band's colour, 0..255 per channel.
  long CreateGreyEdgeColorFramePath();
  long DeleteGreyEdgeColorFramePath();
  MIRQ_FRAME_KEYS(GreyEdgeColor);
  MIRQ_FRAME_VALUES(GreyEdgeColorFrame, _ColorDataParams);
  // The map over the picture: offset in texture units, turn in radians, coordinate scale.
  MIRQ_FX_FRAME_FAMILY(GreyCentreX, float);
  MIRQ_FX_FRAME_FAMILY(GreyCentreY, float);
  MIRQ_FX_FRAME_FAMILY(GreyAngle, float);
  MIRQ_FX_FRAME_FAMILY(GreyRatioX, float);
  MIRQ_FX_FRAME_FAMILY(GreyRatioY, float);

 private:
  CGreyTransitShapeFxCore* core_;
};
