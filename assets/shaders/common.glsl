// Shared by every effect, ahead of its own source. smoothstep is undefined
// for a falling edge in GLSL, and the effects use falling ramps throughout:
// ramp(a, b, x) is the smoothstep curve from a to b in either direction.
//esl:unit pixels
const float TAU = 6.28318530718;
const float PI = 3.14159265359;

float ramp(float a, float b, float x) {
  if (a == b) return x < a ? 0.0 : 1.0;
  float t = clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

float hash1(float p) { return fract(sin(127.1 * p) * 43758.5453); }
float hash2(vec2 v) { return fract(sin(dot(v, vec2(127.1, 311.7))) * 43758.5453); }

// Value noise: the cell's corner hashes blended by f²(3 − 2f).
float valueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  float a = hash2(i), b = hash2(i + vec2(1.0, 0.0));
  float c = hash2(i + vec2(0.0, 1.0)), d = hash2(i + vec2(1.0, 1.0));
  return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// atan of the zero vector is undefined: the centre pixel gets angle 0.
float angleOf(vec2 d) { return (d.x == 0.0 && d.y == 0.0) ? 0.0 : atan(d.y, d.x); }

// The destination pixel in the destination image's own coordinates.
vec2 pixelOf(vec4 dstPos) { return dstPos.xy - imageDstOrigin(); }

// A layer of strength v in colour c: colour adds up, alpha keeps the most.
void layer(inout vec3 F, inout float A, vec3 c, float v) {
  F += c * v;
  A = max(A, v);
}

vec4 premultiplied(vec3 F, float A, float maxColour) {
  A = clamp(A, 0.0, 1.0);
  return vec4(clamp(F, 0.0, maxColour) * A, A);
}
