// A swirling fireball: five octaves of noise flowing round its centre.
float orbFbm(vec2 p) {
  float sum = 0.0, amp = 0.5;
  for (int i = 0; i < 5; ++i) {
    sum += amp * valueNoise(p);
    p *= 2.0;
    amp *= 0.5;
  }
  return sum;
}

vec4 blastOrbShade(vec2 p, vec2 c, float R, float time) {
  if (R <= 0.0) return vec4(0.0);
  vec2 uv = (p - c) / (2.0 * R);
  float t = 1.5 * time;
  float r = length(uv);
  float a = angleOf(uv);
  float swirl = a + 3.0 * r + 0.8 * t;
  vec2 suv = vec2(cos(swirl), sin(swirl)) * r;
  vec2 flow = vec2(orbFbm(4.0 * suv + vec2(0.7 * t, 0.3 * t)), orbFbm(4.0 * suv + vec2(-0.5 * t, 0.6 * t)));
  float n = orbFbm(5.0 * uv + 2.5 * flow + 1.5 * suv);
  float mask = ramp(0.5, 0.05, r);
  float heat = max(ramp(0.15, 0.75, n), max(0.6 * (1.0 - 2.0 * r), 0.0)) * mask;
  vec3 colour = vec3(0.1, 0.02, 0.0) + vec3(1.0, 0.15, 0.0) * heat + vec3(1.2, 0.6, 0.0) * pow(heat, 1.4) +
                vec3(2.0, 1.8, 0.8) * pow(heat, 2.5);
  float lum = 0.3 * colour.r + 0.5 * colour.g + 0.2 * colour.b;
  float alpha = clamp(2.0 * mask, 0.0, 1.0) * clamp(2.0 * lum + 0.5 * mask, 0.0, 1.0);
  return vec4(clamp(colour, 0.0, 1.0) * alpha, alpha);
}
