// CObjectCore: one object of an effect, placed in the effect's hierarchy.
#pragma once

#include <memory>
#include <vector>

#include "mirq/CObjectInf.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqTypes.h"
#include "scene/transform_core.h"

class CEffectCore;

class CObjectCore : public CTransformCore {
 public:
  CObjectCore();
  // A copy has the source's content but no place in a hierarchy and no children.
  CObjectCore(const CObjectCore& other);
  CObjectCore& operator=(const CObjectCore&) = delete;
  ~CObjectCore() override;

  CObjectInf* inf() const { return inf_.get(); }

  const wchar_t* name() const { return name_; }
  void setName(const wchar_t* name);
  const wchar_t* sourcePath() const { return sourcePath_; }
  void setSourcePath(const wchar_t* path);

  bool isNull() const { return nullFlag_ != 0; }
  void makeNull() { nullFlag_ = 1; }

  // Hierarchy bookkeeping kept by the effect.
  int ownIndex = -1;
  int parentIndex = -1;
  CObjectCore* parent = nullptr;
  std::vector<int> childIndices;  // filled while reading a record, linked afterwards
  std::vector<CObjectCore*> children;
  int selected = 0;

  // What a material record of slot falls back on when it stores no texture path: the mesh's
  // texture path of that part; null when the object has no such part.
  const wchar_t* MeshTexturePath(int slot) const;
  // The render face each material record read into this object starts from.
  RENDER_FACE renderFace = RENDER_FRONT;

 private:
  wchar_t name_[MIRQ_MAX_PATH] = {};
  wchar_t sourcePath_[MIRQ_MAX_PATH] = {};
  int nullFlag_ = 0;
  std::unique_ptr<CObjectInf> inf_;
};
