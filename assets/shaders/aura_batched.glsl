// Each aura rides in its quad's vertex colour: centre, radius, type.
uniform float Time;

vec3 auraTypeColour(float T) {
  int type = int(floor(T + 0.5));
  if (type == 1) return vec3(1.0, 0.47, 0.2);
  if (type == 2) return vec3(0.31, 0.78, 1.0);
  if (type == 3) return vec3(0.71, 1.0, 0.71);
  if (type == 4) return vec3(1.0, 0.16, 0.31);
  if (type == 5) return vec3(0.31, 1.0, 0.47);
  return vec3(0.0);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  return auraShade(pixelOf(dstPos), color.xy, color.z, color.w, auraTypeColour(color.w), Time, true);
}
