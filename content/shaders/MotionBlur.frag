in vec2 texCoord;
uniform sampler2D _MainTex;
// How far the picture moved while the shutter was open.
uniform vec4 _Travel;
out vec4 fragment;

const int SAMPLES = 5;

void main() {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texture(_MainTex, texCoord + _Travel.xy * (float(i) / float(SAMPLES - 1) - 0.5));
    fragment = sum / float(SAMPLES);
}
