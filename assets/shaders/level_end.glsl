// The end of a level: a double shockwave with circuit traces, a neon grid
// dissolving from the centre behind a spark front, then black with embers.
uniform float Progress, ScreenWidth, ScreenHeight, IsVictory, Time;

// Distance in pixels to the nearest line of a 32-pixel grid.
float gridEdge(vec2 p) {
  vec2 m = mod(p, 32.0);
  vec2 e = min(m, 32.0 - m);
  return min(e.x, e.y);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 p = pixelOf(dstPos);
  vec2 size = vec2(ScreenWidth, ScreenHeight);
  vec2 centre = size / 2.0;
  vec2 d = p - centre;
  float dist = length(d);
  float angle = angleOf(d);
  float maxDist = max(length(centre), 1.0);
  float P = Progress, t = Time;
  bool victory = IsVictory > 0.5;
  vec3 base = victory ? vec3(0.2, 1.0, 0.2) : vec3(1.0, 0.05, 0.02);
  vec3 accent = victory ? vec3(0.0, 1.0, 0.8) : vec3(1.0, 0.3, 0.0);
  vec3 spark = victory ? vec3(0.7, 1.0, 0.7) : vec3(1.0, 0.6, 0.4);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float e = gridEdge(p);
  vec2 cell = floor(p / 32.0);
  vec2 cellCentre = (cell + 0.5) * 32.0;
  float cd = length(cellCentre - centre) / maxDist;
  float core = ramp(1.5, 0.0, e);
  float glow = 0.3 * ramp(5.0, 0.0, e);
  float visibility = ramp(0.05, 0.20, P) * (1.0 - ramp(0.75, 1.0, P));
  float g = (core + glow) * visibility * 0.35;
  F += mix(0.4 * base, accent, core) * g;
  A = max(A, 0.7 * g);
  if (P < 0.30) {
    float p1 = min(P / 0.25, 1.0);
    float R = 0.7 * p1 * maxDist;
    float rd = abs(dist - R);
    float outer = 0.5 * ramp(20.0, 0.0, rd);
    float inner = ramp(3.0, 0.0, rd);
    float trailing = 0.25 * ramp(8.0, 0.0, abs(dist - 0.7 * R));
    F += mix(vec3(1.0), base, 0.5 * p1) * outer + vec3(1.0) * 1.5 * inner + accent * trailing;
    A = max(A, max(outer, max(inner, trailing)));
    float ta = mod(angle + PI, TAU / 8.0);
    float td = abs(ta - PI / 8.0) * dist;
    float on = step(dist, R) * ramp(R, 0.5 * R, dist);
    float v = ramp(2.5, 0.0, td) * on * 0.6 + 0.4 * ramp(8.0, 0.0, abs(dist - 0.9 * R)) * ramp(2.5, 0.0, td);
    layer(F, A, accent, v);
    layer(F, A, vec3(1.0), ramp(0.25 * maxDist, 0.0, dist) * (1.0 - p1 * p1) * 0.5);
  }
  if (P >= 0.15 && P < 0.85) {
    float p2 = clamp((P - 0.15) / 0.65, 0.0, 1.0);
    float h = hash2(cell);
    float T = 0.55 * cd + 0.35 * h;
    float dissolve = ramp(T - 0.05, T + 0.05, p2);
    if (dissolve > 0.01 && dissolve < 0.99) {
      vec2 q = (p - cellCentre) / (1.0 - 0.85 * dissolve + 0.001);
      if (abs(q.x) < 16.0 && abs(q.y) < 16.0) {
        float fill = 0.4 * (1.0 - dissolve);
        F += mix(base, accent, fract(7.13 * h)) * 0.4 * fill;
        A = max(A, 0.5 * fill);
        float e2 = gridEdge(q + 16.0);
        float n = (ramp(2.0, 0.0, e2) + 0.4 * ramp(5.0, 0.0, e2)) * (1.0 - dissolve);
        F += mix(base, vec3(1.0), 0.6 * ramp(2.0, 0.0, e2) * (1.0 - dissolve)) * n * 0.8;
        A = max(A, 0.8 * n);
      }
      float s = ramp(0.06, 0.0, abs(p2 - T)) * mix(0.3, 1.0, ramp(4.0, 0.0, e)) * (0.7 + 0.3 * sin(20.0 * t + 100.0 * h));
      if (s > 0.01) {
        F += spark * 1.5 * s;
        A = max(A, s);
      }
    } else if (dissolve <= 0.01) {
      layer(F, A, accent, (0.6 * core + 0.3 * glow) * ramp(T, T - 0.15, p2));
    }
  }
  if (P >= 0.70) {
    float p3 = clamp((P - 0.70) / 0.30, 0.0, 1.0);
    float dark = p3 * p3;
    F *= 1.0 - dark;
    A = mix(A, 1.0, dark);
    if (p3 < 0.85) {
      vec2 m = mod(p, 32.0);
      vec2 ed = min(m, 32.0 - m);
      float h = hash2(cell + vec2(37.0, 91.0));
      if (h > 0.6) {
        float intersection = ramp(3.0, 0.0, ed.x) * ramp(3.0, 0.0, ed.y);
        float v = (1.0 - p3 / 0.85) * (0.5 + 0.5 * sin(12.0 * t + 80.0 * h)) * intersection * 0.7;
        F += mix(base, spark, 0.5 * h) * v * (1.0 - dark);
        A = max(A, v * (1.0 - dark));
      }
    }
  }
  F *= 0.92 + 0.08 * sin(TAU * p.y);
  vec2 vig = 2.0 * p / max(size, vec2(1.0)) - 1.0;
  F *= clamp(1.0 - 0.35 * dot(vig, vig), 0.0, 1.0);
  return premultiplied(F, A, 1.5);
}
