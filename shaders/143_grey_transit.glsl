// Grey transit: a filter drawn by the filter chain that makes the picture vanish in the order
// of a grey transition map. A pixel's map value, moved by the transition (mGreyControllenlen =
// 2v - 1), becomes its alpha against the threshold mGreyShadeProgress = 1 - v: mGreyGentle
// steepens the ramp about the threshold, and values within mGreyEdge of it take the edge
// colour, fully at the threshold and fading out cubically. mGreyMatrix moves, turns and
// stretches the map over the picture.
uniform float mGreyShadeProgress;
uniform float mGreyControllenlen;
uniform float mGreyGentle;
uniform float mGreyEdge;
uniform vec3 mGreyEdgeColor;
uniform mat4 mGreyMatrix;
uniform vec2 tex_size;  // declared beside the grey shade's; not read here
uniform sampler2D g_Texture;
uniform sampler2D GreyTransit;

//@vertex
layout(location = 0) in vec4 a_Position;  // clip space: the quad needs no transform
layout(location = 3) in vec2 a_TexCoord0;
out vec2 v_MapAt;

//@vertex FilterQuadVS
void FilterQuadVS() {
  gl_Position = a_Position;
  v_MapAt = (vec4(a_TexCoord0, 0.0, 1.0) * mGreyMatrix).xy;
}

//@pixel
in vec2 v_MapAt;  // where the pixel lies on the map

// The pass covers its target texel for texel, so the picture's own texel is read, unfiltered.
// With the top-left window origin a fragment's row is the target's row, counted from the top
// like the picture's.
vec4 pictureTexel() { return texelFetch(g_Texture, ivec2(gl_FragCoord.xy), 0); }

//@pixel GreyTransitPS
vec4 GreyTransitPS() {
  float g = clamp(texture(GreyTransit, v_MapAt).r - mGreyControllenlen, 0.0, 1.0);
  vec4 c = pictureTexel();
  float p = mGreyShadeProgress;
  float e = mGreyEdge;
  // Selections rather than branches: where shaders run on the CPU, a branch costs both sides.
  float d = abs(g - p) / e;
  float a = d * d * d;
  bool onEdge = clamp(p - e, 0.0, 1.0) < g && g < clamp(p + e, 0.0, 1.0);
  c.rgb = onEdge ? c.rgb * a + mGreyEdgeColor * (1.0 - a) : c.rgb;
  // Away from the threshold the ramp steepens on both sides alike.
  g = clamp(g + mGreyGentle * (g - p), 0.0, 1.0);
  return vec4(c.rgb, c.a * g);
}

//@technique GreyTransitRender
//@pass P0 vertex=FilterQuadVS pixel=GreyTransitPS blend=none depthtest=off depthwrite=off cull=none
