in vec2 texCoord;
uniform sampler2D _MainTex;
uniform float _Intensity;
out vec4 fragment;

void main() {
    vec2 fromCenter = texCoord - 0.5;
    vec2 shift = fromCenter * (0.3 + dot(fromCenter, fromCenter) * 2.0) * 0.008 * _Intensity;
    fragment = texture(_MainTex, texCoord - shift);
    fragment.r = texture(_MainTex, texCoord).r;
    fragment.b = texture(_MainTex, texCoord - shift * 2.0).b;
}
