// CObjectCore: one object of an effect, placed in the effect's hierarchy.
//
// Three sorts: a mesh object shows the mesh of an object file, shared with every other object
// made from that file through the engine's mesh cache; a text object (kind 0) has geometry of
// its own; a null object has no geometry and only groups others. Each part of the geometry
// has a material.
//
// Lifetime, as the effect drives it: construction; SetEffect and CreatePathGizmo; for a mesh
// object MakeMeshObject, RelinkShaders, PrepareObject and ReadObjectExtras (or
// LoadObjectRecord instead of all of those); then every frame the effect's Evaluate, and
// RefreshVertices before drawing or picking. Destruction gives the mesh use back.
//
// The working parts are the object's vertices at a progress: a skinned object's own copy,
// skinned on the CPU by RefreshVertices, or a copy that its shape effects deformed there,
// else the stored vertices themselves. Bounds and picking read them; drawing takes the stored
// parts, which the vertex stage moves itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "anim/frame_core.h"
#include "fx/base_fx_core.h"
#include "fx/shape_fx_owner.h"
#include "gfx/program.h"
#include "io/binary_file.h"
#include "io/embedded_files.h"
#include "io/kept_records.h"
#include "mirq/CObjectInf.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqTypes.h"
#include "platform/field_text.h"
#include "scene/mesh_cache.h"
#include "scene/mesh_data.h"
#include "scene/object_pixel_options.h"
#include "scene/object_text.h"
#include "scene/transform_core.h"

class CEffectCore;
class CMaterialCore;

// One vertex of the bounding-box lines: position and colour, 16 bytes.
struct BoxVertex {
  float x, y, z;
  uint32_t diffuse;
};
static_assert(sizeof(BoxVertex) == 16);
// The eight corners and the front middle below.
using BoxVertices = std::array<BoxVertex, 9>;

class CObjectCore : public CTransformCore, public mirq::ShapeFxOwner {
 public:
  static constexpr int32_t kRecordTag = 3;
  static constexpr int kTextKind = 0;
  static constexpr int kMeshKind = 1;  // null objects too

  CObjectCore();
  // A copy shows the same mesh (one more use) with working parts of its own, and has no place
  // in a hierarchy and no children.
  CObjectCore(const CObjectCore& other);
  CObjectCore& operator=(const CObjectCore&) = delete;
  ~CObjectCore() override;

  CObjectInf* inf() const { return &inf_; }

  const wchar_t* name() const { return name_.c_str(); }
  void setName(const wchar_t* name);
  const wchar_t* sourcePath() const { return sourcePath_.c_str(); }
  void setSourcePath(const wchar_t* path);

  bool isNull() const { return nullFlag_ != 0; }
  void makeNull() { nullFlag_ = 1; }
  int kind() const { return kind_; }
  bool isSkinned() const { return skinned_ != 0; }

  // The mesh cache of the engine of the object's effect. Acquiring replaces the object's
  // mesh use; on failure the object keeps none.
  long AcquireMesh(const wchar_t* path);
  long AcquireEmbeddedMesh(mirq::BinaryReader& in, const mirq::EmbeddedFileTable& table, int index);
  void ReleaseMesh();
  CMeshData* mesh() const { return mesh_.get(); }

  // The geometry of a new mesh object from the object file at path: the mesh, the name
  // (the file name without its extension), the source path and the working parts.
  long MakeMeshObject(const wchar_t* path);
  // What else the object file at path gives a new object: materials, path, shape effects.
  // "couldn't load" when the file cannot be opened.
  long ReadObjectExtras(const wchar_t* path);

  // Makes what the object needs to be drawn: materials from the mesh, the box buffers.
  // Needs the GL context for the buffers.
  long PrepareObject();
  // Links the object's program for its geometry, its shape effects, its lighting mode and its
  // pixel options from the engine's shared fragments; objects asking for the same get the
  // same program. A null
  // object needs none; E_FAIL leaves the object without one, and it draws nothing.
  long RelinkShaders() override;
  mirq::gfx::Program* program() const { return program_; }
  mirq::gfx::Program* VertexProgram() override { return program_; }

