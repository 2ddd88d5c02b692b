// Card stack: a frame whose objects are all unlit flat cards covering it (a wipe between
// pictures), drawn in one pass instead of one full-frame pass per card. The pass gives each
// pixel what drawing the cards one by one would: in drawing order, a card's pixel is kept where
// it is not fully transparent (else it is discarded) and nearer than the depth kept so far (the
// depth test), and blended over what is kept as the device blends.
//
// A card facing the camera shows its picture without perspective: its texture coordinate, the
// texture transform included, is an affine function of the window position, which the quad's
// corners carry (two cards to an attribute). Each card has uniforms of its own, since arrays
// of uniforms cost a software rasteriser a load per pixel, and every operation a pixel is
// spared counts there: the common stacks (one or two pictures, blended everywhere) have entries
// of their own, reading texels where the pictures lie texel for texel on the target, and
// working out alpha only for a target that keeps it.
uniform vec4 cardColour0;
uniform vec4 cardCutOut0;
uniform vec4 cardLook0;
uniform sampler2D card0;
uniform vec4 cardColour1;
uniform vec4 cardCutOut1;
uniform vec4 cardLook1;
uniform sampler2D card1;
uniform vec4 cardColour2;
uniform vec4 cardCutOut2;
uniform vec4 cardLook2;
uniform sampler2D card2;
uniform vec4 cardColour3;
uniform vec4 cardCutOut3;
uniform vec4 cardLook3;
uniform sampler2D card3;
uniform vec4 cardBackground;  // the cleared target
uniform float cardClearDepth;  // in steps of the 24-bit depth buffer

//@vertex
layout(location = 0) in vec4 a_Position;  // clip space: the quad covers the target
layout(location = 3) in vec4 a_CardsAt01;
layout(location = 4) in vec4 a_CardsAt23;
out vec4 v_CardAt[2];

//@vertex CardStackVS
void CardStackVS() {
  gl_Position = a_Position;
  v_CardAt[0] = a_CardsAt01;
  v_CardAt[1] = a_CardsAt23;
}

//@pixel
in vec4 v_CardAt[2];

// The texel under the pixel, for a picture lying texel for texel on the target: what filtering
// at the texel's centre gives.
vec4 cardTexel(sampler2D picture) { return texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }

// A colour at the target's 8 bits a channel: the device blends a card's colour at that depth
// into what the target keeps at that depth.
vec4 cardStored(vec4 c) { return floor(c * 255.0 + 0.5) * (1.0 / 255.0); }

// Alpha blending as the device does it: source alpha over one minus source alpha, the target's
// alpha gaining the source's share. A transparent pixel leaves what is kept as it is.
void cardOver(vec4 c, float alpha, bool keyed, inout vec4 kept) {
  c.a *= alpha;
  c = cardStored(c);
  float a = c.a;
  kept.rgb = c.rgb * a + kept.rgb * (1.0 - a);
  if (keyed) kept.a = a + kept.a * (1.0 - a);
}

// look: alpha, depth, and whether the card shows its picture (1) or its colour (0). A product
// rather than a branch: a software rasteriser runs both sides of a branch around a texture read.
// With the cut-out, the discarded transparent pixels and the depth test, for any stack.
vec4 cardChecked(sampler2D picture, vec2 at, vec4 colour, vec4 cut, vec4 look) {
  vec4 c = texture(picture, at) * look.z + colour;
  c.a *= look.x;
  if (at.y < cut.x || at.y > cut.y || at.x < cut.z || at.x > cut.w) c.a = 0.0;
  return clamp(c, 0.0, 1.0);
}

void cardOverChecked(vec4 c, float cardDepth, inout vec4 kept, inout float depth) {
  if (c.a <= 0.0 || !(cardDepth < depth)) return;
  cardOver(c, 1.0, true, kept);
  depth = cardDepth;
}

//@pixel CardStackTexels1PS
vec4 CardStackTexels1PS() {
  vec4 kept = cardBackground;
  cardOver(cardTexel(card0), cardLook0.x, false, kept);
  return kept;
}

//@pixel CardStackTexelsKeyed1PS
vec4 CardStackTexelsKeyed1PS() {
  vec4 kept = cardBackground;
  cardOver(cardTexel(card0), cardLook0.x, true, kept);
  return kept;
}

//@pixel CardStackPictures1PS
vec4 CardStackPictures1PS() {
  vec4 kept = cardBackground;
  cardOver(texture(card0, v_CardAt[0].xy), cardLook0.x, false, kept);
  return kept;
}

//@pixel CardStackPicturesKeyed1PS
vec4 CardStackPicturesKeyed1PS() {
  vec4 kept = cardBackground;
  cardOver(texture(card0, v_CardAt[0].xy), cardLook0.x, true, kept);
  return kept;
}

