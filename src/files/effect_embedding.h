// Packing an effect's files into its effect file: the list of what to embed, collected from
// the objects and their materials, the embedded bytes after the records, and the table
// (tag 15) that tells readers where each file lies.
#pragma once

#include <string>

#include "io/binary_file.h"
#include "io/embedded_files.h"

class CEffectCore;

namespace mirq {

// Every non-empty object's object file (once per stored name) and its materials' media (once
// per path); each node keeps the position of its entry for its record.
EmbedList CollectEffectMedia(CEffectCore& effect);

// The table record; written first with zero entries, and again once the files are written.
bool WriteEmbeddedTable(BinaryWriter& out, const EmbeddedFileTable& table);

// Appends the files of the list in order and returns where each lies; false when one of them
// cannot be read or written, with the reason (naming the file) in failure.
bool WriteEmbeddedFiles(BinaryWriter& out, const EmbedList& list, EmbeddedFileTable& table, std::string& failure);

}  // namespace mirq
