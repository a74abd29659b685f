uniform float Time, CenterX, CenterY, Radius, ColorR, ColorG, ColorB, AuraType;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  return auraShade(pixelOf(dstPos), vec2(CenterX, CenterY), Radius, AuraType, vec3(ColorR, ColorG, ColorB), Time,
                   false);
}