//@pixel CardStackTexels2PS
vec4 CardStackTexels2PS() {
  vec4 kept = cardBackground;
  cardOver(cardTexel(card0), cardLook0.x, false, kept);
  kept = cardStored(kept);
  cardOver(cardTexel(card1), cardLook1.x, false, kept);
  return kept;
}

//@pixel CardStackTexelsKeyed2PS
vec4 CardStackTexelsKeyed2PS() {
  vec4 kept = cardBackground;
  cardOver(cardTexel(card0), cardLook0.x, true, kept);
  kept = cardStored(kept);
  cardOver(cardTexel(card1), cardLook1.x, true, kept);
  return kept;
}

//@pixel CardStackPictures2PS
vec4 CardStackPictures2PS() {
  vec4 kept = cardBackground;
  cardOver(texture(card0, v_CardAt[0].xy), cardLook0.x, false, kept);
  kept = cardStored(kept);
  cardOver(texture(card1, v_CardAt[0].zw), cardLook1.x, false, kept);
  return kept;
}

//@pixel CardStackPicturesKeyed2PS
vec4 CardStackPicturesKeyed2PS() {
  vec4 kept = cardBackground;
  cardOver(texture(card0, v_CardAt[0].xy), cardLook0.x, true, kept);
  kept = cardStored(kept);
  cardOver(texture(card1, v_CardAt[0].zw), cardLook1.x, true, kept);
  return kept;
}

//@pixel CardStackChecked1PS
vec4 CardStackChecked1PS() {
  vec4 kept = cardBackground;
  float depth = cardClearDepth;
  cardOverChecked(cardChecked(card0, v_CardAt[0].xy, cardColour0, cardCutOut0, cardLook0), cardLook0.y, kept, depth);
  return kept;
}

//@pixel CardStackChecked2PS
vec4 CardStackChecked2PS() {
  vec4 kept = cardBackground;
  float depth = cardClearDepth;
  cardOverChecked(cardChecked(card0, v_CardAt[0].xy, cardColour0, cardCutOut0, cardLook0), cardLook0.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card1, v_CardAt[0].zw, cardColour1, cardCutOut1, cardLook1), cardLook1.y, kept, depth);
  return kept;
}

//@pixel CardStackChecked3PS
vec4 CardStackChecked3PS() {
  vec4 kept = cardBackground;
  float depth = cardClearDepth;
  cardOverChecked(cardChecked(card0, v_CardAt[0].xy, cardColour0, cardCutOut0, cardLook0), cardLook0.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card1, v_CardAt[0].zw, cardColour1, cardCutOut1, cardLook1), cardLook1.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card2, v_CardAt[1].xy, cardColour2, cardCutOut2, cardLook2), cardLook2.y, kept, depth);
  return kept;
}

//@pixel CardStackChecked4PS
vec4 CardStackChecked4PS() {
  vec4 kept = cardBackground;
  float depth = cardClearDepth;
  cardOverChecked(cardChecked(card0, v_CardAt[0].xy, cardColour0, cardCutOut0, cardLook0), cardLook0.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card1, v_CardAt[0].zw, cardColour1, cardCutOut1, cardLook1), cardLook1.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card2, v_CardAt[1].xy, cardColour2, cardCutOut2, cardLook2), cardLook2.y, kept, depth);
  kept = cardStored(kept);
  cardOverChecked(cardChecked(card3, v_CardAt[1].zw, cardColour3, cardCutOut3, cardLook3), cardLook3.y, kept, depth);
  return kept;
}

//@technique CardStackTexels1
//@pass P0 vertex=CardStackVS pixel=CardStackTexels1PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackTexelsKeyed1
//@pass P0 vertex=CardStackVS pixel=CardStackTexelsKeyed1PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackPictures1
//@pass P0 vertex=CardStackVS pixel=CardStackPictures1PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackPicturesKeyed1
//@pass P0 vertex=CardStackVS pixel=CardStackPicturesKeyed1PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackTexels2
//@pass P0 vertex=CardStackVS pixel=CardStackTexels2PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackTexelsKeyed2
//@pass P0 vertex=CardStackVS pixel=CardStackTexelsKeyed2PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackPictures2
//@pass P0 vertex=CardStackVS pixel=CardStackPictures2PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackPicturesKeyed2
//@pass P0 vertex=CardStackVS pixel=CardStackPicturesKeyed2PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackChecked1
//@pass P0 vertex=CardStackVS pixel=CardStackChecked1PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackChecked2
//@pass P0 vertex=CardStackVS pixel=CardStackChecked2PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackChecked3
//@pass P0 vertex=CardStackVS pixel=CardStackChecked3PS blend=none depthtest=off depthwrite=off cull=none
//@technique CardStackChecked4
//@pass P0 vertex=CardStackVS pixel=CardStackChecked4PS blend=none depthtest=off depthwrite=off cull=none
