// The freedesktop.org desktop trash: a file or folder moved there gets a
// .trashinfo record with its old path and the deletion time, so file managers can restore it.
#pragma once

#include <filesystem>
#include <string>

namespace mirq {

// Moves the entry (not following a final symbolic link) to the trash of its file system: the
// home trash ($XDG_DATA_HOME/Trash) when it lies on the same file system as the home trash,
// otherwise the volume's $topdir/.Trash/$UID or $topdir/.Trash-$UID. Never deletes anything.
// False with the system's reason when the entry cannot be trashed; it then stays where it was.
bool MoveToTrash(const std::filesystem::path& entry, std::string& reason);

}  // namespace mirq
