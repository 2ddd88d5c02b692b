// Object shading. Every object's vertex program is a chain of fragments on one MirqVertex:
// a data fragment that fills it from the vertex stream (plain or skinned), the fragments of
// the object's shape effects, then the render fragment that projects it. The pixel entries
// light it by the number and kind of the effect's lights.
//
// Two macros, defined before this file by the program's owner, let a pixel program skip
// work that cannot change its colour:
//   OBJECT_LIGHT_KINDS  the g_LightsType values of the places in use, in order ("1, 3"), so
//                       that BasicRenderPS works out only the kinds it will meet;
//   OBJECT_NO_SPECULAR  the material's specular colour is zero: there is no highlight.
uniform mat4 g_mWorld;
uniform mat4 g_mWorldViewProjection;
// The texture transform, applied to each vertex: it is affine, so interpolating the moved
// coordinates gives every pixel what moving its own would, and a pixel stage that samples an
// interpolated coordinate as it comes is the cheaper one where shaders run on the CPU.
uniform mat4 g_materialWorld;
uniform float mAlpha;
uniform vec4 g_CutOut;  // texture-coordinate bounds: top, bottom, left, right
uniform bool useTex;

//@vertex
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 3) in vec2 a_TexCoord0;
layout(location = 4) in float a_WeightCount;
layout(location = 5) in vec4 a_BoneIndices;
layout(location = 6) in vec4 a_BoneWeights;

uniform int render_face;
// 60 bones of three rows each: the columns of the bone's matrix, its fourth column unused.
uniform vec4 Bones[180];

out vec3 v_Normal;
out vec2 v_TexCoord;
out vec3 v_WorldPos;

struct MirqVertex {
  vec4 position;
  vec3 normal;
  vec2 texCoord;
};

//@fragment BasicDataVSFragment
void BasicDataVSFragment(inout MirqVertex v) {
  v.position = vec4(a_Position, 1.0);
  v.normal = a_Normal * float(render_face);
  v.texCoord = a_TexCoord0;
}

//@fragment BasicAnimDataVSFragment
vec4 objectBoned(vec4 p, int bone) {
  return vec4(dot(p, Bones[3 * bone]), dot(p, Bones[3 * bone + 1]), dot(p, Bones[3 * bone + 2]), p.w);
}
vec3 objectBonedNormal(vec3 n, int bone) {
  return vec3(dot(n, Bones[3 * bone].xyz), dot(n, Bones[3 * bone + 1].xyz), dot(n, Bones[3 * bone + 2].xyz));
}
void BasicAnimDataVSFragment(inout MirqVertex v) {
  vec4 position = vec4(a_Position, 1.0);
  vec4 skinned = vec4(0.0);
  vec3 normal = vec3(0.0);
  // The weighted sum of where each bone puts the vertex.
  for (int k = 0; k < 4; ++k) {
    if (float(k) >= a_WeightCount) break;
    int bone = clamp(int(a_BoneIndices[k]), 0, 59);
    skinned += a_BoneWeights[k] * objectBoned(position, bone);
    normal += a_BoneWeights[k] * objectBonedNormal(a_Normal, bone);
  }
  v.position = a_WeightCount > 0.0 ? skinned : position;
  v.normal = normalize(normal);
  v.texCoord = a_TexCoord0;
}

//@fragment BasicRenderVSFragment
void BasicRenderVSFragment(inout MirqVertex v) {
  gl_Position = v.position * g_mWorldViewProjection;
  v_WorldPos = (v.position * g_mWorld).xyz;
  v_Normal = normalize(v.normal * mat3(g_mWorld));
  v_TexCoord = (vec4(v.texCoord, 0.0, 1.0) * g_materialWorld).xy;
}

//@pixel
in vec3 v_Normal;
in vec2 v_TexCoord;
in vec3 v_WorldPos;

uniform vec4 g_MaterialAmbientColor;
uniform vec4 g_MaterialDiffuseColor;
uniform vec4 g_MaterialSpecularColor;
uniform float SpecularPower;
uniform vec3 g_CameraPos;
uniform int g_NumLights;
uniform int g_LightsType[7];  // 1 directional, 2 point, 3 spot, -1 none
uniform vec3 g_LightsDir[7];  // towards the light, of unit length
uniform vec3 g_LightsPos[7];
uniform vec4 g_LightsColor[7];
uniform float g_LightsBrightness[7];
uniform float g_LightsAttenuation[7];
uniform float g_LightsConeAngle[7];  // cosine of the cone's half angle
uniform float g_LightsConeSoft[7];
uniform float PSProgress;  // fades lighting in and out at the ends of the effect
uniform sampler2D MeshTextureSampler;

vec2 objectTexCoord() { return v_TexCoord; }

vec4 objectTexel(vec2 t) { return texture(MeshTextureSampler, t); }

// Pixels outside the cut-out bounds, and fully transparent ones, are not drawn.
vec4 objectCutOut(vec4 colour, vec2 t) {
  if (t.y < g_CutOut.x || t.y > g_CutOut.y || t.x < g_CutOut.z || t.x > g_CutOut.w) colour.a = 0.0;
  if (colour.a <= 0.0) discard;
  return colour;
}

vec3 objectView() { return normalize(g_CameraPos - v_WorldPos); }

float objectSpecular(vec3 towardsLight, vec3 normal) {
#ifdef OBJECT_NO_SPECULAR
  return 0.0;
#endif
  float facing = clamp(dot(normalize(reflect(-towardsLight, normal)), objectView()), 0.0, 1.0);
  // x^0 is 1 for every x; pow leaves 0^0 undefined.
  return SpecularPower <= 0.0 ? 1.0 : pow(facing, SpecularPower);
}

