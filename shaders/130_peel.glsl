// The peel: a sheet rolled onto a cylinder beyond a line that sweeps across it. One fragment
// per plane of the sheet; each rolls along its plane's "up" axis and lifts along its "out"
// axis (XY: y and z, YZ: z and x, ZX: x and y). Rotate turns the line within the plane.
//@vertex
uniform int PeelType;  // 1: half a turn, then flat on its back
uniform float StarHeight;
uniform float Progress;
uniform float Speed;
uniform float peelDir;  // -1 mirrors the rolled part to negative z
uniform float Radiue;
uniform mat4 Rotate;
uniform mat4 InverseRotate;

struct PeelRoll {
  bool peeled;  // beyond the line
  float up, lift;  // along the up and out axes
  float angle;  // how far the normal turns
};

PeelRoll peelRollAt(float up) {
  const float twoPi = 6.2831855;
  float base = StarHeight + Speed * Progress;
  float perimeter = twoPi * Radiue;
  float len = up - base;
  float cut = 0.0;
  if (len > perimeter / 2.0 && PeelType == 1) {
    cut = len - perimeter / 2.0;
    len = perimeter / 2.0;
  }
  float a = fract(len / perimeter) * twoPi;
  // Each turn rolls a little tighter.
  float r = Radiue - (len / perimeter) * Radiue * 0.1;
  PeelRoll roll;
  roll.peeled = len >= 0.0;
  roll.lift = cos(a) * r - Radiue;
  roll.up = sin(a) * r + base - cut;
  roll.angle = len < r ? a * len / r : a;
  return roll;
}

// Rows r0..r2 of a row-vector rotation, as the matrix that GLSL's n * M applies.
mat3 peelRows(vec3 r0, vec3 r1, vec3 r2) { return transpose(mat3(r0, r1, r2)); }

vec3 peelTurnNormal(vec3 n, mat3 turn) { return normalize(((n * mat3(Rotate)) * turn) * mat3(InverseRotate)); }

//@fragment PeelRenderVS_XYFragment
void PeelRenderVS_XYFragment(inout MirqVertex v) {
  vec4 t = v.position * Rotate;
  PeelRoll roll = peelRollAt(t.y);
  if (roll.peeled) {
    t.z = roll.lift;
    t.y = roll.up;
    float b = 6.2831855 - roll.angle;
    v.normal.xy = vec2(0.0);
    v.normal = peelTurnNormal(v.normal, peelRows(vec3(1.0, 0.0, 0.0), vec3(0.0, cos(b), sin(b)), vec3(0.0, -sin(b), cos(b))));
    v.position = t * InverseRotate;
  } else {
    v.position.z = 0.0;  // the sheet lies flat before the line
  }
  v.position.z *= peelDir;
}

//@fragment PeelRenderVS_YZFragment
void PeelRenderVS_YZFragment(inout MirqVertex v) {
  vec4 t = v.position * Rotate;
  PeelRoll roll = peelRollAt(t.z);
  if (roll.peeled) {
    t.x = roll.lift;
    t.z = roll.up;
    float a = roll.angle;
    v.normal = peelTurnNormal(v.normal, peelRows(vec3(cos(a), 0.0, -sin(a)), vec3(0.0, 1.0, 0.0), vec3(sin(a), 0.0, cos(a))));
    v.position = t * InverseRotate;
  }
  v.position.z *= peelDir;
}

//@fragment PeelRenderVS_ZXFragment
void PeelRenderVS_ZXFragment(inout MirqVertex v) {
  vec4 t = v.position * Rotate;
  PeelRoll roll = peelRollAt(t.x);
  if (roll.peeled) {
    t.y = roll.lift;
    t.x = roll.up;
    float a = roll.angle;
    v.normal = peelTurnNormal(v.normal, peelRows(vec3(cos(a), sin(a), 0.0), vec3(-sin(a), cos(a), 0.0), vec3(0.0, 0.0, 1.0)));
    v.position = t * InverseRotate;
  }
  v.position.z *= peelDir;
}
