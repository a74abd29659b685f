// A neon black hole: a slowly turning disk with a swirling four-colour
// vortex, brightest on a ring at 0.7, a black event horizon at the centre.
uniform float Time, CenterX, CenterY, Radius, Intensity;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  if (Radius <= 0.0) return vec4(0.0);
  vec2 p = (pixelOf(dstPos) - vec2(CenterX, CenterY)) / (1.05 * Radius);
  p.y = -p.y;
  float radial = length(p);
  if (radial >= 1.4) return vec4(0.0);
  float turn = -0.22 * Time;
  p = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * p;
  float t = 1.8 * Time;
  float angle = angleOf(p);
  // The vortex: arms wound by distance, drifting with time.
  float arms = 0.5 + 0.5 * sin(3.0 * angle - 7.0 * radial + 1.5 * t);
  float detail = valueNoise(vec2(4.0 * angle + 0.7 * t, 6.0 * radial - t));
  float ring = exp(-pow((radial - 0.7) / 0.22, 2.0));
  float glow = exp(-pow(radial / 0.45, 2.0)) * 0.35;
  float trail = clamp(ring * (0.45 + 0.55 * arms) * (0.6 + 0.4 * detail) + glow * arms, 0.0, 1.0);
  float hue = fract(angle / TAU + 0.35 * radial + 0.05 * t);
  vec3 cyan = vec3(0.0, 1.0, 1.0), magenta = vec3(1.0, 0.0, 1.0), gold = vec3(1.0, 0.84, 0.0), blue = vec3(0.0, 0.4, 1.0);
  vec3 colour = hue < 0.25 ? mix(cyan, magenta, hue * 4.0)
              : hue < 0.5  ? mix(magenta, gold, (hue - 0.25) * 4.0)
              : hue < 0.75 ? mix(gold, blue, (hue - 0.5) * 4.0)
                           : mix(blue, cyan, (hue - 0.75) * 4.0);
  colour *= 0.4 + 1.2 * trail;
  float core = radial < 0.18 ? 0.98 : 0.98 * ramp(0.4, 0.18, radial);
  colour *= 1.0 - core;
  float fade = ramp(1.4, 1.15, radial);
  float alpha = clamp(max(trail, core) * fade * Intensity, 0.0, 1.0);
  colour = clamp(colour * Intensity, 0.0, 1.0);
  return vec4(colour * alpha, alpha);
}
