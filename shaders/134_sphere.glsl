// The sphere: an object lying in its XY plane morphed onto a ball of radius 3 about its
// origin. Inside the disc of radius 3 a vertex goes onto the half its normal faces; outside
// it is pulled in to the rim and flattened. mSphereProgress blends, normals included.
//@vertex
uniform float mSphereProgress;

//@fragment SphereRenderVSFragment
void SphereRenderVSFragment(inout MirqVertex v) {
  const float radius = 3.0;
  float m = mSphereProgress;
  vec3 p = v.position.xyz;
  float s = length(p.xy);
  // On the z axis the scale has no value: the normal then blends without it.
  float scale = s > 0.0 ? (radius / s) * (radius / s) : 1.0;
  if (s < radius) {
    float g = v.normal.z < 0.0 ? -1.0 : 1.0;
    vec3 d = normalize(vec3(p.xy, g * sqrt(radius * radius - s * s)));
    float a1 = s * d.z;
    float a2 = sqrt(max(0.0, s * s - a1 * a1));
    float a3 = sqrt(radius * radius - a1 * a1);
    float dist = a3 - a2;
    vec3 onBall = p + d * dist;
    v.position.xyz = p + d * dist * m;
    v.normal = normalize(v.normal) * (1.0 - m) + normalize(onBall) * m * scale;
  } else {
    v.position.xy += (radius - s) * normalize(p.xy) * m;
    v.position.z *= 1.0 - m;
    v.normal = normalize(v.normal) * (1.0 - m) + normalize(v.position.xyz) * m * scale;
  }
}
