// Shrinks the picture to a quarter of its width, keeping what is brighter than the threshold.

in vec2 texCoord;
uniform sampler2D _MainTex;
uniform vec2 texelSize;
uniform float _Threshold;
out vec4 fragment;

vec3 Bright(vec2 offset) {
    vec3 color = texture(_MainTex, texCoord + offset * texelSize).rgb;
    return color * smoothstep(_Threshold, 1.0, max(color.r, max(color.g, color.b)));
}

void main() {
    vec3 sum = Bright(vec2(-1.0, -1.0)) + Bright(vec2(1.0, -1.0)) + Bright(vec2(-1.0, 1.0)) + Bright(vec2(1.0, 1.0));
    fragment = vec4(sum * 0.25, 0.0);
}
