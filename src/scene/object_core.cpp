#include "scene/object_core.h"

#include "io/object_file.h"
#include "platform/paths.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"

CObjectCore::CObjectCore() : inf_(this) {
  D3DXMatrixIdentity(&viewProjection);
  alpha_.SetClamp(0.0f, 1.0f);
  animation_.SetClamp(0.0f, 1.0f);
}

CObjectCore::CObjectCore(const CObjectCore& other)
    : CTransformCore(other),
      selected(0),
      lightState(other.lightState),
      renderFace(other.renderFace),
      animControl(other.animControl),
      lightingMode(other.lightingMode),
      pixelOptions(other.pixelOptions),
      viewProjection(other.viewProjection),
      cameraPosition(other.cameraPosition),
      text(other.text),
      mediaIndex(other.mediaIndex),
      embeddedBytes(other.embeddedBytes),
      name_(other.name_),
      sourcePath_(other.sourcePath_),
      nullFlag_(other.nullFlag_),
      kind_(other.kind_),
      skinned_(other.skinned_),
      materialCount_(other.materialCount_),
      mesh_(other.mesh_),
      textSort_(other.textSort_),
      boundsMin_(other.boundsMin_),
      boundsMax_(other.boundsMax_),
      boxVertices_(other.boxVertices_),
      currentAlpha_(other.currentAlpha_),
      inf_(this) {
  alpha_.AssignTrack(other.alpha_);
  animation_.AssignTrack(other.animation_);
  // A mesh object shares the mesh's vertices (a skinned one copies them), a text object copies
  // its own parts.
  if (!mesh_) {
    for (const MeshPart& part : other.own_) own_.push_back(CopyVertices(part));
    for (const MeshPart& part : other.fontBuilt_) fontBuilt_.push_back(CopyVertices(part));
  }
  if (skinned_)
    for (const MeshPart& part : StoredParts()) working_.push_back(CopyVertices(part));
  for (const auto& source : other.materials_) {
    materials_.push_back(std::make_unique<CMaterialCore>(this));
    materials_.back()->CopyFrom(*source);
  }
  // Each effect as AddShapeFx attaches it, but a copy of the source's.
  for (const auto& fx : other.shapeFx_) AttachShapeFx(fx->Clone());
  RelinkShaders();
  if (skinned_) progressTrack_ = &animation_;
}

CObjectCore::~CObjectCore() = default;

void CObjectCore::setName(const wchar_t* name) { name_.assign(name); }
void CObjectCore::setSourcePath(const wchar_t* path) { sourcePath_.assign(path); }

long CObjectCore::AcquireMesh(const wchar_t* path) {
  ReleaseMesh();
  if (!path) return E_FAIL;
  mirq::MeshCache& cache = Context().meshes();
  CMeshData* mesh = cache.Acquire(path);
  if (!mesh) return E_FAIL;
  mesh_ = mirq::MeshUse(&cache, mesh);
  return S_OK;
}

long CObjectCore::AcquireEmbeddedMesh(mirq::BinaryReader& in, const mirq::EmbeddedFileTable& table, int index) {
  ReleaseMesh();
  mirq::MeshCache& cache = Context().meshes();
  CMeshData* mesh = cache.AcquireEmbedded(in, table, index);
  if (!mesh) return E_FAIL;
  mesh_ = mirq::MeshUse(&cache, mesh);
  return S_OK;
}

void CObjectCore::ReleaseMesh() {
  mesh_.reset();
  workingFrame_ = kWorkingStale;
}

void CObjectCore::TakeMeshGeometry() {
  const CMeshData& mesh = *mesh_.get();
  skinned_ = mesh.skinned;
  materialCount_ = mesh.partCount();
  renderFace = mesh.renderFace;
  working_.clear();
  workingFrame_ = kWorkingStale;
  if (skinned_)
    for (const MeshPart& part : mesh.parts) working_.push_back(CopyVertices(part));
}

long CObjectCore::MakeMeshObject(const wchar_t* path) {
  if (AcquireMesh(path) != S_OK) return E_FAIL;
  setSourcePath(mesh_.get()->path);
  setName(mirq::FileStemOf(path).c_str());
  TakeMeshGeometry();
  return S_OK;
}

CMaterialCore* CObjectCore::Material(int i) const {
  if (i < 0 || i >= materialCount_ || static_cast<size_t>(i) >= materials_.size()) return nullptr;
  return materials_[static_cast<size_t>(i)].get();
}

bool CObjectCore::ReadMaterialSlot(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot) {
  if (CMaterialCore* material = Material(slot)) return material->LoadMaterialRecord(in, table, slot) == S_OK;
  return mirq::SkipRecord(in);
}

const wchar_t* CObjectCore::MeshTexturePath(int slot) const {
  const CMeshData* mesh = mesh_.get();
  if (!mesh || slot < 0 || slot >= static_cast<int>(mesh->materials.size())) return nullptr;
  return mesh->materials[static_cast<size_t>(slot)].texturePath;
}

void CObjectCore::EvaluateAlpha(float progress) { alpha_.GetValue(progress, currentAlpha_); }

void CObjectCore::ComposeWorld(CObjectCore& root, std::vector<CObjectCore*>& pending) {
  // Parents before children, without recursion: a deep hierarchy cannot exhaust the stack.
  pending.assign(1, &root);
  while (!pending.empty()) {
    CObjectCore* object = pending.back();
    pending.pop_back();
    if (object->parent)
      object->SetWorldMatrix(object->LocalMatrix() * object->parent->WorldMatrix());
    pending.insert(pending.end(), object->children.rbegin(), object->children.rend());
  }
}
