// A pulse shot as a ball of cyan lightning: a white-hot core, a breathing
// shell, three filaments turning round the core and a soft halo. Each orb
// rides in its quad's vertex colour: centre x, y and radius.
uniform float Time;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  float R = color.z;
  if (R <= 0.0) return vec4(0.0);
  vec2 d = pixelOf(dstPos) - color.xy;
  float r = length(d) / R;  // 1 at the shell
  if (r > 1.5) return vec4(0.0);
  float a = angleOf(d);
  float t = Time;
  vec3 cyan = vec3(0.3, 0.9, 1.0);
  vec3 F = vec3(0.0);
  float A = 0.0;
  float core = ramp(0.55, 0.0, r);
  layer(F, A, mix(cyan, vec3(1.0), core), core);
  float shell = 0.74 + 0.06 * sin(9.0 * t);
  layer(F, A, cyan, 0.85 * ramp(0.16, 0.0, abs(r - shell)));
  // Filaments: a wave wound round the centre, sharpened into thin arcs.
  float jitter = 2.5 * valueNoise(3.0 * d / R + vec2(6.0 * t, -4.0 * t));
  float wave = sin(3.0 * a + 7.0 * r - 8.0 * t + 2.0 * sin(5.0 * t + 3.0 * r) + jitter);
  float filament = ramp(0.82, 1.0, wave) * ramp(0.95, 0.3, r) * ramp(0.1, 0.3, r);
  layer(F, A, mix(cyan, vec3(1.0), 0.6), filament);
  layer(F, A, vec3(0.15, 0.55, 1.0), 0.35 * ramp(1.5, 0.6, r));
  return premultiplied(F, A, 1.0);
}
