// Which installed font draws each character of a text: fontconfig answers by face name, weight
// and slant first, and for the characters that face lacks by the characters themselves, so a
// face name that only answers a Latin font still gets Chinese text drawn by a font that has it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace mirq::text {

struct FontRequest {
  std::wstring face;
  bool bold = false;
  bool italic = false;
  bool operator<(const FontRequest& o) const { return std::tie(face, bold, italic) < std::tie(o.face, o.bold, o.italic); }
};

// A face in a font file, and what has to be synthesised because the file lacks that style.
struct FontFile {
  std::string path;
  int index = 0;
  bool emboldened = false;
  bool slanted = false;
  bool operator<(const FontFile& o) const {
    return std::tie(path, index, emboldened, slanted) < std::tie(o.path, o.index, o.emboldened, o.slanted);
  }
  bool operator==(const FontFile& o) const = default;
};

class FontSource {
 public:
  FontSource();
  ~FontSource();
  FontSource(const FontSource&) = delete;
  FontSource& operator=(const FontSource&) = delete;

  // The font for one character under request; nothing when no installed font has it.
  std::optional<FontFile> FontFor(const FontRequest& request, char32_t character);

 private:
  struct Candidate {
    FontFile file;
    const FcCharSet* charset = nullptr;  // owned by a pattern in kept_
  };
  struct Choice {
    std::optional<Candidate> primary;
    std::vector<Candidate> fallbacks[2];  // by script: [1] asks for Chinese first
    bool sorted[2] = {false, false};
    std::map<char32_t, std::optional<FontFile>> memo;
  };

  Choice& ChoiceFor(const FontRequest& request);
  const std::vector<Candidate>& Fallbacks(const FontRequest& request, Choice& choice, bool chinese);
  static std::optional<Candidate> CandidateOf(FcPattern* font, const FontRequest& request);
  FcPattern* NewPattern(const FontRequest& request, bool chinese) const;

  FcConfig* config_ = nullptr;
  std::vector<FcPattern*> keptPatterns_;  // what candidates' charsets point into
  std::vector<FcFontSet*> keptSets_;
  std::map<FontRequest, Choice> choices_;
};

}  // namespace mirq::text
