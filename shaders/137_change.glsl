// The change: an object pressed flat onto a 32 x 24 screen at z = 0 by mChangeProgress (1:
// flat, its texture border on the screen's border, facing -z; 0: its own shape, the texture
// squeezed a little towards its vertical centre line).
//@vertex
uniform float mChangeProgress;

//@fragment ChangeRenderVSFragment
void ChangeRenderVSFragment(inout MirqVertex v) {
  const float halfWidth = 16.0, halfHeight = 12.0;
  float m = mChangeProgress;
  v.position.z -= v.position.z * m;
  // Off the plane by a hair, on the side the normal faces.
  if (v.position.z == 0.0) v.position.z = v.normal.z * 0.01;
  float u = v.texCoord.x, t = v.texCoord.y;
  if (u == 0.0 || u == 1.0 || t == 0.0 || t == 1.0) {
    vec2 target = vec2(-halfWidth + u * 2.0 * halfWidth, halfHeight - t * 2.0 * halfHeight);
    v.position.xy += (target - v.position.xy) * m;
  }
  v.normal = normalize(v.normal) * (1.0 - m) + vec3(0.0, 0.0, -1.0) * m;
  float squeeze = (u - 0.5) * sin(u * 3.1415927);
  v.texCoord.x = u - squeeze * 0.25 * (1.0 - m);
}
