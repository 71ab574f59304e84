// Every kind of mesh surface; the renderer defines the features a material needs. Colours stay in sRGB throughout.

in vec4 tint;
in float fog;
uniform vec4 fogColor;
uniform vec4 _Emission;
out vec4 fragment;

#if defined(TEXTURED) || defined(EMISSION_MAP)
in vec2 texCoord;
uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;
#endif

#ifdef CUTOUT
uniform float _Cutoff;
#endif

#ifdef LIGHTS
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec3 ambientLight;
// A point light's place with w = 1, or the way toward a directional light with w = 0.
uniform vec4 lightPlaces[LIGHTS];
// The colour, and one over the square of the range.
uniform vec4 lightColors[LIGHTS];

vec3 Lighting(vec3 normal) {
    // Uneven ambient light keeps the faces of a shape apart where no lamp reaches.
    vec3 sum = ambientLight * (0.92 + dot(normal, vec3(0.04, 0.16, -0.08)));
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 toLight = lightPlaces[i].xyz - worldPosition * lightPlaces[i].w;
        float squareDistance = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squareDistance * lightColors[i].a, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squareDistance) * 0.8 + 0.2, 0.0);
        sum += lightColors[i].rgb * (reach * reach * facing);
    }
    // Light levels off toward 1, so that only what glows by itself is bright enough to bloom.
    float peak = max(sum.r, max(sum.g, sum.b));
    peak *= peak;
    return sum * sqrt(inversesqrt(1.0 + peak * peak));
}
#endif

#ifdef SHEEN
uniform vec4 _SheenColor;
uniform float time;

vec3 Dye(vec3 albedo) {
    float brightness = dot(albedo, vec3(0.35, 0.5, 0.15));
    return mix(albedo, _SheenColor.rgb * (0.2 + 0.9 * brightness), _SheenColor.a);
}

vec3 Gleam(vec3 normal) {
    float sweep = fract((gl_FragCoord.x + gl_FragCoord.y) / 260.0 + normal.y * 0.12 + normal.x * 0.08 - time * 0.6);
    float band = max(1.0 - abs(sweep - 0.5) * 9.0, 0.0);
    return _SheenColor.rgb * 0.1 + mix(_SheenColor.rgb, vec3(1.0), 0.5) * band * 0.45;
}
#endif

#ifdef DISSOLVE
in vec3 localPosition;
uniform float meshSize;
uniform float _DistructionValue01;
uniform vec4 _EdgeColor;

float Hash(vec3 cell) {
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

// Between 0 and 1: how long this spot lasts. Coarse blotches, frayed by fine grain.
float Endurance() {
    vec3 place = localPosition / meshSize;
    vec3 waves = sin(place * 11.0 + sin(place.yzx * 17.0) * 1.3);
    return (waves.x + waves.y + waves.z + 3.0) / 6.0 * 0.85 + Hash(floor(place * 40.0 + 0.37)) * 0.149;
}
#endif

void main() {
    vec4 color = tint;
    vec3 glow = _Emission.rgb;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, texCoord);
    color *= texel;
#endif
#if defined(EMISSION_FROM_MAIN)
    glow *= texel.rgb;
#elif defined(EMISSION_MAP)
    glow *= texture(_EmissionMap, texCoord).rgb;
#endif
#ifdef CUTOUT
    if (color.a < _Cutoff)
        discard;
#endif
#ifdef DISSOLVE
    float left = Endurance() - _DistructionValue01;
    if (left < 0.0)
        discard;
    float edge = step(left, min(_DistructionValue01, 0.09));
    color.rgb *= 1.0 - edge;
    glow = mix(glow, _EdgeColor.rgb, edge);
#endif

#ifdef LIGHTS
    vec3 normal = worldNormal;
#ifdef TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
#ifdef SHEEN
    color.rgb = Dye(color.rgb);
    glow += Gleam(normal);
#endif
    color.rgb *= Lighting(normal);
#endif

    color.rgb = mix(color.rgb + glow, fogColor.rgb, clamp(fog, 0.0, 1.0));
#ifndef BLENDED
    color.a = 1.0;
#endif
    fragment = color;
}
