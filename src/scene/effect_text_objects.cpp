// Text objects made by the effect.
#include <string>

#include "scene/effect_core.h"
#include "scene/object_core.h"

namespace {

constexpr int kLanguageWithoutFontFx = 2;

// The effect's objects so far tell the new name apart: "font", then "font3" when three names
// already begin with "font".
std::wstring NumberedName(const std::wstring& word, int count) {
  return count == 0 ? word : word + std::to_wstring(count);
}

}  // namespace

int CEffectCore::CountNamesBeginning(const std::wstring& prefix) const {
  int count = 0;
  for (const auto& object : objects_)
    if (std::wstring_view(object->name()).starts_with(prefix)) ++count;
  return count;
}

std::unique_ptr<CObjectCore> CEffectCore::NewTextObject(bool font, const wchar_t* text, const wchar_t* face,
                                                         bool oblique, FONT_QUAL quality) {
  auto object = std::make_unique<CObjectCore>();
  object->SetEffect(this);
  object->CreatePathGizmo();
  // Font objects have Chinese names in every language.
  const std::wstring word = font || context().language() == MIRQ_LANGUAGE_CHINESE ? L"字体" : L"font";
  object->setName(NumberedName(word, CountNamesBeginning(word)).c_str());
  using Sort = CObjectCore::TextSort;
  if (object->MakeTextObject(font ? Sort::Font : Sort::Text3D, text, face, oblique, quality) != S_OK ||
      object->RelinkShaders() != S_OK || object->PrepareObject() != S_OK)
    return nullptr;
  // An engine started with the language value 2 makes font objects without their effect.
  if (font && static_cast<int>(context().language()) != kLanguageWithoutFontFx) object->AddShapeFx(FX_FONT);
  BringToCurrentProgress(*object);
  return object;
}

CObjectInf* CEffectCore::CreateTextObject(bool font, const wchar_t* text, const wchar_t* face, bool oblique,
                                          FONT_QUAL quality, CObjectInf* parent) {
  std::unique_ptr<CObjectCore> object = NewTextObject(font, text, face, oblique, quality);
  if (!object) return nullptr;
  if (font) object->SetFontObject(0, 0, 0);
  return Link(std::move(object), parent);
}
