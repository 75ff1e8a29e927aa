// A picture seen in an old convex mirror.

uniform float _FishEyeUvAmount;
// A slanting band of light: its place, its half width and its strength.
uniform vec4 _Sheen;

const vec3 SheenColor = vec3(0.75, 0.92, 1.0);

void main() {
    // The middle swells while the corners stay put, so nothing beyond the picture is ever read.
    vec2 fromCenter = uv - 0.5;
    float bulge = 0.45 * _FishEyeUvAmount * (1.0 - 2.0 * dot(fromCenter, fromCenter));
    vec4 color = texture(_MainTex, 0.5 + fromCenter * (1.0 - bulge)) * tint;

    float band = 1.0 - smoothstep(0.0, max(_Sheen.y, 0.001), abs(uv.x + 0.4 * uv.y - _Sheen.x));
    fragColor = vec4(color.rgb + SheenColor * band * _Sheen.z * color.a, color.a);
}
