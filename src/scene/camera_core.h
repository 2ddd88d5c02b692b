// CCameraCore: the effect camera, what the effect looks like when played.
//
// A transform node that looks along its local +Z with its local +Y up. Its path moves and turns
// it over the effect's progress; its view area (vertical field of view, radians) is a track.
// After UpdateMatrices, UpdateCameraView derives the eye, the look-at point and the view matrix
// from the local matrix (a camera has no parent). Effect files store it as the camera record
// (tag 2): the view-area track (sub-tag 11), the camera-light track (12) and the transform
// record (1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "anim/frame_core.h"
#include "io/binary_file.h"
#include "mirq/CCameraInf.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqRecords.h"
#include "scene/color_vertex.h"
#include "scene/transform_core.h"

class CEffectCore;

class CCameraCore : public CTransformCore {
 public:
  static constexpr int32_t kRecordTag = 2;
  static constexpr int32_t kViewAreaTag = 11;
  static constexpr int32_t kCameraLightTag = 12;
  static constexpr uint32_t kFrustumColor = 0x770000FF;
  static constexpr float kDefaultViewArea = D3DX_PI / 4;

  explicit CCameraCore(CEffectCore* effect);
  CCameraCore(const CCameraCore&) = delete;
  CCameraCore& operator=(const CCameraCore&) = delete;
  ~CCameraCore() override;

  CCameraInf* inf() const { return inf_.get(); }

  // Eye, look-at point, up point and view matrix from the local matrix of the last
  // UpdateMatrices.
  void UpdateCameraView();
  const D3DXVECTOR3& Eye() const { return eye_; }
  const D3DXVECTOR3& LookAtPoint() const { return lookAt_; }
  const D3DXVECTOR3& UpPoint() const { return upPoint_; }
  const D3DXMATRIX& ViewMatrix() const { return view_; }

  // The four frustum lines in camera space, from the eye to the view's corners at distance 20,
  // with the engine's aspect, as pairs of points; returns the view area at progress.
  float BuildCameraFrustum(float progress, std::array<mirq::ColorVertex, 8>& lines) const;

  // The record with its tag and length; the reader starts after the tag and skips sub-records
  // it does not know. A record that is truncated, runs past its length or holds a broken track
  // fails with E_FAIL and leaves the camera as it was.
  long SaveCameraRecord(mirq::BinaryWriter& out) const;
  long LoadCameraRecord(mirq::BinaryReader& in);

  CFrameCore<float> viewArea{kDefaultViewArea};  // radians, 0..pi
  // Stored, edited and saved; nothing draws with it.
  CFrameCore<_ColorDataParams> cameraLight{{255, 255, 255}};
  uint8_t selected = 0;  // the pick flag

 private:
  D3DXVECTOR3 eye_{0, 0, 0};
  D3DXVECTOR3 lookAt_{0, 0, 1};
  D3DXVECTOR3 upPoint_{0, 1, 0};
  D3DXMATRIX view_;
  std::unique_ptr<CCameraInf> inf_;
};
