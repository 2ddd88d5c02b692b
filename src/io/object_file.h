// The parts of object files (.ZRO) that both of their readers need: the signature, the
// identity (preview and stored name), bounded name fields and the tagged-record loop.
//
// Layout: type 2, magic "ZRO_FILE_01" (no data length), preview, identifier, default render
// face, material count, then records to the end of the file, each opened by an int32 tag:
// 0 material, 1 path, 4 mesh body, 8 shape effect, others an int32 length and their bytes.
#pragma once

#include <cstdint>

#include "io/binary_file.h"

namespace mirq {

inline constexpr int32_t kObjectMaterialTag = 0;
inline constexpr int32_t kObjectPathTag = 1;
inline constexpr int32_t kMeshBodyTag = 4;
inline constexpr int32_t kShapeEffectTag = 8;

// Type and magic at the reader's position. A type other than FILE_OBJECT fails silently; a
// wrong magic shows "not zro file" (empty caption).
bool ReadObjectSignature(BinaryReader& in);
// After the signature: skips the preview and reads the identifier, the mesh's stored name.
bool ReadObjectIdentity(BinaryReader& in, wchar_t* storedName);
// After the identity: the default render face and the material count (never negative).
bool ReadObjectDefaults(BinaryReader& in, int32_t& renderFace, int32_t& materialCount);

// A string into a field of MIRQ_MAX_PATH characters; a longer one fails the reader.
bool ReadNameField(BinaryReader& in, wchar_t* field);
bool ReadNameField(BinaryReader& in, FieldText& field);

// The next record's tag; false at the end of the file (a cut-off tag counts as the end).
bool NextTag(BinaryReader& in, int32_t& tag);
// A record of a tag the reader does not take: its int32 length and that many bytes. Fails
// when the length runs past the end.
bool SkipRecord(BinaryReader& in);

}  // namespace mirq
