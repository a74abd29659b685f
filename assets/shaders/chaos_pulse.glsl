// An expanding ring whose edge tells the status effect: 0 damage, 1 slow,
// 2 poison, 3 armour strip, anything else shield shatter.
uniform float Time, CenterX, CenterY, Progress, MaxRadius, EffectType, ColorR, ColorG, ColorB;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 d = pixelOf(dstPos) - vec2(CenterX, CenterY);
  float dist = length(d);
  float angle = angleOf(d);
  float t = Time, P = Progress;
  vec3 C = vec3(ColorR, ColorG, ColorB);
  int n = int(floor(EffectType + 0.5));
  if (n < 0 || n > 3) n = 4;
  float radius = P * MaxRadius;
  float thickness = mix(10.0, 3.0, P);
  float offset;
  if (n == 0) offset = hash1(floor(8.0 * angle / PI)) * 4.0 * (1.0 - P);
  else if (n == 1) offset = abs(sin(5.0 * angle + 2.0 * t)) * 3.0 * (1.0 - P);
  else if (n == 2) offset = (sin(7.0 * angle + 4.0 * t) + sin(13.0 * angle - 3.0 * t)) * 2.0 * (1.0 - P);
  else if (n == 3) offset = fract(4.0 * angle / PI) * 5.0 * (1.0 - P);
  else offset = pow(abs(sin(9.0 * angle + 3.0 * t)), 2.0) * 6.0 * (1.0 - P);
  vec3 F = vec3(0.0);
  float A = 0.0;
  layer(F, A, mix(vec3(1.0), C, 0.7 * P + 0.3), ramp(thickness, 0.15 * thickness, abs(dist - radius - offset)));
  layer(F, A, C, ramp(0.5 * thickness, 0.075 * thickness, abs(dist - 0.55 * radius)) * 0.3);
  layer(F, A, mix(vec3(1.0, 0.95, 0.9), C, 0.3), ramp(0.25 * MaxRadius * P + 2.0, 0.0, dist) * (1.0 - P * P) * 0.6);
  if (dist > 2.0 && dist < radius) {
    float fade = ramp(radius, 0.2 * radius, dist) * (1.0 - 0.8 * P);
    if (n == 0) {
      float a = mod(angle + PI, TAU / 5.0);
      float width = 0.03 + 0.02 * sin(0.3 * dist + 5.0 * t);
      layer(F, A, mix(vec3(1.0), C, 0.5), ramp(width + 0.02, 0.2 * width, abs(a - PI / 5.0)) * 0.4 * fade);
    } else if (n == 2) {
      float haze = sin(0.15 * dist + 2.0 * t) * sin(3.0 * angle + t) * 0.12 * fade;
      if (haze > 0.0) layer(F, A, C, haze);
    } else if (n == 4) {
      float a = mod(angle + PI, TAU / 7.0);
      layer(F, A, vec3(0.8, 1.0, 1.0), ramp(0.035, 0.005, abs(a - PI / 7.0)) * 0.5 * fade);
    }
  }
  A *= 1.0 - 0.7 * P;
  return premultiplied(F, A, 1.5);
}
