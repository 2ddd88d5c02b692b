// An engine started on an offscreen device, its effect for mesh objects, a library folder to write object files
// into and a recorder of user messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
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
    ASSERT_EQ(getMirq()->Init(0, nullptr, MIRQ_LANGUAGE_CHINESE), S_OK);
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
  }
  void TearDown() override { getMirq()->DeleteMirq(); }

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
};

}  // namespace mirq::test
