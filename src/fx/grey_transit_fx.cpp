#include "fx/grey_transit_fx.h"

#include <cwchar>

#include "fx/track_at.h"
#include "gfx/effect.h"
#include "gfx/texture_loader.h"
#include "mirq/CGreyTransitShapeFxInf.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text.h"

using mirq::TrackAt;

namespace {

// The pass draws the picture texel for texel and a smooth map mostly magnified: level 0 only
// spares a software rasteriser the mip level of every pixel.
constexpr mirq::gfx::SamplerDesc kClampedSampler{.filter = mirq::gfx::TextureFilter::Linear,
                                                 .address = mirq::gfx::TextureAddress::Clamp,
                                                 .levelZeroOnly = true};

// The soft edge steepens the map's ramp many times: each bit of a deep map smooths it.
constexpr mirq::gfx::PngDepth kMapDepth = mirq::gfx::PngDepth::kGreyAsStored;

std::unique_ptr<mirq::gfx::Texture> Reported(std::unique_ptr<mirq::gfx::Texture> texture) {
  if (!texture) mirq::ShowMessage(L"tex", L"");
  return texture;
}

}  // namespace

CGreyTransitShapeFxCore::CGreyTransitShapeFxCore()
    : CBaseFxCore(FX_GREY_TRANSIT), inf_(std::make_unique<CGreyTransitShapeFxInf>(this)) {
  progress_.SetClamp(0.0f, 100.0f);
  gentle_.SetClamp(0.0f, 100.0f);
  edge_.SetClamp(0.0f, 1.0f);
}

CGreyTransitShapeFxCore::~CGreyTransitShapeFxCore() = default;

CBaseFxInf* CGreyTransitShapeFxCore::GetFxInf() { return inf_.get(); }

std::unique_ptr<CBaseFxCore> CGreyTransitShapeFxCore::Clone() const {
  return std::make_unique<CGreyTransitShapeFxCore>();
}

void CGreyTransitShapeFxCore::SetPath(const wchar_t* path) {
  const wchar_t* given = path ? path : L"";
  // Bytes an effect file carried belong to the old path: saved under the new one they would
  // embed the wrong picture.
  if (std::wcsncmp(given, path_, MIRQ_MAX_PATH - 1) != 0) imageBytes_.clear();
  mirq::CopyToField(path_, given, MIRQ_MAX_PATH);
  texture_.reset();
  reload_ = true;
}

void CGreyTransitShapeFxCore::LoadMap() {
  texture_.reset();
  if (!imageBytes_.empty())
    texture_ = Reported(mirq::gfx::DecodeTexture(imageBytes_.data(), imageBytes_.size(), nullptr, kMapDepth));
  else if (path_[0] != 0)
    texture_ = Reported(
        mirq::gfx::DecodeTextureFile(mirq::ToFsPath(mirq::ResolveLibraryPath(path_)), nullptr, kMapDepth));
}

D3DXMATRIX CGreyTransitShapeFxCore::MapMatrix(float cx, float cy, float angle, float rx, float ry) {
  D3DXMATRIX centre, turn, back, scale;
  D3DXMatrixTranslation(&centre, -0.5f, -0.5f, 0);
  D3DXMatrixRotationZ(&turn, angle);
  D3DXMatrixTranslation(&back, cx + 0.5f, cy + 0.5f, 0);
  D3DXMatrixScaling(&scale, rx, ry, 1);
  return centre * turn * back * scale;
}

CGreyTransitShapeFxCore::Values CGreyTransitShapeFxCore::ValuesAt(float progress) const {
  const float v = progressControl != 0 ? TrackAt(progress_, progress) : progress;
  const _ColorDataParams colour = TrackAt(edgeColour_, progress);
  return {1 - v,
          2 * v - 1,
          TrackAt(gentle_, progress),
          TrackAt(edge_, progress),
          D3DXVECTOR3(static_cast<float>(colour.red) / 255, static_cast<float>(colour.green) / 255,
                      static_cast<float>(colour.blue) / 255),
          MapMatrix(TrackAt(centreX_, progress), TrackAt(centreY_, progress), TrackAt(angle_, progress),
                    TrackAt(ratioX_, progress), TrackAt(ratioY_, progress))};
}

