// Object-line effect: the dashed motion path of the selected object ("RenderLine"), and a lit
// technique kept with its light parameters, which the objects' defaults are written to.
uniform mat4 g_mWorldViewProjection;
uniform mat4 g_mWorld;
uniform vec4 g_LightAmbient;
uniform vec4 g_LightDiffuse;
uniform vec3 g_LightDir;

//@vertex
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_TexCoord0;

//@vertex LineVS
out vec4 v_Color;
out float v_Distance;
void LineVS() {
  gl_Position = vec4(a_Position, 1.0) * g_mWorldViewProjection;
  v_Color = a_Color;
  v_Distance = a_TexCoord0.x;
}

//@pixel LinePS
in vec4 v_Color;
in float v_Distance;
// Dashes of 0.05 along the path: u carries the distance along each segment.
vec4 LinePS() {
  vec4 colour = v_Color;
  if (mod(v_Distance, 0.1) > 0.05) colour.a = 0.0;
  return colour;
}

//@vertex LitVS
out vec4 v_Lit;
void LitVS() {
  gl_Position = vec4(a_Position, 1.0) * g_mWorldViewProjection;
  vec3 normal = normalize(a_Normal * mat3(g_mWorld));
  // g_LightDir points towards the light, as in the object shading.
  float diffuse = max(0.0, dot(normal, normalize(g_LightDir)));
  v_Lit = a_Color * (g_LightAmbient + g_LightDiffuse * diffuse);
}

//@pixel LitPS
in vec4 v_Lit;
vec4 LitPS() { return v_Lit; }

//@technique RenderLine
//@pass P0 vertex=LineVS pixel=LinePS
//@technique RenderLit
//@pass P0 vertex=LitVS pixel=LitPS
