// The catalogue of the library: the six kinds of library file, their user folders one level
// below each category folder, and the files of each user folder. Every call reads the disk.
#pragma once

#include <vector>

#include "mirq/MirqLibrary.h"
#include "mirq/MirqTypes.h"

namespace mirq {

// Appends the catalogue to list. E_FAIL, after a message, when a category folder cannot be
// listed; the records of the categories before it stay.
long AppendCatalogue(std::vector<_EffectFile>& list, MIRQ_LANGUAGE_TYPE language);

// Lists the files of a user-folder record anew; a category record is left as it is.
long RefreshFolderRecord(_EffectFile& record);

}  // namespace mirq
