// A continuous beam between two points: up to three noisy strands with a
// core and an outline, ends fading, sparkles along it.
uniform float Time, BeamLength, BeamWidth, StartX, StartY, CosAngle, SinAngle, Beams, Energy, Roughness, Frequency,
    Speed, Thickness, OutlineThickness, ColorR, ColorG, ColorB, OutlineR, OutlineG, OutlineB, Progress;

float beamRandom(vec2 v) { return fract(sin(dot(v, vec2(12.9898, 78.233))) * 43758.5453); }

float beamNoise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  float a = beamRandom(i), b = beamRandom(i + vec2(1.0, 0.0));
  float c = beamRandom(i + vec2(0.0, 1.0)), d = beamRandom(i + vec2(1.0, 1.0));
  return mix(a, b, u.x) + (c - a) * u.y * (1.0 - u.x) + (d - b) * u.x * u.y;
}

float beamFbm(vec2 p, float tau, int octaves) {
  float sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (k >= octaves) break;
    sum += pow(0.5, float(k + 1)) * beamNoise(pow(2.0, float(k)) * p + vec2(tau, 0.7 * tau));
  }
  return sum;
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 d = pixelOf(dstPos) - vec2(StartX, StartY);
  float along = CosAngle * d.x + SinAngle * d.y;
  float across = -SinAngle * d.x + CosAngle * d.y + BeamWidth / 2.0;
  if (along < -5.0 || along > BeamLength + 5.0 || across < -5.0 || across > BeamWidth + 5.0) return vec4(0.0);
  vec2 uv = vec2(along / BeamLength, across / BeamWidth);
  float edge = ramp(0.0, 0.08, uv.x) * ramp(1.0, 0.92, uv.x);
  vec3 core = vec3(ColorR, ColorG, ColorB), outlineColour = vec3(OutlineR, OutlineG, OutlineB);
  vec3 F = vec3(0.0);
  float A = 0.0;
  for (int i = 0; i < 3; ++i) {
    float fi = float(i);
    if (i == 1 && Beams < 2.0) break;
    if (i == 2 && Beams < 3.0) break;
    vec2 q = vec2(uv.x * Frequency + 0.5 * fi, uv.y * Roughness);
    float tau = Time * Speed + 1.7 * fi;
    float m = beamFbm(q, tau, i == 0 ? 4 : 2);
    float centre = 0.5 + (m - 0.5) * Energy * 0.1 * Progress;
    float dist = abs(uv.y - centre);
    float th = Thickness * (1.0 - 0.15 * fi);
    float c = ramp(th, 0.3 * th, dist);
    float o = max(0.0, ramp(th + OutlineThickness, 0.5 * (th + OutlineThickness), dist) - c);
    float flicker = 0.85 + 0.15 * sin(12.0 * Time + 8.0 * uv.x + 2.0 * fi);
    float k = Progress * edge * flicker;
    F += core * c * k + outlineColour * o * k * 0.7;
    A = max(A, max(c * k, 0.8 * 0.7 * o * k));
  }
  float v = pow(beamNoise(uv * vec2(30.0, 10.0) + vec2(3.0 * Time, 0.0)), 8.0) * Progress * edge * 0.5;
  layer(F, A, vec3(1.0), v);
  return premultiplied(F, A, 1.5);
}
