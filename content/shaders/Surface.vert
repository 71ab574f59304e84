layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 modelViewProjection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec2 fogRamp;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform float _Swell;

out vec4 tint;
out float fog;
out vec2 texCoord;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;

// Outlines draw a mesh again and must meet the depth of the first time.
invariant gl_Position;

void main() {
    gl_Position = modelViewProjection * vec4(position * (1.0 + _Swell), 1.0);
    fog = gl_Position.w * fogRamp.x + fogRamp.y;
#if defined(FLAT)
    tint = _Color;
#elif defined(GILDED)
    float brightness = dot(color.rgb, vec3(0.35, 0.5, 0.15));
    tint = vec4(_Color.rgb * (0.4 + 0.75 * brightness) + max(brightness - 0.75, 0.0), _Color.a);
#else
    tint = _Color * color;
#endif
    texCoord = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    worldPosition = (model * vec4(position, 1.0)).xyz;
    worldNormal = normalize(normalMatrix * normal);
    localPosition = position;
}
