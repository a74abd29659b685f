// A frozen wall segment: a bright core, ice crystals, drifting tendrils, a
// shimmer and a halo, breathing with Pulse.
uniform float Time, BarrierLength, BarrierWidth, StartX, StartY, CosAngle, SinAngle, CoreR, CoreG, CoreB, GlowR, GlowG,
    GlowB, Alpha, Pulse;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 d = pixelOf(dstPos) - vec2(StartX, StartY);
  float along = CosAngle * d.x + SinAngle * d.y;
  float across = -SinAngle * d.x + CosAngle * d.y + BarrierWidth / 2.0;
  if (along < -8.0 || along > BarrierLength + 8.0 || across < -8.0 || across > BarrierWidth + 8.0) return vec4(0.0);
  vec2 uv = vec2(along / BarrierLength, across / BarrierWidth);
  float cd = 2.0 * abs(uv.y - 0.5);
  float edge = ramp(0.0, 0.06, uv.x) * ramp(1.0, 0.94, uv.x);
  float g = 0.7 + 0.3 * Pulse;
  vec3 white = vec3(0.9, 0.95, 1.0);
  vec3 coreColour = vec3(CoreR, CoreG, CoreB), glow = vec3(GlowR, GlowG, GlowB);
  float v = ramp(0.5, 0.0, cd) * edge;
  vec3 F = coreColour * v * g * 1.2;
  float A = 0.9 * v;
  vec2 p = vec2(0.06 * along + 0.3 * Time, 0.12 * across);
  vec2 cell = floor(p);
  float m = 1.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      vec2 k = cell + vec2(float(x), float(y));
      vec2 point = k + vec2(hash2(k), hash2(k.yx));
      m = min(m, length(p - point));
    }
  }
  float a = ramp(0.05, 0.0, m) * 0.8 * edge * ramp(0.9, 0.2, cd);
  F += white * a * g;
  A = max(A, 0.7 * a);
  float t = ramp(0.6, 0.3, cd + 0.4 * valueNoise(vec2(0.04 * along + 0.5 * Time, 0.02 * across)));
  a = t * edge * 0.4 * g;
  F += glow * a;
  A = max(A, 0.5 * a);
  float s = pow(valueNoise(vec2(0.15 * along + 2.0 * Time, 0.3 * across)), 6.0) * 1.5;
  a = s * edge * ramp(0.8, 0.1, cd) * g;
  F += white * a;
  A = max(A, 0.6 * a);
  a = ramp(1.0, 0.3, cd) * edge * 0.25 * g;
  F += glow * a;
  A = max(A, 0.4 * a);
  A = clamp(A * Alpha, 0.0, 1.0);
  return vec4(clamp(F, 0.0, 1.5) * A, A);
}
