#include <gtest/gtest.h>

#include "engine/mirq_core.h"
#include "mirq/CEffectInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CMirqInf.h"
#include "mirq/CObjectInf.h"
#include "scene/effect_core.h"

namespace {

class EffectHierarchy : public testing::Test {
 protected:
  void SetUp() override {
    getMirq()->ShutdownEffect();
    getMirq()->NewProject();
    effect = getMirq()->GetEffect();
  }
  void TearDown() override { getMirq()->ShutdownEffect(); }

  CObjectInf* Null(CObjectInf* parent = nullptr) { return effect->CreateObject(nullptr, parent); }

  CEffectInf* effect = nullptr;
};

TEST_F(EffectHierarchy, ChildrenCountInAllObjectsButNotAmongRoots) {
  CObjectInf* root = Null();
  CObjectInf* child = Null(root);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(effect->GetNumObject(), 2);
  EXPECT_EQ(effect->GetChileNum(), 1);
  EXPECT_EQ(effect->GetChild(0), root);
  EXPECT_EQ(effect->GetChild(1), nullptr);
  EXPECT_EQ(effect->GetChild(-1), nullptr);
  EXPECT_EQ(root->GetChileNum(), 1u);
  EXPECT_EQ(root->GetChild(0), child);
  EXPECT_EQ(child->GetParent(), root->GetIndex());
  EXPECT_EQ(root->GetParent(), -1);
  EXPECT_STREQ(root->GetObjectName(), L"空对象");
}

TEST_F(EffectHierarchy, DeletingARootTakesItsWholeSubtreeAndRenumbers) {
  CObjectInf* before = Null();
  CObjectInf* root = Null();
  CObjectInf* a = Null(root);
  Null(root);
  Null(a);
  CObjectInf* after = Null();
  ASSERT_EQ(effect->GetNumObject(), 6);

  EXPECT_EQ(effect->DelObject(root), S_OK);
  EXPECT_EQ(effect->GetNumObject(), 2);
  EXPECT_EQ(effect->GetChileNum(), 2);
  EXPECT_EQ(effect->GetChild(0), before);
  EXPECT_EQ(effect->GetChild(1), after);
  EXPECT_EQ(before->GetIndex(), 0);
  EXPECT_EQ(after->GetIndex(), 1);
}

TEST_F(EffectHierarchy, DeletingAChildDetachesItFromItsParent) {
  CObjectInf* root = Null();
  CObjectInf* first = Null(root);
  CObjectInf* second = Null(root);
  EXPECT_EQ(effect->DelObject(first), S_OK);
  EXPECT_EQ(root->GetChileNum(), 1u);
  EXPECT_EQ(root->GetChild(0), second);
  EXPECT_EQ(second->GetIndex(), 1);
}

TEST(EffectHierarchyCore, ObjectsOfAnotherEffectAreRefusedAndChangeNothing) {
  CMirqCore engine;
  CEffectCore& mine = engine.AppendEffect();
  CEffectCore& other = engine.AppendEffect();
  CObjectInf* theirs = other.CreateObject(nullptr, nullptr);
  CObjectInf* root = mine.CreateObject(nullptr, nullptr);
  ASSERT_EQ(root->GetIndex(), theirs->GetIndex());  // same index, different effect

  EXPECT_EQ(mine.DelObject(theirs), E_FAIL);
  EXPECT_EQ(mine.CopyObject(theirs), nullptr);
  EXPECT_EQ(mine.CreateObject(nullptr, theirs), nullptr);
  EXPECT_EQ(mine.DelObject(nullptr), E_FAIL);
  EXPECT_EQ(mine.objects().size(), 1u);
  EXPECT_EQ(other.objects().size(), 1u);
  EXPECT_EQ(root->GetChileNum(), 0u);
}

TEST_F(EffectHierarchy, SetParentMovesBetweenParentsAndRefusesCycles) {
  CObjectInf* a = Null();
  CObjectInf* b = Null();
  CObjectInf* child = Null(a);
  CObjectInf* grandchild = Null(child);

  EXPECT_EQ(child->SetParent(b), S_OK);
  EXPECT_EQ(a->GetChileNum(), 0u);
  EXPECT_EQ(b->GetChild(0), child);
  EXPECT_EQ(child->GetParent(), b->GetIndex());

  EXPECT_EQ(child->SetParent(nullptr), S_OK);
  EXPECT_EQ(child->SetParent(nullptr), S_OK);
  EXPECT_EQ(effect->GetChileNum(), 3);  // a root once, however often
  EXPECT_EQ(child->GetParent(), -1);

  EXPECT_EQ(a->SetParent(a), E_FAIL);
  EXPECT_EQ(child->SetParent(grandchild), E_FAIL);
  EXPECT_EQ(grandchild->GetChileNum(), 0u);
  EXPECT_EQ(child->GetChild(0), grandchild);

  EXPECT_EQ(grandchild->SetParent(a), S_OK);
  EXPECT_EQ(child->GetChileNum(), 0u);
  EXPECT_EQ(effect->GetChileNum(), 3);
}

TEST_F(EffectHierarchy, CopyOfAChildIsARootWithoutChildrenAppendedLast) {
  CObjectInf* root = Null();
  CObjectInf* child = Null(root);
  Null(child);
  child->SetObjectName(L"leaf");
  CObjectInf* copy = effect->CopyObject(child);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetIndex(), 3);
  EXPECT_EQ(copy->GetParent(), -1);
  EXPECT_EQ(copy->GetChileNum(), 0u);
  EXPECT_STREQ(copy->GetObjectName(), L"leaf");
  EXPECT_EQ(effect->GetChileNum(), 2);
  EXPECT_EQ(effect->GetChild(1), copy);
}