  // Shape effects, in order of attachment, at most one per type. Attaching a sphere or a
  // change makes its progress track the object's (a skinned object keeps its animation
  // track); every change of the list relinks. A null object takes none and refuses nothing.
  long AddShapeFx(uint32_t type);
  long DeleteShapeFx(uint32_t type);
  size_t ShapeFxCount() const { return shapeFx_.size(); }
  CBaseFxCore* ShapeFx(size_t i) const { return i < shapeFx_.size() ? shapeFx_[i].get() : nullptr; }
  // Before each draw: every effect writes its uniforms at progress, in list order.
  void SetShapeFxParams(float progress);
  // A shape-effect record (tag 8) after its tag: attached when the object can take it,
  // skipped by its length when not. A corrupt record fails and attaches nothing.
  bool ReadShapeFxRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table);
  // Brings the working parts and the bounding box to progress p (0..1). Works only when what
  // they show changed (a skinned object's bone frame, new geometry, or any progress for an
  // object that shape effects deform); allocates nothing after the first call.
  long RefreshVertices(float progress);
  void UpdateBounds();
  // World matrices down the hierarchy under root: each child's local matrix times its
  // parent's world matrix. The root keeps its own.
  // pending is scratch space the caller keeps, so that evaluating frames allocates nothing.
  static void ComposeWorld(CObjectCore& root, std::vector<CObjectCore*>& pending);

  const std::vector<MeshPart>& workingParts() const { return skinned_ || Deformed() ? working_ : StoredParts(); }
  // The parts as stored: the mesh's, or a text object's own.
  const std::vector<MeshPart>& StoredParts() const;
  int materialCount() const { return materialCount_; }
  const D3DXVECTOR3& boundsMinimum() const { return boundsMin_; }
  const D3DXVECTOR3& boundsMaximum() const { return boundsMax_; }
  const BoxVertices& boxVertices() const { return boxVertices_; }
  // 14 lines: the 12 edges and a V from the upper front corners to the lower front middle.
  static const std::array<uint16_t, 28>& BoxIndices();

  CFrameCore<float>& Alpha() { return alpha_; }
  const CFrameCore<float>& Alpha() const { return alpha_; }
  float currentAlpha() const { return currentAlpha_; }
  // The alpha at progress becomes the current alpha; a track that cannot say keeps the last.
  void EvaluateAlpha(float progress);
  CFrameCore<float>& Animation() { return animation_; }
  // The track the host's AnimProgress members edit; null when the object has none.
  CFrameCore<float>* ProgressTrack() const { return progressTrack_; }

  // The object record (tag 3) of effect files; the reader starts after the tag.
  long SaveObjectRecord(mirq::BinaryWriter& out, int embed) const;
  long LoadObjectRecord(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table);

  // Material i of 0..materialCount() - 1; null for any other index or before PrepareObject.
  CMaterialCore* Material(int i) const;
  // What a material record of slot falls back on when it stores no texture path: the mesh's
  // texture path of that part; null when the object has no such part.
  const wchar_t* MeshTexturePath(int slot) const;

  // Hierarchy bookkeeping kept by the effect.
  int ownIndex = -1;
  int parentIndex = -1;
  CObjectCore* parent = nullptr;
  std::vector<int> childIndices;  // filled while reading a record, linked afterwards
  std::vector<CObjectCore*> children;
  int selected = 0;

  // Drawing flags and what the frame renderer leaves for the draw.
  int lightState = 1;
  RENDER_FACE renderFace = RENDER_FRONT;  // the first render face of materials read later
  int animControl = 1;   // skinned: 1 skeletal time follows the animation track, 0 the progress
  int lightingMode = 0;  // 0..4, the pixel shader
  mirq::ObjectPixelOptions pixelOptions;  // what that pixel shader may leave out
  D3DXMATRIX viewProjection;
  D3DXVECTOR3 cameraPosition;

  // Text objects only.
  ObjectText text;
  // Which sort of text object the geometry was last built as.
  enum class TextSort { None, Text3D, Font };
  TextSort textSort() const { return textSort_; }
  // Makes this a text object of sort with the given text and font (object_text_build.cpp);
  // E_FAIL when no geometry can be built from them.
  long MakeTextObject(TextSort sort, const wchar_t* text, const wchar_t* face, bool oblique, FONT_QUAL quality);
  // The geometry from the text: one part (placeholders expanded) or the four of a font object.
  // On failure the object has no parts and a material count of 0; its materials stay.
  long Build3DText();
  long BuildFontGeometry() override;
  // The shape of a font object's letters; E_FAIL for an object that is not a text object.
  long SetFontObject(float ext, float dev, float out) override;
  // The font flag: set while the font effect animates the text and for objects of font files.
  bool FontAnimated() const override { return text.fontFlag != 0; }
  void SetFontAnimated(bool animated) override { text.fontFlag = animated ? 1 : 0; }
  bool HasText() const override { return kind_ == kTextKind; }
  // The font file of a text object (font_file.cpp); E_FAIL for other objects or when it cannot
  // be written, and the file that was there stays.
  long SaveFontFile(const wchar_t* path) const;

  // The object file as read from an effect file, kept for the next save that embeds media,
  // and its place in that file's table.
  int mediaIndex = -1;
  std::shared_ptr<const std::vector<uint8_t>> embeddedBytes;  // shared by the file's objects

 private:
  // Working parts, material count and skinned flag from the mesh.
  void TakeMeshGeometry();
  // The bone frame the working parts show at progress; kUnskinned when they are not skinned.
  size_t WorkingFrameAt(float progress) const;
  void SkinWorkingParts(size_t frame);
  void ApplyShapeFx(float progress);
  void AttachShapeFx(std::unique_ptr<CBaseFxCore> fx);
  // Shape effects deform a copy of a plain object's vertices (for bounds and picking).
  bool Deformed() const { return !skinned_ && !shapeFx_.empty(); }
  // The working copy of a deformed object made afresh from the stored parts.
  void CopyWorkingParts();
  // The materials of a text object of count parts, keeping those it has.
  void EnsureTextMaterials(int count);
  long TakeTextParts(std::vector<MeshPart> parts, TextSort sort);
  // The geometry of a text object record whose text block has just been read.
  long BuildRecordedText(mirq::BinaryReader& in, int64_t recordEnd);
  void WriteBoxVertices();
  long ReadRecordBody(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd);
  long ReadRecordMesh(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd);
  long ReadRecordTail(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd);
  // The next material record read into slot, or skipped when the object has no such slot.
  bool ReadMaterialSlot(mirq::BinaryReader& in, const mirq::EmbeddedFileTable* table, int slot);

  mirq::FieldText name_;
  mirq::FieldText sourcePath_;
  int nullFlag_ = 0;
  int kind_ = kMeshKind;
  int skinned_ = 0;
  int materialCount_ = 0;
  mirq::MeshUse mesh_;
  std::vector<MeshPart> own_;  // text objects: their geometry
  std::vector<MeshPart> fontBuilt_;     // font objects: the geometry before the shape
  std::vector<MeshPart> fontAnimated_;  // font objects: the shape the font effect animates
  TextSort textSort_ = TextSort::None;
  std::vector<MeshPart> working_;  // skinned or deformed objects only
  static constexpr size_t kWorkingStale = SIZE_MAX;
  static constexpr size_t kUnskinned = SIZE_MAX - 1;
  size_t workingFrame_ = kWorkingStale;  // what the working parts and bounds were made for
  std::vector<std::unique_ptr<CMaterialCore>> materials_;
  D3DXVECTOR3 boundsMin_;
  D3DXVECTOR3 boundsMax_;
  BoxVertices boxVertices_{};
  mirq::gfx::Program* program_ = nullptr;  // owned by the engine's fragment library
  CFrameCore<float> alpha_{1.0f};
  float currentAlpha_ = 1.0f;
  CFrameCore<float> animation_{0.0f};
  CFrameCore<float>* progressTrack_ = nullptr;
  std::vector<std::unique_ptr<CBaseFxCore>> shapeFx_;
  std::vector<mirq::ShapeFxPart> fxParts_;  // scratch for ApplyShapeFx
  mirq::KeptRecords keptRecords_;  // of the object record, for the next save
  // The host's handle: it lives as long as the object and edits it through const getters.
  mutable CObjectInf inf_;
};
