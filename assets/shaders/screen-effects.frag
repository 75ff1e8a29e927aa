// A sentence's mood: colour drained to a cool silver, and the edges closing in, black or red.

uniform float _PowerGrayScale;
uniform float _PowerVignetteBlack;
uniform float _PowerVignetteRed;

const vec3 Luminance = vec3(0.299, 0.587, 0.114);
const vec3 Silver = vec3(0.98, 1.0, 1.04);
const vec3 Blood = vec3(0.62, 0.02, 0.08);
// Just below the speaker's face.
const vec2 Focus = vec2(0.5, 0.56);
// The text and the answers lie in the lower part of the picture, where the edges keep only a share of their strength.
const vec2 TextTop = vec2(0.36, 0.56);
const float ShareOverText = 0.22;

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    color = mix(color, dot(color, Luminance) * Silver, _PowerGrayScale);

    float edge = smoothstep(0.24, 0.66, distance(uv, Focus));
    edge *= mix(ShareOverText, 1.0, smoothstep(TextTop.x, TextTop.y, uv.y));
    color *= 1.0 - edge * _PowerVignetteBlack;
    color = mix(color, Blood, edge * _PowerVignetteRed);
    fragColor = vec4(color, 1.0);
}
