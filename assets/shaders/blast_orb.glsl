uniform float Time, CenterX, CenterY, Radius;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  return blastOrbShade(pixelOf(dstPos), vec2(CenterX, CenterY), Radius, Time);
}
