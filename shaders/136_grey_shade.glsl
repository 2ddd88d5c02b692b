// Grey shade and relief: filters drawn by the filter chain over a quad that covers its work
// target. "GreyShadeRender" blends the picture towards its grey value, "ReliefRender" towards
// an embossed grey of the difference to the texel up and to the left, both by
// mGreyShadeProgress (0: the picture, 1: all grey). Alpha stays the picture's own.
uniform float mGreyShadeProgress;
uniform vec2 tex_size;  // the picture's size in texels
uniform sampler2D g_Texture;

//@vertex
layout(location = 0) in vec4 a_Position;  // clip space: the quad needs no transform
layout(location = 3) in vec2 a_TexCoord0;
out vec2 v_TexCoord;

//@vertex FilterQuadVS
void FilterQuadVS() {
  gl_Position = a_Position;
  v_TexCoord = a_TexCoord0;
}

//@pixel
in vec2 v_TexCoord;

// The pass covers its target texel for texel, so the picture's own texel is read, unfiltered.
// With the top-left window origin a fragment's row is the target's row, counted from the top
// like the picture's.
vec4 pictureTexel() { return texelFetch(g_Texture, ivec2(gl_FragCoord.xy), 0); }

float greyOf(vec3 c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

//@pixel GreyShadePS
vec4 GreyShadePS() {
  vec4 c = pictureTexel();
  float m = mGreyShadeProgress;
  return vec4(vec3(greyOf(c.rgb)) * m + c.rgb * (1.0 - m), c.a);
}

//@pixel ReliefPS
vec4 ReliefPS() {
  vec4 c = texture(g_Texture, v_TexCoord);
  vec4 c2 = texture(g_Texture, v_TexCoord - vec2(1.0) / tex_size);
  vec3 e = vec3(greyOf(c.rgb - c2.rgb) + 0.5);
  float m = mGreyShadeProgress;
  return vec4(e * m + c.rgb * (1.0 - m), c.a);
}

//@technique GreyShadeRender
//@pass P0 vertex=FilterQuadVS pixel=GreyShadePS blend=none depthtest=off depthwrite=off cull=none
//@technique ReliefRender
//@pass P0 vertex=FilterQuadVS pixel=ReliefPS blend=none depthtest=off depthwrite=off cull=none
