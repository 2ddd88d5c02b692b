// The effect file (.MIRQ): the common header with an animated preview, the effect's metadata,
// its camera, lights and objects as tagged records, and optionally copies of the files it uses.
#pragma once

class CEffectCore;

namespace mirq {

constexpr int32_t kEmbeddedTableTag = 15;

// Writes the effect to the library path (".MIRQ" appended when missing), through a file beside
// the target so that a failed save leaves an older file as it was. embed copies the object
// files and pictures the effect uses into it.
long SaveEffectFile(CEffectCore& effect, const wchar_t* path, bool embed);

// Replaces the effect's content with the file's; on failure the effect keeps what was read,
// after the messages the file's state calls for.
long LoadEffectFile(CEffectCore& effect, const wchar_t* path);

}  // namespace mirq
