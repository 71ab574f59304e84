// An old tube. The picture is not bent, so that the pointer still lands where it points.

in vec2 texCoord;
uniform sampler2D _MainTex;
uniform vec2 texelSize;
uniform float time;
// 1 for the rounded rim and the darkening toward it.
uniform float _TVBorder;
// 1 for scanlines, the shadow mask and the rolling hum bar.
uniform float _TVEffects;
out vec4 fragment;

float Glass() {
    const float CORNER_RADIUS = 0.09;
    vec2 halfSize = vec2(texelSize.y / texelSize.x, 1.0) * 0.5;
    vec2 fromCenter = abs(texCoord * 2.0 - 1.0);
    vec2 bulge = fromCenter.yx * fromCenter.yx * 0.012;
    vec2 corner = fromCenter * halfSize + bulge - halfSize + CORNER_RADIUS;
    float inside = CORNER_RADIUS - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    return smoothstep(0.0, 0.008, inside) * mix(0.68, 1.0, smoothstep(0.0, 0.16, inside));
}

vec3 Phosphor() {
    // In integers: many drivers divide by a rounded reciprocal, and mod() then misses exact multiples.
    ivec2 cell = ivec2(gl_FragCoord.xy) % 3;
    float scanline = cell.y == 0 ? 0.72 : 1.12;
    vec3 mask = 0.96 + 0.14 * vec3(equal(ivec3(cell.x), ivec3(0, 1, 2)));
    float hum = 0.97 + 0.12 * abs(fract(texCoord.y * 0.7 + time * 0.11) - 0.5);
    return mask * scanline * hum;
}

void main() {
    vec3 color = texture(_MainTex, texCoord).rgb;
    color = mix(color, (color + 0.012) * Phosphor(), _TVEffects);
    fragment = vec4(color * mix(1.0, Glass(), _TVBorder), 1.0);
}
