#include "font_faces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace mirq_tool {

std::vector<std::string> FontFaces() {
  std::vector<std::string> faces;
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> families(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                      FcObjectSetDestroy);
  if (!pattern || !families) return faces;
  const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> fonts(FcFontList(nullptr, pattern.get(), families.get()),
                                                               FcFontSetDestroy);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
      faces.emplace_back(reinterpret_cast<const char*>(family));
  }
  std::sort(faces.begin(), faces.end());
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  return faces;
}

}  // namespace mirq_tool
