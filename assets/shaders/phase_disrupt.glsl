// A wavering beam: three travelling sine strands round a straight axis
// strand, each a thin bright line with a soft bloom.
uniform float Time, StartX, StartY, CosAngle, SinAngle, BeamLength, BeamWidth, ColorR, ColorG, ColorB, Intensity;

float strand(float y, float offset, float thickness) {
  float dist = abs(y - offset);
  return pow(thickness / max(dist, thickness * 0.25), 0.7);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 d = pixelOf(dstPos) - vec2(StartX, StartY);
  float along = CosAngle * d.x + SinAngle * d.y;
  float across = -SinAngle * d.x + CosAngle * d.y;
  vec2 uv = vec2(along / BeamLength, across / BeamWidth + 0.5);
  if (uv.x < -0.05 || uv.x > 1.05 || uv.y < -0.5 || uv.y > 1.5) return vec4(0.0);
  // Displacement grows along the beam from its start.
  float growth = 0.15 + 0.85 * clamp(uv.x, 0.0, 1.0);
  float f = 0.0;
  f += strand(across, growth * 0.28 * BeamWidth * sin(uv.x * 9.0 - 4.0 * Time), 1.6) * 0.45;
  f += strand(across, growth * 0.22 * BeamWidth * sin(uv.x * 13.0 + 5.5 * Time + 2.1), 1.3) * 0.4;
  f += strand(across, growth * 0.18 * BeamWidth * sin(uv.x * 21.0 - 7.0 * Time + 4.2), 1.1) * 0.35;
  f += strand(across, 0.0, 1.8) * 0.5;
  float edge = ramp(0.0, 0.08, uv.x) * ramp(1.0, 0.92, uv.x);
  vec3 colour = clamp(f * vec3(ColorR, ColorG, ColorB) * edge * Intensity, 0.0, 1.5);
  float alpha = clamp(0.3 * colour.r + 0.5 * colour.g + 0.2 * colour.b, 0.0, 1.0);
  return vec4(colour * alpha, alpha);
}
