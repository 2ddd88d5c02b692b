// The ripple: rings of waves across an object lying in its XY plane. Each vertex rises along
// z by a sine of its scaled distance from the centre, and its normal leans with the wave.
//@vertex
uniform float mRippleProgress;  // phase, radians
uniform float mRippleHeight;
uniform vec2 mRippleCenterPos;
uniform vec2 mRippleFrequency;

//@fragment RippleRenderVS0_XYFragment
void RippleRenderVS0_XYFragment(inout MirqVertex v) {
  vec2 d = (v.position.xy - mRippleCenterPos) * mRippleFrequency;
  float wave = length(d) + mRippleProgress;
  float c = cos(wave) * mRippleHeight;
  v.position.z += sin(wave) * mRippleHeight;
  vec3 towards = normalize(vec3(v.position.xy - mRippleCenterPos, v.position.z));
  if (v.normal.z > 0.0) c = -c;
  // A side face (normal z exactly 0) keeps its normal.
  if (v.normal.z != 0.0) v.normal = normalize(v.normal + towards * c);
}
