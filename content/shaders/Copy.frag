in vec2 texCoord;
uniform sampler2D _MainTex;
out vec4 fragment;

void main() {
    fragment = texture(_MainTex, texCoord);
}