float objectAttenuation(int i, float d) { return (1.0 + d + d * d) * g_LightsAttenuation[i] * g_LightsBrightness[i]; }

// Scalars are divided before they meet vectors: a vector divided by a scalar costs a division
// per component where shaders run on the CPU.

// The colour of a single-light shader from its lit colour and specular share.
vec4 objectSingleLight(vec4 lit, float specular, vec2 t, bool fadeTexture) {
  if (!useTex) return lit + g_MaterialSpecularColor * specular;
  if (fadeTexture) lit.rgb = (1.0 - PSProgress) * vec3(1.0) + PSProgress * lit.rgb;
  return objectTexel(t) * lit + g_MaterialSpecularColor * specular * g_LightsColor[0];
}

// One point or spot light: the diffuse colour and the specular share, each times the cone.
vec4 objectPointLight(vec2 t, bool spot) {
  vec3 normal = v_Normal;
  vec3 offset = g_LightsPos[0] - v_WorldPos;
  float d = length(offset);
  vec3 towardsLight = offset * (1.0 / d);
  float cone = 1.0;
  if (spot) {
    float c = dot(towardsLight, g_LightsDir[0]);
    cone = c > g_LightsConeAngle[0] ? pow(c, g_LightsConeSoft[0]) : 0.0;
  }
  vec3 diffuse = g_MaterialDiffuseColor.rgb * g_LightsColor[0].rgb *
                 (max(0.0, dot(normal, towardsLight)) / objectAttenuation(0, d) * cone);
  vec4 lit = vec4(diffuse + g_MaterialAmbientColor.rgb, mAlpha);
  float specular = objectSpecular(towardsLight, normal) * PSProgress * cone;
  return objectSingleLight(lit, specular, t, false);
}

//@pixel RenderWithNoLightPS
vec4 RenderWithNoLightPS() {
  vec2 t = objectTexCoord();
  vec4 colour = useTex ? objectTexel(t) : vec4(g_MaterialDiffuseColor.rgb + g_MaterialAmbientColor.rgb, 1.0);
  colour.a *= mAlpha;
  return objectCutOut(colour, t);
}

//@pixel RenderWithSingleLight0PS
vec4 RenderWithSingleLight0PS() {
  vec2 t = objectTexCoord();
  vec3 normal = v_Normal;
  vec3 towardsLight = g_LightsDir[0];
  vec3 diffuse = g_MaterialDiffuseColor.rgb * g_LightsColor[0].rgb * max(0.0, dot(normal, towardsLight));
  vec4 lit = vec4(diffuse + g_MaterialAmbientColor.rgb, mAlpha);
  float specular = objectSpecular(towardsLight, normal) * PSProgress;
  return objectCutOut(objectSingleLight(lit, specular, t, true), t);
}

//@pixel RenderWithSingleLight1PS
vec4 RenderWithSingleLight1PS() {
  vec2 t = objectTexCoord();
  return objectCutOut(objectPointLight(t, false), t);
}

//@pixel RenderWithSingleLight2PS
vec4 RenderWithSingleLight2PS() {
  vec2 t = objectTexCoord();
  return objectCutOut(objectPointLight(t, true), t);
}

//@pixel BasicRenderPS
// Light i of the given type into the sums.
void objectAddLight(int i, int type, vec3 normal, inout vec3 diffuse, inout vec3 specular) {
  if (type <= -1) return;
  vec3 towardsLight;
  float overAttenuation = 1.0;
  float cone = 1.0;
  if (type == 1) {
    towardsLight = g_LightsDir[i];
  } else {
    vec3 offset = g_LightsPos[i] - v_WorldPos;
    float d = length(offset);
    // One division gives both 1 / d and 1 / attenuation. Clamping keeps that reciprocal
    // finite: an attenuation of 0 still saturates the light, as dividing by it would.
    float a = clamp(objectAttenuation(i, d), 1e-30, 1e30);
    float q = 1.0 / (d * a);
    towardsLight = offset * (a * q);
    overAttenuation = d * q;
    if (type == 3) {
      float c = max(0.0, dot(towardsLight, g_LightsDir[i]));
      cone = c > g_LightsConeAngle[i] ? pow(c, g_LightsConeSoft[i]) : 0.0;
    }
  }
  diffuse += g_LightsColor[i].rgb * (max(0.0, dot(normal, towardsLight)) * overAttenuation * cone);
  specular += objectSpecular(towardsLight, normal) * cone * g_LightsColor[i].rgb * g_MaterialSpecularColor.rgb;
}

vec4 BasicRenderPS() {
  vec2 t = objectTexCoord();
  vec3 normal = v_Normal;
  vec3 diffuse = vec3(0.0);
  vec3 specular = vec3(0.0);
#ifdef OBJECT_LIGHT_KINDS
  const int kinds[] = int[](OBJECT_LIGHT_KINDS);
  for (int i = 0; i < kinds.length(); ++i) objectAddLight(i, kinds[i], normal, diffuse, specular);
#else
  // Only the lights in use: the places after them hold none.
  for (int i = 0; i < 7 && i < g_NumLights; ++i) objectAddLight(i, g_LightsType[i], normal, diffuse, specular);
#endif
  vec4 lit = vec4(g_MaterialDiffuseColor.rgb * diffuse + g_MaterialAmbientColor.rgb, mAlpha);
  vec4 colour = useTex ? objectTexel(t) * lit + vec4(specular * PSProgress, 0.0) : lit + vec4(specular * PSProgress, 0.0);
  return objectCutOut(colour, t);
}
