// Which program draws an object: its vertex fragments, the pixel entry of its lighting mode
// and what that entry may leave out.
#include <array>
#include <string_view>
#include <vector>

#include "fx/fx_type_table.h"
#include "gfx/fragment_library.h"
#include "scene/object_core.h"

namespace {

// By lighting mode: one directional light (or none), one point light, one spot light, several
// lights, lighting off.
constexpr std::array<std::string_view, 5> kPixelEntries = {"RenderWithSingleLight0PS", "RenderWithSingleLight1PS",
                                                            "RenderWithSingleLight2PS", "BasicRenderPS",
                                                            "RenderWithNoLightPS"};

}  // namespace

long CObjectCore::RelinkShaders() {
  if (isNull()) return S_OK;
  program_ = nullptr;
  mirq::gfx::FragmentLibrary* library = Context().fragments();
  if (!library || lightingMode < 0 || lightingMode >= static_cast<int>(kPixelEntries.size())) return E_FAIL;
  // The data fragment, the shape effects from the last attached to the first, the render one.
  // Kept between calls: every object of a load links, and the list outlives no call.
  thread_local std::vector<std::string_view> fragments;
  fragments.assign(1, skinned_ ? "BasicAnimDataVSFragment" : "BasicDataVSFragment");
  for (auto fx = shapeFx_.rbegin(); fx != shapeFx_.rend(); ++fx)
    if (mirq::IsFxKind((*fx)->type(), FX_KIND_SHAPE) && (*fx)->GetFragmentName())
      fragments.push_back((*fx)->GetFragmentName());
  fragments.push_back("BasicRenderVSFragment");
  const mirq::PixelDefines defines(pixelOptions);
  program_ = library->Link(fragments, kPixelEntries[static_cast<size_t>(lightingMode)], defines.text());
  return program_ ? S_OK : E_FAIL;
}
