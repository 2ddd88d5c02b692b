#include "files/records.h"

namespace mirq_tool {
namespace {

void ReadViewArea(ByteReader& in, Node& record) { ReadTrackInto(in, record, ValueType::Float); }
void ReadCameraLight(ByteReader& in, Node& record) { ReadTrackInto(in, record, ValueType::Colour); }

constexpr TagReader kCameraTags[] = {
    {1, "transform", ReadTransformRecord},
    {11, "view_area", ReadViewArea},
    {12, "camera_light", ReadCameraLight},
};

}  // namespace

void ReadCameraRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "camera record", [&] { ReadTaggedRecords(in, record.list("records"), kCameraTags); });
}

}  // namespace mirq_tool
