// A time vortex: backward clock ticks, spiral arms, rings, a bright core
// and particles falling inward.
uniform float Time, CenterX, CenterY, Radius, ColorR, ColorG, ColorB, Alpha, Variant;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 p = pixelOf(dstPos);
  vec2 c = vec2(CenterX, CenterY);
  vec2 d = p - c;
  float dist = length(d);
  if (dist > Radius + 4.0 || Radius <= 0.0) return vec4(0.0);
  float angle = angleOf(d);
  float t = Time;
  float r = dist / Radius;
  vec3 B = vec3(ColorR, ColorG, ColorB);
  vec3 bright = 1.4 * B, W = mix(B, vec3(1.0), 0.5);
  vec3 F = vec3(0.0);
  float A = 0.0;
  layer(F, A, W, ramp(3.0, 0.2, abs(dist - Radius)) * 0.9);
  float sector = mod((angle + 1.5 * t) * 12.0 / TAU + 0.5, 1.0);
  layer(F, A, W, ramp(0.03, 0.0, abs(sector - 0.5)) * ramp(0.65, 0.82, r) * ramp(1.0, 0.88, r) * 0.8);
  float s = 2.0 * angle / TAU - 3.0 * r - 2.5 * t;
  layer(F, A, bright, ramp(0.1, 0.7, sin(TAU * s)) * ramp(0.08, 0.25, r) * ramp(0.88, 0.45, r) * 0.6);
  for (int i = 0; i < 3; ++i) {
    float ring = 0.25 + 0.2 * float(i);
    layer(F, A, B, ramp(0.018, 0.003, abs(r - ring)) * 0.5);
  }
  layer(F, A, W, ramp(0.2, 0.0, r) * 0.8 * (0.7 + 0.3 * sin(5.0 * t)));
  layer(F, A, B, ramp(1.0, 0.0, r) * 0.12);
  for (int j = 0; j < 8; ++j) {
    float fj = float(j);
    float dir = TAU * hash2(vec2(73.1 * fj, 0.0));
    float phase = mod(0.8 * t + 3.0 * hash2(vec2(31.7 * fj, 1.0)), 1.0);
    float frac = (1.0 - phase) * 0.8;
    dir += 1.5 * frac;
    vec2 at = c + frac * Radius * vec2(cos(dir), sin(dir));
    float life = sin(PI * phase);
    float size = 2.5 * life;
    layer(F, A, W, ramp(size + 1.0, 0.2 * size, length(p - at)) * life * 0.5);
  }
  int variant = int(floor(Variant + 0.5));
  if (variant == 1) layer(F, A, B, (0.5 + 0.5 * sin(20.0 * r - t)) * ramp(0.8, 0.2, r) * 0.1);
  if (variant == 2) {
    float g = mod(8.0 * angle / TAU + 0.5, 1.0);
    layer(F, A, vec3(1.0), ramp(0.03, 0.0, abs(g - 0.5)) * step(0.5, hash2(vec2(floor(6.0 * t), 7.1 * floor(8.0 * angle / TAU)))) *
                           ramp(0.9, 0.3, r) * 0.5);
  }
  A *= Alpha;
  return premultiplied(F, A, 1.5);
}
