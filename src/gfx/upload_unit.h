// Texture uploads bind on a unit that no program samples. The device remembers what it bound
// to the sampled units and does not bind it again, so nothing else may change their bindings.
#pragma once

namespace mirq::gfx {

// One past the device's sampled units (Device::kTextureUnits); GL offers at least 48.
constexpr int kUploadTextureUnit = 16;

// Binds texture to GL_TEXTURE_2D of the upload unit, which is left active until EndUpload.
void BeginUpload(unsigned texture);
// Unbinds it and makes unit 0 active again, as the device leaves it.
void EndUpload();

}  // namespace mirq::gfx
