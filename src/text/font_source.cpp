#include "text/font_source.h"

#include "platform/text.h"

namespace mirq::text {
namespace {

// Han ideographs, their radicals and strokes, CJK punctuation and full-width forms: characters
// that Chinese fonts draw best, so their search asks for Chinese first.
bool IsChineseScript(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

const FcChar8* Utf8(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

}  // namespace

FontSource::FontSource() : config_(FcInitLoadConfigAndFonts()) {}

FontSource::~FontSource() {
  for (FcFontSet* set : keptSets_) FcFontSetDestroy(set);
  for (FcPattern* pattern : keptPatterns_) FcPatternDestroy(pattern);
  if (config_) FcConfigDestroy(config_);
}

FcPattern* FontSource::NewPattern(const FontRequest& request, bool chinese) const {
  FcPattern* pattern = FcPatternCreate();
  if (!request.face.empty()) FcPatternAddString(pattern, FC_FAMILY, Utf8(WideToUtf8(request.face)));
  FcPatternAddInteger(pattern, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
  if (chinese) FcPatternAddString(pattern, FC_LANG, Utf8("zh-cn"));
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

// Only outline fonts in files can be extruded; styles the face lacks are synthesised.
std::optional<FontSource::Candidate> FontSource::CandidateOf(FcPattern* font, const FontRequest& request) {
  FcChar8* file = nullptr;
  FcBool outline = FcFalse;
  FcCharSet* charset = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline ||
      FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch)
    return std::nullopt;
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  Candidate candidate;
  candidate.file.path = reinterpret_cast<const char*>(file);
  candidate.file.index = index;
  candidate.file.emboldened = request.bold && weight < FC_WEIGHT_DEMIBOLD;
  candidate.file.slanted = request.italic && slant == FC_SLANT_ROMAN;
  candidate.charset = charset;
  return candidate;
}

FontSource::Choice& FontSource::ChoiceFor(const FontRequest& request) {
  auto found = choices_.find(request);
  if (found != choices_.end()) return found->second;
  Choice& choice = choices_[request];
  if (!config_) return choice;
  FcPattern* pattern = NewPattern(request, false);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (match) {
    keptPatterns_.push_back(match);
    choice.primary = CandidateOf(match, request);
  }
  return choice;
}

const std::vector<FontSource::Candidate>& FontSource::Fallbacks(const FontRequest& request, Choice& choice,
                                                                bool chinese) {
  std::vector<Candidate>& list = choice.fallbacks[chinese];
  if (choice.sorted[chinese] || !config_) return list;
  choice.sorted[chinese] = true;
  FcPattern* pattern = NewPattern(request, chinese);
  FcResult result = FcResultNoMatch;
  // Trimmed: a font whose characters the fonts before it already have is never chosen.
  FcFontSet* set = FcFontSort(config_, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!set) return list;
  keptSets_.push_back(set);
  for (int i = 0; i < set->nfont; ++i)
    if (auto candidate = CandidateOf(set->fonts[i], request)) list.push_back(*candidate);
  return list;
}

std::optional<FontFile> FontSource::FontFor(const FontRequest& request, char32_t character) {
  Choice& choice = ChoiceFor(request);
  auto known = choice.memo.find(character);
  if (known != choice.memo.end()) return known->second;
  std::optional<FontFile> font;
  if (choice.primary && FcCharSetHasChar(choice.primary->charset, character)) {
    font = choice.primary->file;
  } else {
    for (const Candidate& candidate : Fallbacks(request, choice, IsChineseScript(character)))
      if (FcCharSetHasChar(candidate.charset, character)) {
        font = candidate.file;
        break;
      }
  }
  choice.memo.emplace(character, font);
  return font;
}

}  // namespace mirq::text