long CGreyTransitShapeFxCore::SetFilterParam(mirq::gfx::Effect& effect, const mirq::gfx::Texture& input,
                                             float progress) {
  if (reload_) {
    reload_ = false;
    LoadMap();
  }
  effect.SetTexture("g_Texture", &input, kClampedSampler);
  effect.SetTexture("GreyTransit", texture_.get(), kClampedSampler);
  const Values values = ValuesAt(progress);
  const bool written = effect.SetFloat("mGreyShadeProgress", values.threshold) &&
                       effect.SetFloat("mGreyControllenlen", values.shift) &&
                       effect.SetFloat("mGreyGentle", values.gentle) && effect.SetFloat("mGreyEdge", values.edge) &&
                       effect.SetVector("mGreyEdgeColor", values.edgeColour) &&
                       effect.SetMatrix("mGreyMatrix", values.mapMatrix);
  return written ? S_OK : E_FAIL;
}

long CGreyTransitShapeFxCore::SaveFx(mirq::BinaryWriter& out, int embed) const {
  out.write(static_cast<int32_t>(embed));
  if (embed != 0) out.write(embedPosition_);
  out.write(progressControl);
  for (const CFrameCore<float>* track : {&progress_, &gentle_, &edge_})
    if (track->SaveTrack(out) != S_OK) return E_FAIL;
  if (edgeColour_.SaveTrack(out) != S_OK) return E_FAIL;
  for (const CFrameCore<float>* track : {&centreX_, &centreY_, &angle_, &ratioX_, &ratioY_})
    if (track->SaveTrack(out) != S_OK) return E_FAIL;
  out.writeUtf16(path_);
  return out.ok() ? S_OK : E_FAIL;
}

long CGreyTransitShapeFxCore::LoadFx(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table) {
  int32_t embed = 0;
  int32_t position = -1;
  if (!in.read(embed) || (embed != 0 && !in.read(position)) || !in.read(progressControl)) return E_FAIL;
  for (CFrameCore<float>* track : {&progress_, &gentle_, &edge_})
    if (track->LoadTrack(in) != S_OK) return E_FAIL;
  if (edgeColour_.LoadTrack(in) != S_OK) return E_FAIL;
  for (CFrameCore<float>* track : {&centreX_, &centreY_, &angle_, &ratioX_, &ratioY_})
    if (track->LoadTrack(in) != S_OK) return E_FAIL;
  if (!in.readStringField(path_, MIRQ_MAX_PATH)) return E_FAIL;
  mirq::KeepInLibrary(path_, MIRQ_MAX_PATH);
  embedPosition_ = position;
  imageBytes_.clear();
  // A record without a position (-1: nothing was embedded) names its map by path alone.
  if (embed != 0 && position >= 0 && table && !mirq::ReadEmbeddedBytes(in, *table, position, imageBytes_))
    return E_FAIL;
  reload_ = false;
  LoadMap();
  return S_OK;
}

long CGreyTransitShapeFxCore::CollectTexture(mirq::EmbedList& list) {
  embedPosition_ = -1;
  // No map, nothing to embed: an empty path would fail the save.
  if (path_[0] == 0 && imageBytes_.empty()) return S_OK;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == mirq::EMBED_PICTURE && list[i].path == path_) {
      embedPosition_ = static_cast<int32_t>(i);
      return S_OK;
    }
  }
  mirq::EmbedRecord record;
  record.kind = mirq::EMBED_PICTURE;
  record.path = path_;
  if (!imageBytes_.empty()) {
    record.bytes = imageBytes_.data();
    record.size = imageBytes_.size();
  }
  embedPosition_ = static_cast<int32_t>(list.size());
  list.push_back(std::move(record));
  return S_OK;
}
