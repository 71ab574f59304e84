layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;
uniform vec2 fogRamp;
// 1 for the pictures of cameras, whose colours are already multiplied by their alpha.
uniform float premultiplied;

out vec2 texCoord;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texCoord = uv;
    tint = color;
    tint.a *= 1.0 - clamp(gl_Position.w * fogRamp.x + fogRamp.y, 0.0, 1.0);
    tint.rgb *= mix(1.0, tint.a, premultiplied);
}
