#include "command.h"

#include <climits>
#include <cwchar>
#include <cstdio>

namespace mirq_tool {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"render", "render an effect file to a PNG, numbered PNGs, a JPEG, an animated GIF, a video or a frame stream",
       "EFFECT.MIRQ [--view 0..3] [--size WxH] [--progress P | --frames N | --duration S] [--fps R] "
       "[--range A..B] [--fields tff|bff] [--channel N=FILE]... [--channel-fit FIT] [--alpha] [--samples 1|4] "
       "[--format FMT] [--crf N] [--preset NAME] [--prores PROFILE] [--threads N] -o OUT",
       DeclareRender},
      {"dump", "show every field of a library file", "FILE [--json]", DeclareDump},
      {"preview", "write the preview picture stored in a library file", "FILE -o OUT", DeclarePreview},
      {"make-object", "write an object file of a built-in shape",
       "plane|box|sphere [--grid WxH] [--size X[xY[xZ]]] [--texture PICTURE] -o OUT.ZRO", DeclareMakeObject},
      {"import", "write an object file of the first mesh of a model (FBX, glTF, OBJ, ...)",
       "MODEL [--folder FOLDER] [--name NAME] [--replace]", DeclareImport},
      {"library", "list the files of a library folder by category", "[DIR] [--json]", DeclareLibrary},
      {"add-folder", "make a new user folder in a library folder", "PARENT [NAME]", DeclareAddFolder},
      {"rename", "rename a library file (keeping its extension) or folder", "PATH NEW-NAME", DeclareRename},
      {"delete", "move a library file or folder to the desktop trash", "PATH", DeclareDelete},
      {"copy", "copy a library file or folder into a library folder", "SRC DEST-FOLDER", DeclareCopy},
      {"import-picture", "import a picture as a media file with its thumbnail", "PICTURE FOLDER", DeclareImportPicture},
      {"gallery", "write one HTML page showing every file of a library by its preview", "[DIR] -o OUT.html",
       DeclareGallery},
      {"make-library", "write the default library into a folder", "DIR", DeclareMakeLibrary},
      {"session", "create an effect through the API and print what the engine holds", "", DeclareSession},
      {"view", "show an effect in a window: play it, look round it, pick and save",
       "EFFECT.MIRQ [--channel N=PICTURE]... [--channel-fit FIT]", DeclareView},
      {"edit", "make or change an effect in a window, with undo",
       "[EFFECT.MIRQ] [--channel N=PICTURE]... [--channel-fit FIT]", DeclareEdit},
      {"help", "show the help of the program or of one command", "[COMMAND]", DeclareHelp},
  };
  return commands;
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "mirq: %s\n", reason.c_str());
  return 1;
}

void Warn(const CommonOptions& common, const std::string& text) {
  if (!common.quiet) std::fprintf(stderr, "mirq: warning: %s\n", text.c_str());
}

std::wstring Widen(const std::string& utf8) {
  std::wstring out;
  std::mbstate_t state{};
  const char* cursor = utf8.c_str();
  size_t length = std::mbsrtowcs(nullptr, &cursor, 0, &state);
  if (length == static_cast<size_t>(-1)) return std::wstring(utf8.begin(), utf8.end());
  out.resize(length);
  cursor = utf8.c_str();
  std::mbsrtowcs(out.data(), &cursor, length, &state);
  return out;
}

std::string Narrow(const std::wstring& wide) {
  std::string out;
  std::mbstate_t state{};
  for (wchar_t c : wide) {
    char buffer[MB_LEN_MAX];
    size_t n = std::wcrtomb(buffer, c, &state);
    if (n == static_cast<size_t>(-1)) out += '?';
    else out.append(buffer, n);
  }
  return out;
}

}  // namespace mirq_tool
