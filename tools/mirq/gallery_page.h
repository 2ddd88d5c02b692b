// One self-contained HTML page of a library: category by category and folder by folder, every
// file shown by its stored preview (inline, effects animated), its name and kind, and for
// effects their category and description; a search box filters by any of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirq_tool {

struct GalleryFile {
  std::string name;  // without the extension
  std::string kind;  // effect, object, material, path, light, media
  std::string category, description;  // effects only
  std::vector<uint8_t> preview;        // PNG or GIF bytes; empty when the file has none
};

struct GalleryFolder {
  std::string name;
  std::vector<GalleryFile> files;
};

struct GalleryCategory {
  std::string name;
  std::vector<GalleryFolder> folders;
};

// Names and descriptions come from files and are escaped. Once loaded, the page lists the
// natural size of every preview in the element with id "decoded" ("W×H" per picture, "0×0"
// for one that did not decode), so a browser run can tell that all of them showed.
// title heads the page; where says which folder it shows.
std::string GalleryPage(const std::string& title, const std::string& where,
                        const std::vector<GalleryCategory>& categories);

}  // namespace mirq_tool
