// CGreyTransitShapeFxCore: a filter that wipes a media's picture away in the order of a grey
// transition map. As the transition v runs from 0 to 1, pixels whose map value lies below the
// moving threshold turn transparent: dark ones first, bright ones last. The gentle track
// steepens the alpha ramp about the threshold, the edge track gives the band about it the
// edge colour, and five tracks move, turn and stretch the map over the picture.
//
// The map is a picture file named by path, loaded at the next draw after the path changes,
// or at once when a record is read; an effect file may carry its bytes, which are kept and
// embedded again. Without a map the filter leaves the picture as it is. A copied media gets
// a grey transit with the defaults.
#pragma once

#include <memory>
#include <vector>

#include "fx/base_fx_core.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTypes.h"

class CGreyTransitShapeFxInf;

class CGreyTransitShapeFxCore final : public CBaseFxCore {
 public:
  static constexpr const char* kTechnique = "GreyTransitRender";

  CGreyTransitShapeFxCore();
  ~CGreyTransitShapeFxCore() override;
  CGreyTransitShapeFxCore(const CGreyTransitShapeFxCore&) = delete;

  long SetFilterParam(mirq::gfx::Effect& effect, const mirq::gfx::Texture& input, float progress) override;
  bool PassesThrough() const override { return texture_ == nullptr; }
  CBaseFxInf* GetFxInf() override;
  const char* GetFragmentName() const override { return kTechnique; }
  long LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) override;
  long SaveFx(mirq::BinaryWriter& out, int embed) const override;
  long CollectTexture(mirq::EmbedList& list) override;
  // The copy rule: a copied media's grey transit starts from the defaults.
  std::unique_ptr<CBaseFxCore> Clone() const override;

  // What the shader is given at a progress.
  struct Values {
    float threshold;  // mGreyShadeProgress: 1 - v
    float shift;      // mGreyControllenlen: 2v - 1
    float gentle;
    float edge;
    D3DXVECTOR3 edgeColour;  // 0..1
    D3DXMATRIX mapMatrix;    // texture coordinate to map coordinate
  };
  Values ValuesAt(float progress) const;
  // The map matrix for a centre offset, a turn in radians and a ratio.
  static D3DXMATRIX MapMatrix(float cx, float cy, float angle, float rx, float ry);

  const wchar_t* path() const { return path_; }
  // Keeps path (cut to its field) and loads the map at the next draw, the same path too.
  void SetPath(const wchar_t* path);
  int embedPosition() const { return embedPosition_; }
  const std::vector<uint8_t>& imageBytes() const { return imageBytes_; }
  const mirq::gfx::Texture* texture() const { return texture_.get(); }

  CFrameCore<float>& Progress() { return progress_; }
  CFrameCore<float>& Gentle() { return gentle_; }
  CFrameCore<float>& Edge() { return edge_; }
  CFrameCore<_ColorDataParams>& EdgeColour() { return edgeColour_; }
  CFrameCore<float>& CentreX() { return centreX_; }
  CFrameCore<float>& CentreY() { return centreY_; }
  CFrameCore<float>& Angle() { return angle_; }
  CFrameCore<float>& RatioX() { return ratioX_; }
  CFrameCore<float>& RatioY() { return ratioY_; }
  int32_t progressControl = 0;  // 0: the transition follows the effect; other: the progress track

 private:
  void LoadMap();

  CFrameCore<float> progress_{0.0f};
  CFrameCore<float> gentle_{0.0f};
  CFrameCore<float> edge_{0.0f};
  CFrameCore<_ColorDataParams> edgeColour_;
  CFrameCore<float> centreX_{0.0f};
  CFrameCore<float> centreY_{0.0f};
  CFrameCore<float> angle_{0.0f};
  CFrameCore<float> ratioX_{1.0f};
  CFrameCore<float> ratioY_{1.0f};
  wchar_t path_[MIRQ_MAX_PATH] = {};
  bool reload_ = false;
  int32_t embedPosition_ = -1;
  std::vector<uint8_t> imageBytes_;  // the map's file as an effect file carried it
  std::unique_ptr<mirq::gfx::Texture> texture_;
  std::unique_ptr<CGreyTransitShapeFxInf> inf_;
};
