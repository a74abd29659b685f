uniform float Time;

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return blastOrbShade(pixelOf(dstPos), color.xy, color.z, Time); }
