// Line effect of the editor views: vertex-coloured lines ("RenderScene") and lines dashed
// every 0.2 world units counted from the camera ("RenderLine"). Both shift the clip position
// by (mx, my) pixels, so that drawing the same lines at several offsets makes them thicker.
uniform mat4 g_mWorldViewProjection;
uniform mat4 g_mWorld;
uniform vec3 mPos;
uniform float X_SIZE;
uniform float Y_SIZE;
uniform float mx;
uniform float my;

//@vertex
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
out vec4 v_Color;

vec4 OffsetClip(vec4 clip) {
  clip.xy += vec2(mx / X_SIZE, my / Y_SIZE) * clip.w;
  return clip;
}

//@vertex SceneVS
void SceneVS() {
  gl_Position = OffsetClip(vec4(a_Position, 1.0) * g_mWorldViewProjection);
  v_Color = a_Color;
}

//@vertex LineVS
out vec3 v_World;
void LineVS() {
  gl_Position = OffsetClip(vec4(a_Position, 1.0) * g_mWorldViewProjection);
  v_World = (vec4(a_Position, 1.0) * g_mWorld).xyz;
  v_Color = a_Color;
}

//@pixel
in vec4 v_Color;

//@pixel ScenePS
vec4 ScenePS() { return v_Color; }

//@pixel LinePS
in vec3 v_World;
vec4 LinePS() {
  vec4 colour = v_Color;
  if (int(5.0 * distance(v_World, mPos)) % 2 == 1) colour.a = 0.0;
  return colour;
}

//@technique RenderScene
//@pass P0 vertex=SceneVS pixel=ScenePS
//@technique RenderLine
//@pass P0 vertex=LineVS pixel=LinePS
