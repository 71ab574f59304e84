// Colours the pixels that lie outside a silhouette and next to it.

in vec2 texCoord;
uniform sampler2D _MainTex;
uniform vec2 texelSize;
uniform vec4 _Color;
uniform float _Width;
out vec4 fragment;

float Covered(vec2 direction) {
    return texture(_MainTex, texCoord + direction * texelSize * _Width).a;
}

void main() {
    float near = Covered(vec2(-1.0, -1.0)) + Covered(vec2(1.0, -1.0)) + Covered(vec2(-1.0, 1.0)) + Covered(vec2(1.0));
    fragment = vec4(_Color.rgb, _Color.a * min(near, 1.0) * (1.0 - Covered(vec2(0.0))));
}
