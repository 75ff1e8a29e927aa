// Traces the edges of the scenery in firefly gold.

// The scenery alone.
uniform sampler2D _OutLine;
uniform float _LuminosityAmount;

const vec3 Luminance = vec3(0.299, 0.587, 0.114);
const vec3 Glow = vec3(1.0, 0.85, 0.45);
// Three canvas units each way.
const vec2 Reach = vec2(3.0 / 1080.0, 3.0 / 1920.0);

float brightness(vec2 offset) {
    return dot(texture(_OutLine, uv + offset * Reach).rgb, Luminance);
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    vec2 slope = vec2(brightness(vec2(1, 0)) - brightness(vec2(-1, 0)), brightness(vec2(0, 1)) - brightness(vec2(0, -1)));
    float edge = smoothstep(0.02, 0.3, length(slope));

    // Where the picture differs from the bare scenery, something stands in front of it.
    float uncovered = 1.0 - smoothstep(0.01, 0.04, distance(color, texture(_OutLine, uv).rgb));
    fragColor = vec4(color + Glow * edge * uncovered * _LuminosityAmount * 0.5, 1.0);
}
