#include "transition_properties.h"

#include "transition_settings.h"

namespace mirq_obs {
namespace {

constexpr const char* kInfoKey = "info";

// Fills the effect list and the info line from the settings as they stand.
bool Refresh(obs_properties_t* properties, obs_data_t* settings) {
  const Inspection inspection = Inspect(ReadSettings(settings));
  obs_property_t* effects = obs_properties_get(properties, kEffectKey);
  obs_property_list_clear(effects);
  bool listed = false;
  for (const EffectChoice& choice : inspection.choices) {
    obs_property_list_add_string(effects, choice.label.c_str(), choice.path.c_str());
    listed = listed || choice.path == inspection.effect;
  }
  // A chosen effect that the library no longer lists stays in view, marked unusable.
  if (!listed && !inspection.effect.empty())
    obs_property_list_item_disable(effects, obs_property_list_add_string(effects, inspection.effect.c_str(),
                                                                          inspection.effect.c_str()),
                                   true);
  obs_property_t* info = obs_properties_get(properties, kInfoKey);
  const char* problem = ProblemText(inspection.state);
  obs_property_set_description(info, problem ? problem : inspection.description.c_str());
  obs_property_text_set_info_type(info, problem ? OBS_TEXT_INFO_ERROR : OBS_TEXT_INFO_NORMAL);
  obs_property_set_visible(info, problem || !inspection.description.empty());
  return true;
}

bool RefreshOnChange(void*, obs_properties_t* properties, obs_property_t*, obs_data_t* settings) {
  return Refresh(properties, settings);
}

}  // namespace

obs_properties_t* MakeTransitionProperties(obs_data_t* settings) {
  obs_properties_t* properties = obs_properties_create();
  obs_property_t* library =
      obs_properties_add_path(properties, kLibraryKey, obs_module_text("LibraryFolder"), OBS_PATH_DIRECTORY, nullptr,
                              nullptr);
  obs_property_set_modified_callback2(library, RefreshOnChange, nullptr);
  obs_property_t* effect = obs_properties_add_list(properties, kEffectKey, obs_module_text("Effect"),
                                                   OBS_COMBO_TYPE_LIST, OBS_COMBO_FORMAT_STRING);
  obs_property_set_modified_callback2(effect, RefreshOnChange, nullptr);
  obs_properties_add_text(properties, kInfoKey, "", OBS_TEXT_INFO);
  obs_property_t* view = obs_properties_add_list(properties, kViewKey, obs_module_text("View"), OBS_COMBO_TYPE_LIST,
                                                 OBS_COMBO_FORMAT_INT);
  static constexpr const char* kViews[] = {"View.Camera", "View.Perspective", "View.Side", "View.Top"};
  for (long long i = 0; i < 4; ++i) obs_property_list_add_int(view, obs_module_text(kViews[i]), i);
  if (settings) Refresh(properties, settings);
  return properties;
}

}  // namespace mirq_obs
