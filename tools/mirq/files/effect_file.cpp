#include "files/file_bodies.h"
#include "files/records.h"

namespace mirq_tool {
namespace {

void ReadEmbeddedFileTable(ByteReader& in, Node& record) {
  ReadWithLength(in, record, "embedded file table", [&] {
    const int32_t count = in.i32("embedded file count");
    record.addInt("count", count);
    Node& entries = record.list("entries");
    for (size_t i = 0, n = in.count(count, 12, "embedded file count"); i < n; ++i) {
      Node& entry = entries.item();
      entry.compact = true;
      ReadEnum(in, entry, "kind", {"picture", "picture sequence", "object file"});
      const int32_t offset = in.i32("embedded file offset");
      const int32_t size = in.i32("embedded file size");
      entry.addInt("offset", offset);
      entry.addInt("size", size);
      if (offset < 0 || size < 0 || static_cast<uint64_t>(offset) + static_cast<uint64_t>(size) > in.fileSize())
        throw FormatError("embedded file " + std::to_string(i) + " (offset " + std::to_string(offset) + ", " +
                          std::to_string(size) + " bytes) lies outside the file of " + std::to_string(in.fileSize()) +
                          " bytes");
    }
  });
}

// Read field by field, not by its length: files exist whose length is too small.
void ReadInformation(ByteReader& in, Node& record) {
  record.addInt("length", in.u32("record length"));
  ReadInt(in, record, "category");
  record.addInt("identifier", in.u32("identifier"));
  ReadString(in, record, "stored_name");
  ReadString(in, record, "description");
  ReadInt(in, record, "time_sensitivity");
  ReadInt(in, record, "swap_when_over");
  ReadInt(in, record, "more_than_two_channels");
}

constexpr TagReader kEffectTags[] = {
    {2, "camera", ReadCameraRecord},         {3, "object", ReadObjectRecord},
    {7, "light", ReadLightRecord},           {14, "information", ReadInformation},
    {15, "embedded_files", ReadEmbeddedFileTable},
};

}  // namespace

void ReadEffectBody(ByteReader& in, Node& body) {
  ReadInt(in, body, "use_lights");
  ReadTaggedRecords(in, body.list("records"), kEffectTags);
}

}  // namespace mirq_tool
