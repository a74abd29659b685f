// What an enemy suffers, drawn round it: a glowing ring in the status's
// colour and the status's own motion: rising bubbles for poison, ice
// shards for slow, an inward spiral for gravity, flames for burn (taller
// with more stacks), a broken turning ring for suppression. Each circle
// rides in its quad's vertices: colour (centre x, y, radius, kind), custom
// (status colour r, g, b, burn stacks).
uniform float Time;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  float R = max(color.z, 1.0);
  int kind = int(floor(color.w + 0.5));
  vec2 d = pixelOf(dstPos) - color.xy;
  float dist = length(d);
  float a = angleOf(d);
  float t = Time;
  vec3 C = custom.rgb;
  vec3 F = vec3(0.0);
  float A = 0.0;
  // Each kind's ring has its own radius, so several statuses stay legible.
  float ringR = (1.15 + 0.1 * float(kind)) * R;
  layer(F, A, C, 0.8 * ramp(2.5, 0.5, abs(dist - ringR)));
  layer(F, A, C, 0.12 * ramp(ringR, 0.0, dist));
  if (kind == 0) {
    for (int i = 0; i < 3; ++i) {
      float fi = float(i);
      float phase = fract(0.9 * t + fi / 3.0);
      vec2 b = vec2(0.7 * R * sin(2.1 * fi + 1.3), 0.9 * R - 2.0 * R * phase);
      float size = 1.2 + 0.12 * R * (1.0 - phase);
      layer(F, A, mix(C, vec3(1.0), 0.3), 0.8 * sin(PI * phase) * ramp(size + 1.0, size - 0.5, length(d - b)));
    }
  } else if (kind == 1) {
    float s = fract(6.0 * a / TAU + 0.05 * t);
    float shard = ramp(0.18, 0.0, abs(s - 0.5)) * ramp(0.3 * R + 1.0, 0.0, abs(dist - ringR - 0.1 * R));
    layer(F, A, mix(C, vec3(1.0), 0.5), 0.8 * shard);
  } else if (kind == 2) {
    float arms = ramp(0.35, 0.9, sin(3.0 * a + 8.0 * dist / R + 4.0 * t));
    layer(F, A, C, 0.5 * arms * ramp(1.6 * R, 0.6 * R, dist) * ramp(0.2 * R, 0.5 * R, dist));
  } else if (kind == 3) {
    float stacks = clamp(custom.w, 1.0, 5.0);
    float height = R * (1.1 + 0.12 * stacks);
    float n = valueNoise(vec2(3.0 * d.x / R, 2.0 * d.y / R + 3.0 * t));
    // Tongues of flame lean upwards: distance measured with the upper half
    // stretched, torn by the noise.
    float reach = d.y < 0.0 ? height : 0.9 * R;
    float body = ramp(1.0, 0.55, length(vec2(d.x / (0.9 * R), d.y / reach)) + 0.35 * (n - 0.5));
    layer(F, A, mix(C, vec3(1.0, 0.9, 0.4), n), (0.45 + 0.08 * stacks) * body * ramp(0.3 * R, 0.8 * R, dist));
  } else if (kind == 4) {
    float dash = ramp(0.45, 0.55, fract(8.0 * a / TAU - 0.5 * t));
    float flicker = 0.7 + 0.3 * sin(23.0 * t + 5.0 * hash1(floor(6.0 * t)));
    layer(F, A, C, 0.85 * dash * flicker * ramp(2.0, 0.5, abs(dist - ringR - 0.15 * R)));
  }
  return premultiplied(F, A, 1.0);
}
