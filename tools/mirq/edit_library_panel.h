// The library's catalogue by category and folder, each file by its preview and name. A click
// opens an effect file, or adds a file to the effect: objects, lights and fonts as things of
// their own, paths onto the selection, materials and pictures onto its first part. A file can
// also be dragged onto a thing in the scene list or the view, there onto the part under the
// pointer.
#pragma once

#include <mirq/MirqLibrary.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edit/scene_ref.h"

class CMirqInf;

namespace mirq_tool {

class EditDocument;
class Thumbnails;
struct EditCursor;

struct LibraryFile {
  FILE_TYPE type = FILE_GENERIC;
  std::wstring path;  // as the catalogue names it, relative to the library
  std::string name;
};

struct LibraryFolder {
  std::string name;
  std::vector<LibraryFile> files;
};

struct LibraryCategory {
  std::string name;
  FILE_TYPE type = FILE_GENERIC;
  std::vector<LibraryFolder> folders;
};

// The catalogue as the engine lists it now.
std::vector<LibraryCategory> ReadCatalogue(CMirqInf* engine);

// What a file does to the effect with target selected (a material or picture going onto the
// target's part); the thing to select afterwards.
SceneRef UseLibraryFile(EditDocument& document, const LibraryFile& file, const SceneRef& target, int part = 0);

// Draws the catalogue; dragged is the file being dragged, if any, and open the effect file
// clicked.
void DrawLibrary(const std::vector<LibraryCategory>& catalogue, Thumbnails& thumbnails, EditDocument& document,
                 EditCursor& cursor, const LibraryFile*& dragged, std::optional<std::wstring>& open,
                 std::vector<std::function<void()>>& changes);

}  // namespace mirq_tool
