// A puddle of poison where a toxic shot struck: it spills out in the first
// quarter of its life, its rim wobbling, bubbles rising and bursting inside,
// and dries away over the last 40 %. Each draw's instance rides in its
// quad's vertices: colour (centre x, y, radius, progress), custom (tint).
uniform float Time;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  float R = color.z;
  float p = clamp(color.w, 0.0, 1.0);
  if (R <= 0.0 || p >= 1.0) return vec4(0.0);
  vec2 d = pixelOf(dstPos) - color.xy;
  float dist = length(d);
  vec2 dir = dist > 0.0 ? d / dist : vec2(1.0, 0.0);
  float grow = ramp(0.0, 0.25, p);
  float edge = R * (0.55 + 0.45 * grow) * (0.86 + 0.14 * valueNoise(2.5 * dir + vec2(0.8 * Time, 0.3 * Time)));
  float inside = ramp(1.5, -1.5, dist - edge);
  float rim = ramp(2.5, 0.0, abs(dist - edge));
  // Bubbles: one per cell of a grid a third of the pool wide, each at its
  // own place and rhythm, a thin ring that swells and bursts.
  float cell = max(4.0, 0.34 * R);
  vec2 q = d / cell;
  vec2 id = floor(q);
  float h = hash2(id);
  vec2 centre = id + vec2(0.3 + 0.4 * hash1(h + 1.7), 0.3 + 0.4 * hash1(h + 4.1));
  float phase = fract(1.3 * Time + h);
  float life = sin(PI * phase);
  float bubble = ramp(0.09, 0.0, abs(length(q - centre) - 0.22 * phase)) * life * inside;
  float fade = 1.0 - ramp(0.6, 1.0, p);
  vec3 tint = custom.rgb;
  vec3 F = vec3(0.0);
  float A = 0.0;
  layer(F, A, 0.4 * tint, 0.45 * inside * fade);
  layer(F, A, mix(tint, vec3(1.0), 0.25), 0.9 * rim * fade);
  layer(F, A, mix(tint, vec3(1.0), 0.5), 0.8 * bubble * fade);
  return premultiplied(F, A, 1.0);
}
