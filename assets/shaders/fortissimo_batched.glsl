// A radial spectrum of 64 rays round a tower: each of the 32 values shows
// on two opposite rays.
uniform float Time;
uniform float Spectrum[32];

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 c = color.xy;
  float R = color.z;
  vec2 d = pixelOf(dstPos) - c;
  float dist = length(d);
  if (dist > R + 3.0 || R <= 0.0) return vec4(0.0);
  float r = dist / R;
  vec3 base = vec3(0.2, 1.0, 1.0);
  vec3 F = vec3(0.0);
  float A = 0.0;
  layer(F, A, base, ramp(2.0, 0.2, abs(dist - R)) * 0.7);
  float angle = angleOf(d);
  if (angle < 0.0) angle += TAU;
  float sector = 64.0 * angle / TAU;
  float ray = floor(sector);
  float frac = fract(sector);
  if (abs(frac - 0.5) < 0.25) {
    float value = Spectrum[int(mod(ray, 32.0))];
    float barEnd = 0.3 + max(value, 0.06) * 0.56;
    if (r >= 0.3 && r <= barEnd) {
      float alpha = ramp(0.25, 0.15, abs(frac - 0.5)) * ramp(barEnd, barEnd - 0.04, r) * ramp(0.3, 0.33, r) * 0.8;
      vec3 colour = mix(0.6 * base, 1.3 * base, ramp(0.3, barEnd, r));
      float pulse = 0.85 + 0.15 * sin(3.0 * Time + 0.3 * ray);
      F += colour * alpha * pulse;
      A = max(A, alpha * pulse);
    }
  }
  layer(F, A, base, ramp(0.015, 0.002, abs(r - 0.3)) * 0.4);
  return premultiplied(F, A, 1.2);
}
