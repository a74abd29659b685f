// An expanding ring where a blast landed: it races out fast and slows,
// thins and fades; white-hot at first, the blast's colour as it spreads,
// with a brief flash inside. Each draw's instance rides in its quad's
// vertices: colour (centre x, y, radius, progress), custom (tint r, g, b).
uniform float Time;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  float R = color.z;
  float p = clamp(color.w, 0.0, 1.0);
  if (R <= 0.0 || p >= 1.0) return vec4(0.0);
  vec2 d = pixelOf(dstPos) - color.xy;
  float dist = length(d);
  float e = 1.0 - pow(1.0 - p, 3.0);
  float ringR = R * (0.15 + 0.85 * e);
  float width = max(1.5, 0.14 * R * (1.0 - 0.6 * p));
  // A slight ripple along the ring so it does not look drawn with a compass.
  vec2 dir = dist > 0.0 ? d / dist : vec2(1.0, 0.0);
  float off = dist - ringR + 0.03 * R * (valueNoise(3.0 * dir + vec2(2.0 * Time, 0.0)) - 0.5);
  float ring = off > 0.0 ? ramp(0.35 * width, 0.0, off) : ramp(-width, 0.0, off);
  float fade = 1.0 - p * p;
  vec3 tint = custom.rgb;
  vec3 F = vec3(0.0);
  float A = 0.0;
  layer(F, A, mix(vec3(1.0), tint, 0.35 + 0.65 * p), ring * fade);
  // A glow trails behind the front; ahead of it the air is still.
  float glow = off > 0.0 ? ramp(0.6 * width, 0.0, off) : ramp(-2.5 * width, 0.0, off);
  layer(F, A, tint, 0.35 * glow * fade);
  float flash = pow(1.0 - p, 4.0) * 0.3 * ramp(ringR, 0.0, dist);
  layer(F, A, mix(tint, vec3(1.0), 0.5), flash);
  return premultiplied(F, A, 1.0);
}
