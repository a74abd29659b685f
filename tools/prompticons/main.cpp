// Draws the input-prompt icons: keyboard key caps lettered in the game's
// interface face, the face buttons, bumpers, sticks and centre buttons of
// the two pad layouts the prompts show. Each is a 64x64 RGBA PNG with a
// transparent ground, written into the folder given as the second argument;
// the first is the TrueType face to letter them with. The build runs this and
// embeds the pictures in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 64;
constexpr int kScale = 4;  // drawn at 256 px, then averaged down
constexpr int kBig = kSize * kScale;

struct RGBA {
  double r, g, b, a;
};

// A premultiplied canvas at four times the icon's size.
class canvas {
 public:
  canvas() : px_(static_cast<size_t>(kBig * kBig), RGBA{0, 0, 0, 0}) {}

  // Lays a colour over every pixel whose centre the shape covers.
  void fill(const std::function<bool(double, double)>& inside, RGBA c) {
    for (int y = 0; y < kBig; ++y) {
      for (int x = 0; x < kBig; ++x) {
        if (inside(x + 0.5, y + 0.5)) over(x, y, c, 1);
      }
    }
  }
  // Lays a colour with the given coverage (0..1) at one pixel.
  void over(int x, int y, RGBA c, double coverage) {
    if (x < 0 || y < 0 || x >= kBig || y >= kBig || coverage <= 0) return;
    RGBA& d = px_[static_cast<size_t>(y * kBig + x)];
    const double a = c.a / 255 * coverage;
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
  }
  // Straight RGBA bytes of the 64x64 icon.
  std::vector<uint8_t> shrink() const {
    std::vector<uint8_t> out(static_cast<size_t>(4 * kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        RGBA s{0, 0, 0, 0};
        for (int sy = 0; sy < kScale; ++sy) {
          for (int sx = 0; sx < kScale; ++sx) {
            const RGBA& p = px_[static_cast<size_t>((y * kScale + sy) * kBig + x * kScale + sx)];
            s = {s.r + p.r, s.g + p.g, s.b + p.b, s.a + p.a};
          }
        }
        const double n = kScale * kScale;
        uint8_t* o = &out[static_cast<size_t>(4 * (y * kSize + x))];
        const double a = s.a / n;
        const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
        o[0] = byte(a > 0 ? s.r / n / a : 0);
        o[1] = byte(a > 0 ? s.g / n / a : 0);
        o[2] = byte(a > 0 ? s.b / n / a : 0);
        o[3] = byte(a * 255);
      }
    }
    return out;
  }

 private:
  std::vector<RGBA> px_;
};

// Shapes in the 256-px space.
bool inRoundRect(double x, double y, double x0, double y0, double x1, double y1, double r) {
  const double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return x >= x0 && x <= x1 && y >= y0 && y <= y1 && std::hypot(x - cx, y - cy) <= r;
}
bool inCircle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) <= r; }
bool nearSegment(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
  const double vx = bx - ax, vy = by - ay;
  const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(x - (ax + t * vx), y - (ay + t * vy)) <= halfWidth;
}

class face {
 public:
  explicit face(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    ok_ = !bytes_.empty() && stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), 0) != 0;
  }
  bool ok() const { return ok_; }

  // Letters UTF-8 text centred on (cx, cy), as tall as `height` pixels of
  // the face's em, shrunk to fit maxWidth.
  void draw(canvas& c, const std::string& text, double cx, double cy, double height, double maxWidth, RGBA colour) {
    std::vector<int> cps = decode(text);
    double scale = stbtt_ScaleForPixelHeight(&info_, static_cast<float>(height));
    const double width = advance(cps, scale);
    if (width > maxWidth) scale *= maxWidth / width;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    // Capitals sit centred: the cap height is about 0.73 of the ascent.
    const double baseline = cy + 0.73 * ascent * scale / 2;
    double pen = cx - advance(cps, scale) / 2;
    for (int cp : cps) {
      int w = 0, h = 0, ox = 0, oy = 0;
      unsigned char* bmp =
          stbtt_GetCodepointBitmapSubpixel(&info_, static_cast<float>(scale), static_cast<float>(scale),
                                           static_cast<float>(pen - std::floor(pen)), 0, cp, &w, &h, &ox, &oy);
      const int bx = static_cast<int>(std::floor(pen)) + ox, by = static_cast<int>(std::lround(baseline)) + oy;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) c.over(bx + x, by + y, colour, bmp[y * w + x] / 255.0);
      }
      stbtt_FreeBitmap(bmp, nullptr);
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info_, cp, &adv, &lsb);
      pen += adv * scale;
    }
  }

 private:
  double advance(const std::vector<int>& cps, double scale) {
    double w = 0;
    for (int cp : cps) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info_, cp, &adv, &lsb);
      w += adv * scale;
    }
    return w;
  }
  static std::vector<int> decode(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
      const auto b = static_cast<unsigned char>(s[i]);
      const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      int cp = n == 1 ? b : b & (0x3F >> (n - 1));
      for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
      }
      out.push_back(cp);
      i += static_cast<size_t>(n);
    }
    return out;
  }

  std::string bytes_;
  stbtt_fontinfo info_{};
  bool ok_ = false;
};

