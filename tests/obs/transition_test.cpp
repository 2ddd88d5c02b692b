// The module inside libobs: OBS's video drives the transition, the scenes reach the effect as
// channels 1 and 2, and what cannot play cuts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <obs-module.h>

#include "obs_host.h"

namespace mirq::test {
namespace {

constexpr uint32_t kWidth = 1280, kHeight = 720;
constexpr int kSteps = 50;
constexpr int kSettle = 6;  // frames until a change OBS was told of is in the output
constexpr const char* kTransitionId = "mirq_transition";

// Pictures that look different turned or mirrored: a ramp across, a dark block near one corner.
Rgba Scene(uint8_t red, uint8_t green, uint8_t blue, bool blockTopLeft) {
  Rgba picture{kWidth, kHeight, std::vector<uint8_t>(size_t{kWidth} * kHeight * 4)};
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      uint8_t* p = &picture.pixels[(size_t{y} * kWidth + x) * 4];
      const bool block = blockTopLeft ? x < kWidth / 4 && y < kHeight / 3 : x > kWidth * 5 / 8 && y > kHeight / 2;
      const float ramp = 0.4f + 0.6f * float(x) / kWidth;
      p[0] = block ? 20 : uint8_t(red * ramp);
      p[1] = block ? 20 : uint8_t(green * (1.4f - ramp));
      p[2] = block ? 40 : blue;
      p[3] = 255;
    }
  return picture;
}

class ObsTransition : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    host_ = ObsHost::Start(kWidth, kHeight, 30, why);
    ASSERT_NE(host_, nullptr) << why;
    a_ = host_->ImageSource("first", first_);
    b_ = host_->ImageSource("second", second_);
    ASSERT_TRUE(a_ && b_);
  }
  void TearDown() override {
    for (obs_source_t* source : {transition_, a_, b_}) obs_source_release(source);
    host_.reset();
  }

  obs_source_t* Transition(const std::string& library, const std::string& effect) {
    obs_data_t* settings = obs_data_create();
    obs_data_set_string(settings, "library", library.c_str());
    obs_data_set_string(settings, "effect", effect.c_str());
    transition_ = obs_source_create(kTransitionId, "Mirq", settings, nullptr);
    obs_data_release(settings);
    return transition_;
  }

  // Shows the first scene, then starts the transition to the second under manual control,
  // as OBS's T-bar does: the transition stands at 0 until told otherwise.
  Rgba StartAtFirst() {
    obs_set_output_source(0, transition_);
    obs_transition_set(transition_, a_);
    EXPECT_THAT(Psnr(host_->FrameAfter(kSettle), first_), ::testing::Ge(40.0)) << "before the transition";
    obs_transition_start(transition_, OBS_TRANSITION_MODE_MANUAL, 0, b_);
    return host_->FrameAfter(kSettle);
  }

  Rgba At(float t, int frames = kSettle) {
    obs_transition_set_manual_time(transition_, t);
    return host_->FrameAfter(frames);
  }

  const Rgba first_ = Scene(230, 120, 30, true), second_ = Scene(40, 160, 220, false);
  std::unique_ptr<ObsHost> host_;
  obs_source_t *a_ = nullptr, *b_ = nullptr, *transition_ = nullptr;
};

// Over 50 frames: the first is the first scene, the middle neither scene, the last the second,
// and the effect's frame just before OBS's cut is the second scene already.
TEST_F(ObsTransition, RunsFromTheFirstSceneToTheSecond) {
  for (const char* effect : {"effect\\Demo\\PagePeel.MIRQ", "effect\\Demo\\WipeRight.MIRQ"}) {
    SCOPED_TRACE(effect);
    ASSERT_NE(Transition(MIRQ_DEFAULT_LIBRARY, effect), nullptr);
    std::vector<Rgba> frames{StartAtFirst()};
    for (int n = 1; n < kSteps; ++n) {
      if (n == kSteps - 1) {
        const Rgba beforeCut = At(0.999f);
        EXPECT_THAT(Psnr(beforeCut, second_), ::testing::Ge(40.0)) << "the effect's last frame";
      }
      const bool kept = n == kSteps / 2 || n == kSteps - 1;
      frames.push_back(At(float(n) / (kSteps - 1), kept ? kSettle : 2));
    }
    EXPECT_THAT(Psnr(frames.front(), first_), ::testing::Ge(40.0)) << "first frame";
    EXPECT_THAT(Psnr(frames.back(), second_), ::testing::Ge(40.0)) << "last frame";
    const Rgba& middle = frames[kSteps / 2];
    EXPECT_THAT(Psnr(middle, first_), ::testing::Lt(25.0)) << "middle frame against the first scene";
    EXPECT_THAT(Psnr(middle, second_), ::testing::Lt(25.0)) << "middle frame against the second scene";
    obs_set_output_source(0, nullptr);
    obs_source_release(transition_);
    transition_ = nullptr;
  }
}

