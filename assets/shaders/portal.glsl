// A rift with a crackling edge, spiral arms and a dark void.
uniform float Time, CenterX, CenterY, Size, ColorR, ColorG, ColorB, LifetimePct, SpawnFlash;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  if (Size <= 0.0) return vec4(0.0);
  vec2 uv = (pixelOf(dstPos) - vec2(CenterX, CenterY)) / Size;
  float d = length(uv);
  float angle = angleOf(uv);
  float t = Time, Lp = LifetimePct;
  vec3 B = vec3(ColorR, ColorG, ColorB);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float edge = max(ramp(0.12, 0.01, abs(d - 0.85)) * (0.8 + 0.2 * sin(6.0 * t + 3.0 * angle)),
                   ramp(0.08, 0.005, abs(d - 0.85 + 0.04 * sin(8.0 * angle + 4.0 * t) + 0.03 * sin(13.0 * angle - 7.0 * t))));
  layer(F, A, mix(B, vec3(1.0), 0.6) * 1.3, edge * Lp);
  layer(F, A, B, ramp(1.1, 0.85, d) * ramp(0.6, 0.85, d) * 0.35 * Lp);
  layer(F, A, B, ramp(0.06, 0.005, abs(d - 0.55)) * 0.7 * Lp);
  if (d < 0.85) {
    for (int k = 0; k < 4; ++k) {
      float s = pow(max(0.0, cos(angle - 6.0 * d + 3.0 * t + float(k) * TAU / 4.0)), 6.0) * ramp(0.85, 0.5, d) *
                ramp(0.05, 0.25, d) * 0.9 * Lp;
      F += mix(B, vec3(1.0), 0.3) * s;
      A = max(A, 0.85 * s);
    }
    layer(F, A, mix(B, vec3(1.0), 0.5), ramp(0.35, 0.0, d) * 0.7 * Lp);
    F *= 1.0 - 0.5 * ramp(0.12, 0.0, d);
  }
  if (SpawnFlash > 0.01) {
    layer(F, A, vec3(1.0), ramp(0.1, 0.01, abs(d - (0.3 + 0.6 * (1.0 - SpawnFlash)))) * SpawnFlash);
    layer(F, A, mix(B, vec3(1.0), 0.7), ramp(0.25, 0.0, d) * SpawnFlash * 0.8);
  }
  if (Lp < 0.2) A *= 0.5 + 0.5 * sin(30.0 * t);
  return premultiplied(F, A, 2.0);
}