TEST_F(EffectHierarchy, ShutdownObjectRemovesLightsObjectsAndCamera) {
  Null();
  effect->AddLight(nullptr);
  EXPECT_EQ(effect->ShutdownObject(), S_OK);
  EXPECT_EQ(effect->GetCamera(), nullptr);
  EXPECT_EQ(effect->GetNumObject(), 0);
  EXPECT_EQ(effect->GetLightNum(), 0u);
}

TEST_F(EffectHierarchy, LightsAreAddedCopiedAndDeleted) {
  CLightInf* light = effect->AddLight(L"light\\missing.ZRL");
  ASSERT_NE(light, nullptr);
  EXPECT_STREQ(light->GetLightName(), L"光");
  light->SetLightType(LIGHT_SPOT);
  CLightInf* copy = effect->CopyLight(light);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(effect->GetLightNum(), 2u);
  EXPECT_EQ(effect->GetLightInf(1), copy);
  EXPECT_EQ(effect->GetLightInf(2), nullptr);
  EXPECT_STREQ(copy->GetLightName(), L"light");
  EXPECT_EQ(copy->GetLightType(), LIGHT_SPOT);
  EXPECT_NE(light->Copy(), nullptr);
  EXPECT_EQ(effect->GetLightNum(), 3u);

  EXPECT_EQ(effect->DeleteLight(light), S_OK);
  EXPECT_EQ(effect->GetLightInf(0), copy);
  EXPECT_EQ(effect->DeleteLight(nullptr), E_FAIL);
  EXPECT_EQ(effect->CopyLight(nullptr), nullptr);
}

TEST_F(EffectHierarchy, EditingMembersMarkTheProjectChanged) {
  struct Case {
    const char* name;
    void (*edit)(CEffectInf*);
  };
  const Case cases[] = {
      {"SetEffectName", [](CEffectInf* e) { e->SetEffectName(L"x"); }},
      {"SetEffectType", [](CEffectInf* e) { e->SetEffectType(L"unknown"); }},
      {"SetLightState", [](CEffectInf* e) { e->SetLightState(0); }},
      {"DeleteLight of nothing", [](CEffectInf* e) { e->DeleteLight(nullptr); }},
      {"DelObject of nothing", [](CEffectInf* e) { e->DelObject(nullptr); }},
      {"AddLight", [](CEffectInf* e) { e->AddLight(nullptr); }},
  };
  for (const Case& c : cases) {
    getMirq()->NewProject();
    ASSERT_EQ(effect->IsProjectChange(), 0);
    c.edit(effect);
    EXPECT_EQ(effect->IsProjectChange(), 1) << c.name;
  }
  getMirq()->NewProject();
  effect->GetChileNum();
  effect->GetLightInf(0);
  EXPECT_EQ(effect->IsProjectChange(), 0);
}

TEST_F(EffectHierarchy, CategoryNamesMatchInBothLanguagesAndReadBackInEnglish) {
  wchar_t name[MIRQ_MAX_PATH];
  ASSERT_EQ(effect->GetEffectType(name), S_OK);
  EXPECT_STREQ(name, L"3D");
  effect->SetEffectType(L"划像");
  effect->GetEffectType(name);
  EXPECT_STREQ(name, L"Wipe");
  effect->SetEffectType(L"Sport");
  effect->GetEffectType(name);
  EXPECT_STREQ(name, L"Sport");
  EXPECT_EQ(effect->SetEffectType(L"Nonsense"), S_OK);
  effect->GetEffectType(name);
  EXPECT_STREQ(name, L"Sport");
}

}  // namespace