// OBS's time goes on unrounded: between two whole percents the wipe's edge moves on.
TEST_F(ObsTransition, FramesBetweenWholePercentsDiffer) {
  ASSERT_NE(Transition(MIRQ_DEFAULT_LIBRARY, "effect\\Demo\\WipeRight.MIRQ"), nullptr);
  StartAtFirst();
  const Rgba whole = At(0.5f), between = At(0.506f);
  EXPECT_THAT(Psnr(whole, between), ::testing::Lt(40.0));
}

std::vector<std::string> ListedPaths(obs_properties_t* properties) {
  obs_property_t* list = obs_properties_get(properties, "effect");
  std::vector<std::string> paths;
  for (size_t i = 0; i < obs_property_list_item_count(list); ++i)
    paths.push_back(obs_property_list_item_string(list, i));
  return paths;
}

// The texts come from the module's locale; the effects from the library's catalogue.
TEST_F(ObsTransition, PropertiesListTheLibrarysEffectsWithTheChosenOnesDescription) {
  EXPECT_STREQ(obs_source_get_display_name(kTransitionId), "Mirq transition");
  ASSERT_NE(Transition(MIRQ_DEFAULT_LIBRARY, "effect\\Demo\\PagePeel.MIRQ"), nullptr);
  obs_properties_t* properties = obs_source_properties(transition_);
  EXPECT_STREQ(obs_property_description(obs_properties_get(properties, "library")), "Library folder");
  EXPECT_THAT(ListedPaths(properties), ::testing::IsSupersetOf({"effect\\Demo\\PagePeel.MIRQ",
                                                                 "effect\\Demo\\SphereRoll.MIRQ"}));
  obs_property_t* effects = obs_properties_get(properties, "effect");
  EXPECT_THAT(obs_property_list_item_name(effects, 0), ::testing::HasSubstr("Demo / "));
  obs_property_t* info = obs_properties_get(properties, "info");
  EXPECT_STREQ(obs_property_description(info), "Channel 1 peels away like a page to show channel 2");
  EXPECT_EQ(obs_property_text_info_type(info), OBS_TEXT_INFO_NORMAL);
  obs_property_t* views = obs_properties_get(properties, "view");
  EXPECT_EQ(obs_property_list_item_count(views), 4u);
  obs_properties_destroy(properties);
}

// A transition without its effect or its library says so in its properties and in OBS's log,
// and cuts: halfway through it already shows the second scene.
TEST_F(ObsTransition, WhatCannotPlayIsReportedAndCuts) {
  const std::string missing = std::string(MIRQ_DEFAULT_LIBRARY) + "/no such folder";
  const struct {
    std::string library, effect, problem;
  } cases[] = {
      {MIRQ_DEFAULT_LIBRARY, "effect\\Demo\\Gone.MIRQ", "The effect cannot be opened; the transition cuts."},
      {missing, "effect\\Demo\\PagePeel.MIRQ", "The folder holds no Mirq library; the transition cuts."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library + " " + c.effect);
    ASSERT_NE(Transition(c.library, c.effect), nullptr);
    obs_properties_t* properties = obs_source_properties(transition_);
    obs_property_t* info = obs_properties_get(properties, "info");
    EXPECT_EQ(obs_property_description(info), c.problem);
    EXPECT_EQ(obs_property_text_info_type(info), OBS_TEXT_INFO_ERROR);
    obs_properties_destroy(properties);
    EXPECT_THAT(host_->LogLines(c.problem), ::testing::Contains(::testing::HasSubstr(c.effect)));

    StartAtFirst();
    EXPECT_THAT(Psnr(At(0.5f), second_), ::testing::Ge(40.0));
    obs_set_output_source(0, nullptr);
    obs_source_release(transition_);
    transition_ = nullptr;
  }
}

}  // namespace
}  // namespace mirq::test
