// Rings flowing into a focal point in front of a charging tower.
uniform float Time, CenterX, CenterY, TowerSize, Rotation, ChargeProgress, ColorR, ColorG, ColorB;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  if (ChargeProgress < 0.01 || TowerSize <= 0.0) return vec4(0.0);
  vec2 c = vec2(CenterX, CenterY);
  vec2 offset = pixelOf(dstPos) - c;
  vec2 forward = vec2(cos(Rotation), sin(Rotation));
  vec2 right = vec2(-sin(Rotation), cos(Rotation));
  float T = TowerSize, L = TowerSize * ChargeProgress, t = Time;
  vec3 C = vec3(ColorR, ColorG, ColorB);
  vec3 F = vec3(0.0);
  float A = 0.0;
  for (int i = 0; i < 3; ++i) {
    float u = mod(float(i) / 3.0 - 0.5 * t, 1.0);
    vec2 rc = c + forward * u * L;
    float radius = mix(0.6 * T, 0.08 * T, u);
    vec2 o = pixelOf(dstPos) - rc;
    vec2 local = vec2(dot(o, right), dot(o, forward));
    float e = length(vec2(local.x / radius, local.y / (0.4 * radius)));
    float v = pow(max(0.0, 1.0 - abs(e - 1.0) * radius / 1.5), 0.5);
    float b = 0.6 + 0.4 * u;
    F += C * v * b + vec3(1.0) * 0.3 * v * b;
    A = max(A, v * b);
  }
  float along = dot(offset, forward), across = dot(offset, right);
  if (along > 0.0 && along < L) {
    float width = mix(0.08 * T, 0.03 * T, along / L);
    float v = ramp(width + 1.0, 0.3 * width, abs(across)) * (0.7 + 0.3 * sin(12.0 * t - 0.15 * along)) * ChargeProgress;
    F += vec3(1.0) * 0.8 * v + C * 0.5 * v;
    A = max(A, v);
  }
  float focal = length(pixelOf(dstPos) - (c + forward * L));
  float v = ramp(0.18 * T * ChargeProgress + 1.5, 0.0, focal) * (0.8 + 0.2 * sin(15.0 * t));
  F += (vec3(1.0) + 0.5 * C) * v * ChargeProgress;
  A = max(A, v * ChargeProgress);
  v = ramp(0.3 * T + 1.5, 0.0, length(offset)) * 0.4 * ChargeProgress;
  F += vec3(1.0) * 0.4 * v + C * v;
  A = max(A, v);
  return premultiplied(F, A, 1.0);
}
