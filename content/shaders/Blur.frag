// A Gaussian of nine texels along one direction, in five filtered reads.

in vec2 texCoord;
uniform sampler2D _MainTex;
uniform vec2 texelSize;
uniform vec4 _Direction;
uniform float _Gain;
out vec4 fragment;

vec4 Pair(float texels) {
    vec2 offset = _Direction.xy * texelSize * texels;
    return texture(_MainTex, texCoord + offset) + texture(_MainTex, texCoord - offset);
}

void main() {
    fragment = (texture(_MainTex, texCoord) * 0.2 + Pair(1.44) * 0.28 + Pair(3.4) * 0.12) * _Gain;
}
