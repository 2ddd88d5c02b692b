// The preview in an imported model's object file: its parts in their materials' colours and
// pictures (as an object made from the file finds them), a skinned model in the pose its skin
// was bound in.
#pragma once

#include <cstdint>
#include <vector>

#include "files/object_file_writer.h"

namespace mirq {

class RenderContext;

// PNG bytes; empty without a device or when drawing fails.
std::vector<uint8_t> ImportedPreview(RenderContext& context, const ObjectFileContent& content);

}  // namespace mirq
