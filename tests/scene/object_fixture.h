// An engine effect with a GL context for mesh objects, a library folder to write object files
// into and a recorder of user messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "mirq/CEffectInf.h"
#include "mirq/CMirqInf.h"
#include "mirq/CObjectInf.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "support/byte_file.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace mirq::test {

class ObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    device_ = gfx::Device::Create({.width = 16, .height = 16}, &error);
    ASSERT_TRUE(device_) << error;
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
  }
  void TearDown() override {
    getMirq()->ShutdownEffect();
    device_.reset();
  }

  // Writes the file under the library folder; returns its library path with backslashes.
  std::wstring Library(const std::string& name, const std::vector<uint8_t>& bytes) {
    dir.write("object/" + name, bytes);
    return L"object\\" + std::wstring(name.begin(), name.end());
  }
  CObjectInf* Create(const std::wstring& path, CObjectInf* parent = nullptr) {
    return effect->CreateObject(const_cast<wchar_t*>(path.c_str()), parent);
  }
  static CObjectCore& Core(CObjectInf* object) { return *object->core(); }
  static MeshCache& Cache() { return EngineCore().meshes(); }
  static CEffectCore& Effect() { return *EngineCore().CurrentEffect(); }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  MessageRecorder messages;
  CEffectInf* effect = nullptr;
  std::unique_ptr<gfx::Device> device_;
};

}  // namespace mirq::test
