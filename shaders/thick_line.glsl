// Wide lines of the line drawer: triangles already in clip space, one colour per vertex.
//@vertex
layout(location = 0) in vec4 a_Position;
layout(location = 2) in vec4 a_Color;
out vec4 v_Color;

//@vertex LineVS
void LineVS() {
  gl_Position = a_Position;
  v_Color = a_Color;
}

//@pixel
in vec4 v_Color;

//@pixel LinePS
vec4 LinePS() { return v_Color; }

//@technique Line
//@pass P0 vertex=LineVS pixel=LinePS blend=alpha cull=none
