#include "scene/object_core.h"

#include "platform/text.h"

using mirq::CopyToField;

CObjectCore::CObjectCore() : inf_(std::make_unique<CObjectInf>(this)) {}

CObjectCore::CObjectCore(const CObjectCore& other)
    : CTransformCore(other), selected(0), nullFlag_(other.nullFlag_), inf_(std::make_unique<CObjectInf>(this)) {
  CopyToField(name_, other.name_, MIRQ_MAX_PATH);
  CopyToField(sourcePath_, other.sourcePath_, MIRQ_MAX_PATH);
}

CObjectCore::~CObjectCore() = default;

// Meshes arrive with the object side; until then no slot has a mesh texture path.
const wchar_t* CObjectCore::MeshTexturePath(int) const { return nullptr; }

void CObjectCore::setName(const wchar_t* name) { CopyToField(name_, name, MIRQ_MAX_PATH); }
void CObjectCore::setSourcePath(const wchar_t* path) { CopyToField(sourcePath_, path, MIRQ_MAX_PATH); }
