// A captive vector storm inside an enemy's own hull (source image 0: its
// filled-glow texture): neon filaments circulate, and once per cycle an arm
// pushes out and flashes where it touches the hull. Custom values: centre,
// radius R, phase.
uniform float Time;

float thinBand(float d, float w) { return 1.0 - ramp(w, 2.0 * w, d); }
float angularDelta(float a, float b) {
  float d = abs(a - b);
  return min(d, TAU - d);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) {
  float m = imageSrc0At(srcPos).a;
  float R = custom.z, phi = custom.w, t = Time;
  vec3 base = color.rgb;
  float a = color.a;
  float mask = ramp(0.74, 0.96, m);
  float R1 = max(R, 1.0);
  float cycleLength = 3.05 + 0.78 * (0.5 + 0.5 * sin(2.17 * phi));
  float cycle = t == 0.0 ? 0.22 : fract((t + 0.53 * phi) / cycleLength);
  float pressure = ramp(0.54, 0.70, cycle) * (1.0 - ramp(0.79, 0.93, cycle));
  float contact = ramp(0.67, 0.75, cycle) * (1.0 - ramp(0.81, 0.88, cycle));
  float halo = ramp(0.06, 0.22, m) * (1.0 - ramp(0.38, 0.72, m));
  if (mask <= 0.001 && (halo <= 0.001 || contact <= 0.001)) return vec4(0.0);
  vec2 srcCentre = imageSrc0Origin() + imageSrc0Size() / 2.0;
  float srcWidth = imageSrc0Size().x;
  vec2 p = (srcPos - srcCentre) / (srcWidth / 3.0);
  float r = length(p);
  float angle = angleOf(p);
  if (angle < 0.0) angle += TAU;
  vec3 cavity = 0.055 * base + vec3(0.0025, 0.0045, 0.011);
  vec3 E = mix(base, vec3(0.64, 0.91, 1.0), 0.42);
  vec3 H = mix(E, vec3(1.0), 0.76);
  float fA = thinBand(abs(sin(angle + 7.4 * r - 1.48 * t - phi)), 0.105);
  float detail = ramp(9.0, 17.0, R1);
  float fB = thinBand(abs(sin(angle - 8.8 * r + 1.07 * t + 1.61 * phi)), 0.082) * (0.55 + 0.45 * detail);
  float fC = R1 >= 17.0 ? thinBand(abs(sin(angle + 4.9 * r + 0.64 * t - 0.73 * phi)), 0.065) * 0.34 : 0.0;
  float c = 1.0 - ramp(0.66, 0.91, r);
  fA *= ramp(-0.18, 0.32, sin(18.0 * r - 3.0 * angle - 2.9 * t + phi)) * c;
  fB *= ramp(-0.28, 0.38, sin(21.0 * r + 2.0 * angle + 2.35 * t - 1.3 * phi)) * c;
  if (R1 >= 17.0) fC *= ramp(0.10, 0.52, sin(15.0 * r - 4.0 * angle - 1.4 * t + 0.6 * phi)) * c;
  float f = max(fA, max(fB, fC));
  vec3 energy = E * 0.72 * f + H * 0.82 * f * f * f;
  float ka = 1.34 * t + 1.91 * phi;
  float kd = length(p - 0.31 * vec2(cos(ka), sin(ka)));
  energy += E * 0.42 * (1.0 - ramp(0.09, 0.23, kd)) + H * 0.95 * (1.0 - ramp(0.025, 0.075, kd));
  float e = mod(2.73 * phi + 1.17, TAU);
  float ray = thinBand(angularDelta(angle, e), 0.17 - 0.055 * pressure);
  float reach = 0.47 + 0.53 * pressure;
  float esc = ray * (1.0 - ramp(reach - 0.09, reach + 0.015, r)) * ramp(0.13, 0.29, r) *
              (0.58 + 0.42 * ramp(-0.18, 0.20, sin(31.0 * r - 4.7 * t + phi))) * (0.25 + 0.95 * pressure);
  energy += E * 0.82 * esc + H * 1.05 * esc * esc * esc;
  float texel = max(srcWidth / 48.0, 1.0);
  float o = imageSrc0At(srcPos + texel * p / max(r, 0.001)).a;
  float edge = mask * (1.0 - ramp(0.72, 0.97, o));
  float arc = thinBand(angularDelta(angle, e), 0.24);
  float hit = edge * arc * contact;
  energy += E * 0.78 * hit + H * 1.35 * hit * hit;
  float spill = halo * arc * contact;
  energy += E * thinBand(abs(sin(6.0 * angle + phi)), 0.040) * ramp(0.22, 0.38, r) * (1.0 - ramp(0.56, 0.82, r)) * 0.12 *
            detail;
  float brightness = max(energy.r, max(energy.g, energy.b));
  float interior = mask * a * (0.72 + min(brightness, 0.26));
  float spillA = spill * a * 0.28;
  float alpha = min(interior + spillA, 1.0);
  vec3 lit = min(cavity + energy, vec3(1.0));
  vec3 colour = min(lit * interior + mix(E, H, 0.72) * spillA, vec3(alpha));
  return vec4(colour, alpha);
}
