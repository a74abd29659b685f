// Shading of a hair sprite (source image 0): flowing strands, highlights,
// a toon shadow from above and an optional tint.
uniform float Time, HairR, HairG, HairB, HighR, HighG, HighB, Density, Brightness, Contrast, Thinness, DetailScale,
    DetailStr, ShadowPos, ShadowFade, ShadowDark, FlowAngle, WindStr, TintMix, TintH, TintS, TintV;

float noise1(float x) {
  float i = floor(x), f = fract(x);
  return mix(hash1(i), hash1(i + 1.0), f * f * (3.0 - 2.0 * f));
}

vec3 rgbToHsv(vec3 c) {
  vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}

vec3 hsvToRgb(vec3 c) {
  vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
  return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec4 sprite = imageSrc0At(srcPos);
  if (sprite.a < 0.01) return vec4(0.0);
  vec2 uv = (srcPos - imageSrc0Origin()) / max(imageSrc0Size(), vec2(1.0));
  vec2 q = uv - 0.5;
  float rx = cos(FlowAngle) * q.x + sin(FlowAngle) * q.y + 0.5;
  float ry = -sin(FlowAngle) * q.x + cos(FlowAngle) * q.y + 0.5;
  rx += sin(2.5 * Time + 5.0 * uv.y) * WindStr * 0.015;
  float strand = (noise1(rx * Density) + 0.4 * noise1(2.17 * rx * Density + 13.0)) / 1.4;
  strand = clamp((strand + Brightness - 0.5) * Contrast + 0.5, 0.0, 1.0);
  float detail = 0.0, amp = 0.5;
  vec2 dp = vec2(rx, ry) * DetailScale;
  for (int i = 0; i < 4; ++i) {
    detail += amp * valueNoise(dp);
    dp *= 2.0;
    amp *= 0.5;
  }
  detail = clamp((detail + 0.3 * Brightness - 0.5) * 0.7 * Contrast + 0.5, 0.0, 1.0);
  vec3 base = vec3(HairR, HairG, HairB), high = vec3(HighR, HighG, HighB);
  float highlight = ramp(Thinness, Thinness + 0.35, (strand + 0.25 * uv.y) * (1.0 + (detail - 0.5) * DetailStr));
  vec3 colour = base + (high - base) * highlight;
  float shadow = ramp(ShadowPos - ShadowFade, ShadowPos + ShadowFade, 1.0 - uv.y);
  vec3 dark = colour * ShadowDark;
  colour = dark + (colour - dark) * shadow;
  if (TintMix > 0.001) {
    vec3 hsv = rgbToHsv(colour);
    colour = hsvToRgb(mix(hsv, vec3(TintH, TintS, TintV), TintMix));
  }
  return vec4(clamp(colour, 0.0, 1.0) * sprite.a, sprite.a);
}
