// CLightCore: one light of an effect.
//
// A transform node whose path places the light and, through its rotation, aims it; with no
// rotation it points along -Z. Besides its name and type it has five tracks: colour,
// brightness, attenuation, cone angle and cone softness. Effect files store a light as the
// light record (tag 7); a light alone is stored in the library as a light file (.ZRL) whose
// body is the record without its tag and length.
#pragma once

#include <memory>
#include <string>

#include "anim/frame_core.h"
#include "io/binary_file.h"
#include "mirq/CLightInf.h"
#include "mirq/MirqTypes.h"
#include "platform/field_text.h"
#include "scene/scene_context.h"
#include "scene/transform_core.h"

class CEffectCore;

class CLightCore : public CTransformCore {
 public:
  // The tag of the light record among the tagged records of effect files.
  static constexpr int32_t kRecordTag = 7;

  // Named in the engine's language; a directional light until a file or the host says otherwise.
  CLightCore();
  // Named in the context's language.
  explicit CLightCore(const mirq::SceneContext& context);
  // The copy is named "light" whatever the language and is not picked.
  CLightCore(const CLightCore& other);
  CLightCore& operator=(const CLightCore&) = delete;
  ~CLightCore() override;

  CLightInf* inf() const { return inf_.get(); }

  const wchar_t* name() const { return name_.c_str(); }
  void setName(const wchar_t* name);

  // Where the light points at progress: the rotated -Z axis.
  D3DXVECTOR3 GetLightDirection(float progress) const;

  // The record with its tag and length; the reader starts after the tag. A record that is
  // truncated, disagrees with its length or holds a name longer than the name field fails
  // with E_FAIL and leaves the light as it was. A stored type other than the three known
  // ones keeps the light's type.
  long SaveLightRecord(mirq::BinaryWriter& out) const;
  long LoadLightRecord(mirq::BinaryReader& in);

  // Light files, named relative to the application folder. A failed save leaves an existing
  // file as it was; a failed load leaves the light as it was.
  long SaveLightDataFile(const wchar_t* fileName) const;
  long LoadLightDataFile(const wchar_t* fileName);

  LIGHT_TYPE type = LIGHT_DIRECTIONAL;
  CFrameCore<_ColorDataParams> color{{255, 255, 255}};
  CFrameCore<float> brightness{100.0f};    // 0..100
  CFrameCore<float> attenuation{50.0f};    // 0..100
  CFrameCore<float> coneAngle{45.0f};      // degrees, 0..90
  CFrameCore<float> coneSoftness{50.0f};   // 0..128
  int pick = 0;

 private:
  // A body read from a file, committed only once it is known to be whole.
  struct LoadedBody {
    std::wstring name;
    LIGHT_TYPE type = LIGHT_DIRECTIONAL;
    CFrameCore<_TransformDataParams> path;
    CFrameCore<_ColorDataParams> color;
    CFrameCore<float> brightness;
    CFrameCore<float> attenuation;
    CFrameCore<float> coneAngle;
    CFrameCore<float> coneSoftness;
  };
  void WriteBody(mirq::BinaryWriter& out) const;
  bool ReadBody(mirq::BinaryReader& in, LoadedBody& loaded) const;
  void CommitBody(const LoadedBody& loaded);

  mirq::FieldText name_;
  std::unique_ptr<CLightInf> inf_;
};
