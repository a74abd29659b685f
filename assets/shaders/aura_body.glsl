// An enemy's aura: a pulsing ring, a faint fill, an inner ring and the
// type's pattern (1 speed streaks, 2 shield lattice, 3 heal rings and
// sparkles, 4 disable bands and glitches, 5 drain tendrils and particles).
vec4 auraShade(vec2 p, vec2 c, float R, float T, vec3 C, float t, bool batched) {
  vec2 d = p - c;
  float dist = length(d);
  if (dist > R + 4.0) return vec4(0.0);
  float angle = angleOf(d);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float pulse = 0.7 + 0.3 * sin(2.0 * t);
  float v = ramp(4.0, 0.75, abs(dist - R)) * pulse;
  F += C * v;
  A = max(A, 0.8 * v);
  if (dist < R) layer(F, A, C, (1.0 - dist / R) * 0.06 * pulse);
  float ip = 0.5 + 0.5 * sin(3.0 * t + 0.05 * d.y);
  layer(F, A, C, ramp(2.0, 0.3, abs(dist - R * (0.4 + 0.15 * ip))) * ip * 0.35);
  int type = int(floor(T + 0.5));
  if (dist < R - 1.0) {
    if (type == 1 && dist > 8.0) {
      float sector = mod((angle - 1.5 * t) * 8.0 / TAU + 0.5, 1.0);
      float s = ramp(0.3, 0.8, 1.0 - 2.0 * abs(sector - 0.5)) * ramp(8.0, 0.3 * R, dist) * ramp(R, 0.7 * R, dist) *
                0.2 * (0.5 + 0.5 * dist / R);
      layer(F, A, C, s);
    } else if (type == 2) {
      float hx = d.x / 12.0, hy = d.y / 12.0;
      float row = floor(hy / 0.866025);
      float offset = 0.5 * mod(row, 2.0);
      float col = floor(hx + offset);
      vec2 local = vec2(hx + offset - col - 0.5, hy / 0.866025 - row - 0.5);
      float hd = max(dot(abs(local), vec2(0.866025, 0.5)), abs(local.y));
      float line = 3.0 * ramp(0.45, 0.5, hd) * ramp(0.55, 0.5, hd) *
                   (0.3 + 0.7 * sin(1.5 * t + TAU * hash1(13.7 * col + 7.3 * row))) * ramp(R, 0.5 * R, dist) * 0.25;
      layer(F, A, C, line);
    } else if (type == 3) {
      for (int i = 0; i < 3; ++i) {
        float phase = mod(1.2 * t + float(i) / 3.0, 1.0);
        layer(F, A, C, ramp(3.0, 0.5, abs(dist - R * (1.0 - phase))) * 4.0 * phase * (1.0 - phase) * 0.2);
      }
      for (int j = 0; j < 6; ++j) {
        float fj = float(j);
        float dir = TAU * hash1(73.1 * fj);
        float base = hash1(31.7 * fj + 1.0) * 0.7 * R + 0.1 * R;
        float phase = mod(0.8 * t + 3.0 * hash1(17.3 * fj), 3.0);
        vec2 centre = c + vec2(cos(dir) * base, sin(dir) * base - 15.0 * phase);
        if (batched && length(p - centre) > 8.0) continue;
        float life = clamp(1.0 - phase / 3.0, 0.0, 1.0);
        float size = 2.0 * life;
        float sv = ramp(size + 1.0, 0.2 * size, length(p - centre)) * life;
        if (length(centre - c) < R) {
          F += C * 0.4 * sv + vec3(1.0) * 0.3 * 0.4 * sv;
          A = max(A, 0.4 * sv);
        }
      }
    } else if (type == 4) {
      for (int i = 0; i < 4; ++i) {
        float fi = float(i);
        float phase = mod(2.0 * t + fi / 4.0, 1.0);
        float w = 4.0 + 2.0 * sin(3.0 * t + fi);
        float bv = ramp(w, 0.2 * w, abs(dist - R * phase)) * 0.5 * hash2(vec2(3.0 * angle + fi, floor(12.0 * t + 7.0 * fi))) *
                   ramp(6.0, 0.25 * R, dist) * ramp(R, 0.8 * R, dist) * 0.35;
        F += C * bv + vec3(1.0) * 0.2 * bv;
        A = max(A, bv);
      }
      float g = mod(6.0 * angle / TAU + 0.5, 1.0);
      float line = ramp(0.02, 0.0, abs(g - 0.5)) * step(0.6, hash1(floor(8.0 * t) + 13.1 * floor(6.0 * angle / TAU)));
      layer(F, A, C, line * ramp(R, 0.4 * R, dist) * 0.25);
    } else if (type == 5) {
      float s = 5.0 * angle / TAU - 3.0 * dist / R + 2.0 * t;
      layer(F, A, C, ramp(0.3, 0.9, sin(TAU * s)) * ramp(6.0, 0.3 * R, dist) * ramp(R, 0.5 * R, dist) * 0.25);
      for (int k = 0; k < 5; ++k) {
        float fk = float(k);
        float phase = mod(1.5 * t + fk / 5.0, 1.0);
        float rk = R * (1.0 - phase);
        float dir = fk * TAU / 5.0 + 3.0 * rk / R - 2.0 * t;
        float life = sin(PI * phase);
        float size = 2.5 * life;
        vec2 at = c + rk * vec2(cos(dir), sin(dir));
        float pv = ramp(size + 1.0, 0.2 * size, length(p - at)) * life;
        if (rk > 4.0 && rk < R) {
          F += C * 0.4 * pv + vec3(1.0) * 0.15 * 0.4 * pv;
          A = max(A, 0.4 * pv);
        }
      }
    }
  }
  return premultiplied(F, A, 1.0);
}
