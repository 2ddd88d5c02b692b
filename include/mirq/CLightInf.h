// CLightInf: the host's handle to one light of an effect. The effect owns both.
#pragma once

#include <vector>

#include "mirq/MirqFrameFamily.h"
#include "mirq/MirqRecords.h"
#include "mirq/MirqTransformMembers.h"
#include "mirq/MirqTypes.h"

class CLightCore;

class MIRQ_API CLightInf {
 public:
  explicit CLightInf(CLightCore* core);
  CLightInf& operator=(const CLightInf& other);
  CLightInf(const CLightInf&) = delete;

  LIGHT_TYPE GetLightType();
  long SetLightType(LIGHT_TYPE type);
  const wchar_t* GetLightName();
  long SetLightName(const wchar_t* name);
  long SetPickOn(int pick);
  CLightInf* Copy();  // appends a copy of this light to its effect

  // Light files (.ZRL), named relative to the application folder. Loading reports a missing
  // file ("couldn't open", the name as caption) and a foreign one ("not zrl file"); a file of
  // another library type is refused silently. A failed save keeps an existing file.
  long LoadLightDataFile(const wchar_t* name);
  long SaveLightDataFile(const wchar_t* name);

  MIRQ_TRANSFORM_MEMBERS();
  long CheckUpPathFrame(std::vector<int>& frames);

  // Colour, each channel capped at 255.
  MIRQ_FRAME_KEYS(Color);
  long SetColor(_ColorDataParams color, int frame);
  long GetColor(_ColorDataParams& color, int frame);
  // Whole numbers, stored as float; getters truncate toward zero.
  MIRQ_FRAME_KEYS(Brightness);  // 0..100
  long SetBrightness(int value, int frame);
  long GetBrightness(int& value, int frame);
  MIRQ_FRAME_KEYS(Attenuation);  // 0..100
  long SetAttenuation(int value, int frame);
  long GetAttenuation(int& value, int frame);
  MIRQ_FRAME_KEYS(ConeAngle);  // degrees, 0..90
  long SetConeAngle(int value, int frame);
  long GetConeAngle(int& value, int frame);
  MIRQ_FRAME_KEYS(ConeSoft);  // 0..128
  long SetConeSoft(int value, int frame);
  long GetConeSoft(int& value, int frame);

  CLightCore* core() const { return core_; }

 private:
  CLightCore* core_;
  _TREEITEM* item_ = nullptr;
};
