// The bodies of the library files, after the common header and identifier. Each reads up to
// the reader's limit: the end the data length gives, or the end of an object file.
#pragma once

#include "files/byte_reader.h"
#include "files/document.h"

namespace mirq_tool {

void ReadEffectBody(ByteReader& in, Node& body);
void ReadObjectBody(ByteReader& in, Node& body);
void ReadMaterialBody(ByteReader& in, Node& body);
void ReadPathBody(ByteReader& in, Node& body);
void ReadMediaBody(ByteReader& in, Node& body);
void ReadFontBody(ByteReader& in, Node& body);

}  // namespace mirq_tool
