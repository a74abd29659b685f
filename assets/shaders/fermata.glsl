// A silence pulse from the middle of the whole destination.
uniform float Time, Progress, ScreenWidth, ScreenHeight, ColorR, ColorG, ColorB, Intensity;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 p = pixelOf(dstPos);
  vec2 centre = vec2(ScreenWidth, ScreenHeight) / 2.0;
  vec2 d = p - centre;
  float span = max(1.2 * length(centre), 1.0);
  float r = length(d) / span;
  float angle = angleOf(d);
  float q = 1.1 * Progress;
  float t = Time, I = Intensity;
  vec3 B = vec3(ColorR, ColorG, ColorB);
  vec3 W = mix(B, vec3(1.0), 0.6);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float ring = max(ramp(0.08, 0.01, abs(r - q)) * 0.9, ramp(0.04, 0.0, r - q) * ramp(-0.01, 0.01, r - q + 0.04));
  layer(F, A, W, ring * step(0.01, Progress));
  bool behind = r < q - 0.05;
  if (behind) {
    layer(F, A, B, 0.06 * I + (0.5 + 0.5 * sin(40.0 * r - 2.0 * t)) * 0.03 * I +
                       (0.5 + 0.5 * sin(6.0 * angle + 1.5 * t)) * 0.02 * I * ramp(0.0, 0.3, r));
  }
  if (Progress < 0.4) layer(F, A, vec3(1.0), ramp(0.15, 0.0, abs(r - 0.15 * Progress)) * (1.0 - Progress / 0.4) * 0.8);
  if (behind && I > 0.3) {
    float h = hash2(vec2(floor(p.x / 8.0), floor(p.y / 8.0)) + vec2(floor(4.0 * t), 0.0));
    if (h > 0.97) layer(F, A, W, (h - 0.97) * 33.0 * I * 0.4);
  }
  return premultiplied(F, A, 2.0);
}
