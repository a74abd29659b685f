// One frame of a missile explosion, baked at start-up: a shockwave ring, a
// fireball, fire, sparks and a smoke ring.
uniform float Time, Size, ColorR, ColorG, ColorB;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 p = pixelOf(dstPos);
  vec2 centre = vec2(Size / 2.0);
  float dist = length(p - centre);
  float r = dist / (0.5 * Size);
  float P = clamp(Time / 0.5, 0.0, 1.0);
  float t = Time;
  vec3 B = vec3(ColorR, ColorG, ColorB);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float w = 0.08 * (1.0 - 0.5 * P);
  float v = ramp(w, 0.2 * w, abs(r - 0.9 * P)) * (1.0 - P);
  F += mix(vec3(1.0, 0.95, 0.8), B, 0.7 * P) * 1.3 * v;
  A = max(A, v);
  float c = 0.15 + 0.3 * P;
  v = ramp(c, 0.1 * c, r) * (1.0 - P * P);
  F += mix(vec3(1.0, 0.9, 0.7), B, 0.5 * r / c + 0.3 * P) * 1.5 * v;
  A = max(A, v);
  if (r < 0.9 * P + 0.1 && P < 0.8) {
    vec2 uv = 8.0 * (p - centre) / Size;
    float n = valueNoise(uv + vec2(3.0 * t, 2.0 * t)) + 0.5 * valueNoise(2.0 * uv + vec2(-2.0 * t, 3.0 * t));
    v = max(n * ramp(0.9 * P + 0.05, 0.0, r) * (1.0 - 1.2 * P), 0.0) * 0.6;
    F += mix(vec3(1.0, 0.8, 0.3), 0.8 * B, r / max(0.9 * P, 0.01)) * v;
    A = max(A, v);
  }
  if (P > 0.05 && P < 0.7) {
    for (int k = 0; k < 8; ++k) {
      float fk = float(k);
      float dir = TAU * hash2(vec2(73.1 * fk, 0.0));
      float speed = 0.3 + 0.5 * hash2(vec2(31.7 * fk, 1.0));
      vec2 at = centre + vec2(cos(dir), sin(dir)) * P * speed * 1.2 * 0.5 * Size;
      float life = 1.0 - P / 0.7;
      float size = 1.5 * life;
      layer(F, A, vec3(1.0, 0.9, 0.6), ramp(size + 0.5, 0.2 * size, length(p - at)) * life * 0.7);
    }
  }
  if (P > 0.3) {
    float q = (P - 0.3) / 0.7;
    v = ramp(0.15, 0.03, abs(r - (0.3 + 0.5 * q))) * (1.0 - q) * 0.15;
    F += 0.3 * B * v;
    A = max(A, 0.5 * v);
  }
  return premultiplied(F, A, 2.0);
}
