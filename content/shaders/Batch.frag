in vec2 texCoord;
in vec4 tint;

uniform sampler2D picture;
uniform sampler2D palette;
uniform float paletteIndex;

out vec4 fragment;

void main() {
#if defined(PALETTE)
    vec4 key = texture(picture, texCoord);
    ivec2 last = textureSize(palette, 0) - 1;
    ivec2 entry = ivec2(int(paletteIndex), last.y - int(key.r * 255.0 + 0.5));
    fragment = texelFetch(palette, clamp(entry, ivec2(0), last), 0) * vec4(1.0, 1.0, 1.0, key.a) * tint;
#elif defined(TEXTURED)
    fragment = texture(picture, texCoord) * tint;
#else
    fragment = tint;
#endif
}
