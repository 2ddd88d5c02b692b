#include "files/records.h"

namespace mirq_tool {

void ReadTransformRecord(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "transform record", [&] {
    ReadTrack(in, record, "path", ValueType::Transform);
    ReadTrack(in, record, "central_position", ValueType::Vector3);
  });
}

}  // namespace mirq_tool
