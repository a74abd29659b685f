// An enemy route as seven stacked rails, each the exact union of capsules
// round the tile's centre-line segments (at most 48 per tile).
uniform float SegmentCount;
uniform float SegmentAX[48], SegmentAY[48], SegmentBX[48], SegmentBY[48];
uniform float LaneScale, FeatherWidth, StartClipEnabled, StartX, StartY, StartDirX, StartDirY;
uniform float OuterR, OuterG, OuterB, OuterA, ShadowR, ShadowG, ShadowB, ShadowA, BaseR, BaseG, BaseB, BaseA;
uniform float EdgeR, EdgeG, EdgeB, EdgeA, DeckR, DeckG, DeckB, DeckA, ChannelR, ChannelG, ChannelB, ChannelA;
uniform float FloorR, FloorG, FloorB, FloorA;

float segmentDistance(vec2 q, vec2 a, vec2 b) {
  vec2 ab = b - a;
  float h = clamp(dot(q - a, ab) / max(dot(ab, ab), 0.0001), 0.0, 1.0);
  return length(q - a - ab * h);
}

float laneDistance(vec2 q) {
  float best = 1e12;
  int n = int(SegmentCount);
  for (int i = 0; i < 48; ++i) {
    if (i >= n) break;
    best = min(best, segmentDistance(q, vec2(SegmentAX[i], SegmentAY[i]), vec2(SegmentBX[i], SegmentBY[i])));
  }
  return best;
}

float coverage(float d, float r) { return 1.0 - ramp(r - FeatherWidth, r + FeatherWidth, d); }

// Source-over of a straight colour at the coverage onto the composite.
vec4 over(vec4 under, vec4 c, float cov) {
  float a = clamp(c.a * cov, 0.0, 1.0);
  return vec4(c.rgb * a, a) + under * (1.0 - a);
}

vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  vec2 p = pixelOf(dstPos);
  float L = LaneScale;
  float startCoverage = 1.0;
  if (StartClipEnabled > 0.5) {
    vec2 d = p - vec2(StartX, StartY);
    float along = dot(d, vec2(StartDirX, StartDirY));
    float cap = ramp(-FeatherWidth, FeatherWidth, along);
    float influence = 1.0 - ramp(35.0 * L, 37.0 * L, length(d));
    startCoverage = mix(1.0, cap, influence);
  }
  float dp = laneDistance(p);
  float dShadow = laneDistance(p - vec2(3.0, 4.0) * L);
  float dDeck = laneDistance(p - vec2(-0.9, -1.1) * L);
  float dChannel = laneDistance(p - vec2(-0.45, -0.65) * L);
  float dFloor = laneDistance(p - vec2(0.35, 0.5) * L);
  vec4 result = vec4(0.0);
  result = over(result, vec4(OuterR, OuterG, OuterB, OuterA), coverage(dp, 29.0 * L));
  result = over(result, vec4(ShadowR, ShadowG, ShadowB, ShadowA), coverage(dShadow, 25.5 * L));
  result = over(result, vec4(BaseR, BaseG, BaseB, BaseA), coverage(dp, 24.0 * L));
  result = over(result, vec4(EdgeR, EdgeG, EdgeB, EdgeA), coverage(dp, 22.0 * L));
  result = over(result, vec4(DeckR, DeckG, DeckB, DeckA), coverage(dDeck, 19.0 * L));
  result = over(result, vec4(ChannelR, ChannelG, ChannelB, ChannelA), coverage(dChannel, 9.0 * L));
  result = over(result, vec4(FloorR, FloorG, FloorB, FloorA), coverage(dFloor, 5.5 * L));
  return result * startCoverage;
}
