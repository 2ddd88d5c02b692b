#include "scene/light_core.h"

#include "engine/engine_instance.h"
#include "platform/text.h"

CLightCore::CLightCore() : inf_(std::make_unique<CLightInf>(this)) {
  setName(mirq::EngineLanguage() == MIRQ_LANGUAGE_CHINESE ? L"光" : L"light");
}

CLightCore::CLightCore(const CLightCore& other)
    : type(other.type), effect(other.effect), inf_(std::make_unique<CLightInf>(this)) {
  setName(L"light");
}

CLightCore::~CLightCore() = default;

void CLightCore::setName(const wchar_t* name) { mirq::CopyToField(name_, name, MIRQ_MAX_PATH); }