constexpr RGBA kInk{236, 240, 248, 255};
constexpr RGBA kBody{44, 50, 64, 255};
constexpr RGBA kTop{72, 82, 102, 255};
constexpr RGBA kEdge{176, 188, 210, 255};
constexpr RGBA kShadow{0, 0, 0, 110};

// A keyboard key seen from above: shadow, body, lighter top, the label.
canvas keyCap(face& f, const std::string& label) {
  canvas c;
  c.fill([](double x, double y) { return inRoundRect(x, y, 18, 30, 242, 246, 34); }, kShadow);
  c.fill([](double x, double y) { return inRoundRect(x, y, 12, 14, 244, 236, 34); }, kEdge);
  c.fill([](double x, double y) { return inRoundRect(x, y, 20, 22, 236, 228, 28); }, kBody);
  c.fill([](double x, double y) { return inRoundRect(x, y, 32, 28, 224, 204, 22); }, kTop);
  // Arrows are small in the face: they get a larger size than letters.
  const double height = static_cast<unsigned char>(label[0]) >= 0x80 ? 230 : label.size() <= 3 ? 140 : 96;
  f.draw(c, label, 128, 118, height, 180, kInk);
  return c;
}

// A round face button: dark disc, coloured ring, the drawn symbol.
canvas roundButton(RGBA ring, const std::function<void(canvas&)>& symbol) {
  canvas c;
  c.fill([](double x, double y) { return inCircle(x, y, 132, 136, 116); }, kShadow);
  c.fill([&](double x, double y) { return inCircle(x, y, 128, 128, 116); }, ring);
  c.fill([](double x, double y) { return inCircle(x, y, 128, 128, 100); }, kBody);
  symbol(c);
  return c;
}

canvas letterButton(face& f, const std::string& letter, RGBA colour) {
  return roundButton(colour, [&](canvas& c) { f.draw(c, letter, 128, 128, 150, 160, colour); });
}

// A shoulder button: a wide rounded bar with its name.
canvas bumper(face& f, const std::string& label) {
  canvas c;
  c.fill([](double x, double y) { return inRoundRect(x, y, 14, 66, 246, 198, 56); }, kShadow);
  c.fill([](double x, double y) { return inRoundRect(x, y, 10, 58, 246, 190, 56); }, kEdge);
  c.fill([](double x, double y) { return inRoundRect(x, y, 20, 68, 236, 180, 48); }, kBody);
  f.draw(c, label, 128, 124, 110, 180, kInk);
  return c;
}

canvas stick(face& f, const std::string& label) {
  return roundButton(kEdge, [&](canvas& c) {
    c.fill([](double x, double y) { return inCircle(x, y, 128, 128, 70); }, kTop);
    f.draw(c, label, 128, 128, 96, 120, kInk);
  });
}

// Three short bars: the pad's menu or options button.
canvas menuButton(RGBA ring) {
  return roundButton(ring, [](canvas& c) {
    for (double y : {88.0, 128.0, 168.0}) {
      c.fill([y](double px, double py) { return nearSegment(px, py, 80, y, 176, y, 11); }, kInk);
    }
  });
}

canvas viewButton() {
  return roundButton(kEdge, [](canvas& c) {
    const auto square = [](double x0, double y0) {
      return [x0, y0](double x, double y) {
        const bool outer = x >= x0 && x <= x0 + 80 && y >= y0 && y <= y0 + 66;
        const bool inner = x >= x0 + 14 && x <= x0 + 66 && y >= y0 + 14 && y <= y0 + 52;
        return outer && !inner;
      };
    };
    c.fill(square(66, 78), kInk);
    c.fill(square(110, 112), kInk);
  });
}

canvas shareButton() {
  return roundButton(kEdge, [](canvas& c) {
    c.fill([](double x, double y) { return nearSegment(x, y, 128, 70, 128, 170, 11); }, kInk);
    c.fill([](double x, double y) { return nearSegment(x, y, 128, 66, 92, 104, 11); }, kInk);
    c.fill([](double x, double y) { return nearSegment(x, y, 128, 66, 164, 104, 11); }, kInk);
    c.fill([](double x, double y) { return nearSegment(x, y, 84, 190, 172, 190, 11); }, kInk);
  });
}

