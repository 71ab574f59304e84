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
#elif defined(EVEN_TEXELS)
    // Point sampling, but for the one pixel on which two texels meet: that one mixes them.
    vec2 size = vec2(textureSize(picture, 0));
    vec2 texel = texCoord * size;
    vec2 seam = floor(texel + 0.5);
    texel = seam + clamp((texel - seam) / min(fwidth(texel), 1.0), -0.5, 0.5);
    fragment = texture(picture, texel / size) * tint;
#elif defined(TEXTURED)
    fragment = texture(picture, texCoord) * tint;
#else
    fragment = tint;
#endif
}
