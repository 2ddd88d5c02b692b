// The camera record of effect files: tagged sub-records for the view area, the camera light and
// the transform.
#include "scene/camera_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

long CCameraCore::SaveCameraRecord(BinaryWriter& out) const {
  out.write(kRecordTag);
  int64_t length = out.placeholder();
  out.write(kViewAreaTag);
  viewArea.SaveTrack(out);
  out.write(kCameraLightTag);
  cameraLight.SaveTrack(out);
  SaveTransformRecord(out);
  out.patchLength(length);
  return out.ok() ? 0 : E_FAIL;
}

namespace {

// A sub-record this reader does not know: its length and that many bytes.
bool SkipUnknown(BinaryReader& in) {
  uint32_t length = 0;
  return in.read(length) && in.skip(length);
}

}  // namespace

// Sub-records are read into copies and committed together once the whole record checks out.
long CCameraCore::LoadCameraRecord(BinaryReader& in) {
  uint32_t length = 0;
  if (!in.read(length)) return E_FAIL;
  int64_t recordEnd = in.tell() + length;
  int64_t outerEnd = in.narrow(length);

  CFrameCore<float> area;
  area.AssignTrack(viewArea);
  CFrameCore<_ColorDataParams> light;
  light.AssignTrack(cameraLight);
  CTransformCore transform(*this);
  while (in.ok() && in.tell() < recordEnd) {
    int32_t tag = 0;
    if (!in.read(tag)) break;
    bool read = false;
    switch (tag) {
      case kViewAreaTag: read = area.LoadTrack(in) == 0; break;
      case kCameraLightTag: read = light.LoadTrack(in) == 0; break;
      case CTransformCore::kRecordTag: read = transform.LoadTransformRecord(in) == 0; break;
      default: read = SkipUnknown(in); break;
    }
    if (!read) in.fail();
  }
  bool whole = in.ok() && in.tell() == recordEnd;
  in.restoreEnd(outerEnd);
  if (!whole) {
    in.fail();
    return E_FAIL;
  }
  viewArea.AssignTrack(area);
  cameraLight.AssignTrack(light);
  Path().AssignTrack(transform.Path());
  CentralPosition().AssignTrack(transform.CentralPosition());
  return 0;
}