// The four shapes of the other layout's face buttons.
canvas psCross() {
  constexpr RGBA blue{124, 166, 240, 255};
  return roundButton(blue, [&](canvas& c) {
    c.fill([](double x, double y) { return nearSegment(x, y, 80, 80, 176, 176, 13); }, blue);
    c.fill([](double x, double y) { return nearSegment(x, y, 176, 80, 80, 176, 13); }, blue);
  });
}
canvas psCircle() {
  constexpr RGBA red{236, 96, 108, 255};
  return roundButton(red, [&](canvas& c) {
    c.fill([](double x, double y) { return inCircle(x, y, 128, 128, 58) && !inCircle(x, y, 128, 128, 34); }, red);
  });
}
canvas psSquare() {
  constexpr RGBA pink{226, 140, 206, 255};
  return roundButton(pink, [&](canvas& c) {
    c.fill(
        [](double x, double y) {
          const bool outer = x >= 78 && x <= 178 && y >= 78 && y <= 178;
          return outer && !(x >= 102 && x <= 154 && y >= 102 && y <= 154);
        },
        pink);
  });
}
canvas psTriangle() {
  constexpr RGBA green{80, 206, 170, 255};
  return roundButton(green, [&](canvas& c) {
    const double ax = 128, ay = 70, bx = 186, by = 170, cx = 70, cy = 170;
    for (const auto& [x0, y0, x1, y1] : {std::array<double, 4>{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}}) {
      c.fill([=](double x, double y) { return nearSegment(x, y, x0, y0, x1, y1, 12); }, green);
    }
  });
}

struct icon {
  const char* name;
  std::function<canvas(face&)> draw;
};

std::vector<icon> icons() {
  const auto key = [](const char* label) { return [label](face& f) { return keyCap(f, label); }; };
  const auto bump = [](const char* label) { return [label](face& f) { return bumper(f, label); }; };
  const auto stk = [](const char* label) { return [label](face& f) { return stick(f, label); }; };
  const auto letter = [](const char* l, RGBA c) { return [l, c](face& f) { return letterButton(f, l, c); }; };
  return {
      {"kb_arrow_down", key("\u2193")},
      {"kb_arrow_left", key("\u2190")},
      {"kb_arrow_right", key("\u2192")},
      {"kb_arrow_up", key("\u2191")},
      {"kb_e", key("E")},
      {"kb_escape", key("ESC")},
      {"kb_q", key("Q")},
      {"kb_r", key("R")},
      {"kb_return", key("ENTER")},
      {"kb_space", key("SPACE")},
      {"kb_t", key("T")},
      {"kb_tab", key("TAB")},
      {"kb_w", key("W")},
      {"kb_x", key("X")},
      {"ps_circle", [](face&) { return psCircle(); }},
      {"ps_cross", [](face&) { return psCross(); }},
      {"ps_l1", bump("L1")},
      {"ps_l3", stk("L3")},
      {"ps_options", [](face&) { return menuButton(kEdge); }},
      {"ps_r1", bump("R1")},
      {"ps_r3", stk("R3")},
      {"ps_share", [](face&) { return shareButton(); }},
      {"ps_square", [](face&) { return psSquare(); }},
      {"ps_triangle", [](face&) { return psTriangle(); }},
      {"xb_a", letter("A", {108, 196, 84, 255})},
      {"xb_b", letter("B", {226, 78, 70, 255})},
      {"xb_lb", bump("LB")},
      {"xb_ls", stk("LS")},
      {"xb_menu", [](face&) { return menuButton(kEdge); }},
      {"xb_rb", bump("RB")},
      {"xb_rs", stk("RS")},
      {"xb_view", [](face&) { return viewButton(); }},
      {"xb_x", letter("X", {72, 140, 236, 255})},
      {"xb_y", letter("Y", {240, 200, 60, 255})},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <face.ttf> <output folder>\n", argv[0]);
    return 2;
  }
  face f(argv[1]);
  if (!f.ok()) {
    std::fprintf(stderr, "prompt icons: cannot read the face %s\n", argv[1]);
    return 1;
  }
  for (const icon& i : icons()) {
    const std::string path = std::string(argv[2]) + "/" + i.name + ".png";
    const std::vector<uint8_t> px = i.draw(f).shrink();
    if (!stbi_write_png(path.c_str(), kSize, kSize, 4, px.data(), 4 * kSize)) {
      std::fprintf(stderr, "prompt icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
