/*
 * Draws the demo's pictures in code and returns each as the bytes of a PNG. drawDemoPicture
 * chooses a drawing by kind and name, looking courses and lessons up in the catalogue. Each
 * drawing makes its own Canvas, paints shapes on it from back to front, and ends with png(), which
 * packs the pixels with zlib. The motifs work through a Pen that scales unit coordinates, so one
 * motif serves pictures of several sizes. Nothing is random and no state is kept between calls:
 * the same arguments give the same picture.
 */
#include "devserver/demo_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace velmora::devserver {

namespace {

// Channels run from 0 to 1 and are not multiplied by the alpha; the default is opaque black.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// Takes 0xRRGGBB: 0xF2C14E gives 242/255, 193/255 and 78/255.
Rgba rgb(unsigned hex, double alpha = 1) {
  return {double((hex >> 16) & 0xFF) / 255, double((hex >> 8) & 0xFF) / 255, double(hex & 0xFF) / 255, alpha};
}

Rgba parseColour(const std::string& text, Rgba fallback) {
  if (text.size() != 7 || text[0] != '#') return fallback;
  try {
    // stoul throws when no hex digit follows the "#", and the catch turns that into the fallback,
    // so a bad colour does not stop the drawing.
    return rgb(unsigned(std::stoul(text.substr(1), nullptr, 16)));
  } catch (...) {
    return fallback;
  }
}

// Towards white (t > 0) or black (t < 0).
Rgba shade(Rgba c, double t) {
  const double to = t > 0 ? 1.0 : 0.0;
  const double k = std::abs(t);
  // Each channel goes the fraction k of its way to the target: t = -0.25 leaves three quarters of
  // it, and t = 0.35 closes 35% of the gap to white. Alpha is kept, and channels stay within 0 to
  // 1 as long as t is between -1 and 1.
  return {c.r + (to - c.r) * k, c.g + (to - c.g) * k, c.b + (to - c.b) * k, c.a};
}

const Rgba kInk = rgb(0x0B162D);
const Rgba kCream = rgb(0xFFF8EC);

using Inside = std::function<bool(double, double)>;

// A canvas of straight (not premultiplied) colour; shapes are drawn with 4 × 4 samples a pixel.
class Canvas {
 public:
  Canvas(int w, int h, Rgba ground) : w_(w), h_(h), px_(size_t(w) * size_t(h), ground) {}
  int width() const { return w_; }
  int height() const { return h_; }

  // The other shapes all end here: each passes its bounding box and a test that says whether a
  // point lies inside it. Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
  void fill(double x0, double y0, double x1, double y1, Rgba c, const Inside& inside) {
    // The box is rounded outwards and cut to the canvas: 10.2 to 12.5 visits pixels 10 to 13. The
    // cut keeps the index into px_ valid, so shapes may hang over the edges, as the shirt in a
    // portrait does.
    const int left = std::max(0, int(std::floor(x0))), right = std::min(w_, int(std::ceil(x1)) + 1);
    const int top = std::max(0, int(std::floor(y0))), bottom = std::min(h_, int(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        // Only pixels on an edge are sampled closely; shapes are never thinner than a pixel.
        const int corners = int(inside(x, y)) + int(inside(x + 1, y)) + int(inside(x, y + 1)) +
                            int(inside(x + 1, y + 1)) + int(inside(x + 0.5, y + 0.5));
        // All four corners and the centre inside count as full cover, 16 of 16, without sampling.
        // If none is inside, hits stays 0 and the pixel is left alone.
        int hits = corners == 5 ? 16 : 0;
        if (corners > 0 && corners < 5)
          for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx)
              if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
        if (hits) blend(px_[size_t(y) * size_t(w_) + size_t(x)], c, hits / 16.0);
      }
  }

  void circle(double cx, double cy, double r, Rgba c) {
    fill(cx - r, cy - r, cx + r, cy + r, c,
         [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
  }
  void ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    // Scales the ellipse to a unit circle, so neither rx nor ry may be zero.
    fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](double x, double y) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      return dx * dx + dy * dy <= 1;
    });
  }
  void rect(double x, double y, double w, double h, double radius, Rgba c) {
    fill(x, y, x + w, y + h, c, [=](double px, double py) {
      if (px < x || py < y || px > x + w || py > y + h) return false;
      // Finds the nearest point of the rectangle shrunk by the radius; only near a corner can the
      // distance to it exceed the radius, which rounds the corner. The radius may be at most half
      // the shorter side, because std::clamp needs its low bound not above its high one. A radius
      // of 0 gives square corners.
      const double cx = std::clamp(px, x + radius, x + w - radius);
      const double cy = std::clamp(py, y + radius, y + h - radius);
      return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
  }
  void line(double x1, double y1, double x2, double y2, double width, Rgba c) {
    const double r = width / 2;
    fill(std::min(x1, x2) - r, std::min(y1, y2) - r, std::max(x1, x2) + r, std::max(y1, y2) + r, c,
         [=](double px, double py) {
           const double dx = x2 - x1, dy = y2 - y1;
           const double len2 = dx * dx + dy * dy;
           // t is the place on the segment nearest to the point, 0 at the start and 1 at the end.
           // Clamping it gives the line round ends, and the test for zero length avoids a division
           // by zero and leaves a dot.
           const double t = len2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
           const double qx = x1 + t * dx - px, qy = y1 + t * dy - py;
           return qx * qx + qy * qy <= r * r;
         });
  }
  void polygon(const std::vector<std::pair<double, double>>& p, Rgba c) {
    // The box starts inside out, so an empty list of points leaves no pixel to visit and draws
    // nothing.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [x, y] : p) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    fill(x0, y0, x1, y1, c, [&p](double x, double y) {
      // Even-odd rule: `in` flips for each edge crossed to the right of the point. Comparing with
      // > on both ends counts a corner shared by two edges once, and skips level edges, for which
      // the division would be by zero.
      bool in = false;
      for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].second > y) != (p[j].second > y) &&
            x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
          in = !in;
      return in;
    });
  }

  std::string png() const;

 private:
  // Lays src over dst, with the coverage scaling its alpha. The sums are divided by the resulting
  // alpha because colours are stored straight: a quarter-covered pixel on a clear ground gets the
  // full src colour with alpha 0.25, so the white of that ground does not bleed into the edges.
  static void blend(Rgba& dst, Rgba src, double coverage) {
    const double a = src.a * coverage;
    const double out = a + dst.a * (1 - a);
    // Both layers are fully clear here, and the divisions below would be 0/0.
    if (out <= 0) return;
    dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / out;
    dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / out;
    dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / out;
    dst.a = out;
  }

  int w_, h_;
  // Row by row from the top: pixel (x, y) is at y * w_ + x.
  std::vector<Rgba> px_;
};

// PNG stores its numbers with the highest byte first: a width of 440 is written as 00 00 01 B8.
void bigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the four letters of the type and the
// data, hence the joined string.
void chunk(std::string& out, const char* type, const std::string& data) {
  bigEndian(out, std::uint32_t(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  bigEndian(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

std::string Canvas::png() const {
  std::string raw;
  raw.reserve(size_t(h_) * (size_t(w_) * 4 + 1));
  auto byte = [](double v) { return char(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = 0; y < h_; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < w_; ++x) {
      const Rgba& p = px_[size_t(y) * size_t(w_) + size_t(x)];
      raw += byte(p.r), raw += byte(p.g), raw += byte(p.b), raw += byte(p.a);
    }
  }
  // compressBound gives room for the worst case. compress2 then sets packedSize to the bytes
  // really written, and the resize below drops the unused tail, which would otherwise end up in
  // the IDAT chunk.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 6);
  packed.resize(packedSize);
  std::string header;
  bigEndian(header, std::uint32_t(w_));
  bigEndian(header, std::uint32_t(h_));
  // Built from a list of chars because a string literal would stop at its first zero byte. The
  // three zeros are the compression, filter and interlace methods.
  header += std::string{char(8), char(6), char(0), char(0), char(0)};  // 8-bit RGBA
  std::string out = "\x89PNG\r\n\x1a\n";
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

// A motif `s` across, centred on (cx, cy), in `ink`, `light` and `accent`.
struct Pen {
  // A reference, so the canvas must outlive the Pen; the motifs paint straight onto the caller's
  // picture.
  Canvas& c;
  double cx, cy, s;
  Rgba ink, light, accent;
  // u is a distance from the centre in units of the motif's size, so -0.5 is its left edge: with
  // cx = 220 and s = 400, x(-0.5) is 20. Lengths and radii get no such help, and the motifs
  // multiply them by s themselves.
  double x(double u) const { return cx + u * s; }
  double y(double v) const { return cy + v * s; }
};

void books(const Pen& p) {
  const std::array<Rgba, 3> covers = {p.accent, p.light, shade(p.accent, -0.25)};
  for (int i = 0; i < 3; ++i) {
    // The pile grows upwards, y pointing down: the tops are at 0.22, 0.06 and -0.10. Books are
    // 0.15 thick, which leaves a gap of 0.01, and each is 0.08 narrower than the one below it.
    const double top = 0.22 - i * 0.16, inset = i * 0.04;
    p.c.rect(p.x(-0.5 + inset), p.y(top), 1.0 * p.s - 2 * inset * p.s, 0.15 * p.s, 0.02 * p.s, covers[size_t(i)]);
    p.c.rect(p.x(-0.44 + inset), p.y(top + 0.035), 0.06 * p.s, 0.08 * p.s, 0.01 * p.s, p.ink);
  }
}

void tree(const Pen& p) {
  const std::vector<std::pair<double, double>> nodes = {{0, -0.35},    {-0.3, 0},     {0.3, 0},
                                                        {-0.42, 0.33}, {-0.15, 0.33}, {0.3, 0.33}};
  const std::vector<std::pair<int, int>> links = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}};
  // Links go first so that the nodes cover their ends.
  for (auto [a, b] : links)
    p.c.line(p.x(nodes[size_t(a)].first), p.y(nodes[size_t(a)].second), p.x(nodes[size_t(b)].first),
             p.y(nodes[size_t(b)].second), 0.035 * p.s, p.ink);
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The smaller disc on top leaves a ring of ink 0.025 wide as the outline.
    p.c.circle(p.x(nodes[i].first), p.y(nodes[i].second), 0.1 * p.s, p.ink);
    p.c.circle(p.x(nodes[i].first), p.y(nodes[i].second), 0.075 * p.s, i == 0 ? p.accent : p.light);
  }
}

void database(const Pen& p) {
  // From the bottom layer up, so that the rounded lower edge of each layer lies over the top of
  // the one beneath.
  for (int i = 2; i >= 0; --i) {
    const double top = -0.3 + i * 0.22;
    p.c.rect(p.x(-0.32), p.y(top), 0.64 * p.s, 0.22 * p.s, 0, i % 2 ? p.light : p.accent);
    p.c.ellipse(p.x(0), p.y(top + 0.22), 0.32 * p.s, 0.09 * p.s, i % 2 ? p.light : p.accent);
  }
  p.c.ellipse(p.x(0), p.y(-0.3), 0.32 * p.s, 0.09 * p.s, p.ink);
  p.c.ellipse(p.x(0), p.y(-0.3), 0.27 * p.s, 0.06 * p.s, p.light);
}

void window(const Pen& p) {
  p.c.rect(p.x(-0.45), p.y(-0.32), 0.9 * p.s, 0.64 * p.s, 0.05 * p.s, p.ink);
  p.c.rect(p.x(-0.41), p.y(-0.2), 0.82 * p.s, 0.48 * p.s, 0.02 * p.s, p.light);
  for (int i = 0; i < 3; ++i) p.c.circle(p.x(-0.36 + i * 0.08), p.y(-0.26), 0.025 * p.s, i == 0 ? p.accent : p.light);
  p.c.line(p.x(-0.3), p.y(-0.08), p.x(-0.2), p.y(0.0), 0.035 * p.s, p.ink);
  p.c.line(p.x(-0.2), p.y(0.0), p.x(-0.3), p.y(0.08), 0.035 * p.s, p.ink);
  p.c.line(p.x(-0.12), p.y(0.1), p.x(0.08), p.y(0.1), 0.035 * p.s, p.accent);
}

void chart(const Pen& p) {
  p.c.line(p.x(-0.42), p.y(0.38), p.x(0.45), p.y(0.38), 0.03 * p.s, p.ink);
  const std::array<double, 4> heights = {0.25, 0.4, 0.32, 0.6};
  // The top of a bar is 0.36 minus its height, so all stand on one level; the last, 0.6 high,
  // starts at -0.24.
  for (size_t i = 0; i < heights.size(); ++i)
    p.c.rect(p.x(-0.36 + double(i) * 0.2), p.y(0.36 - heights[i]), 0.13 * p.s, heights[i] * p.s, 0.02 * p.s,
             i == 3 ? p.accent : p.light);
  p.c.line(p.x(-0.4), p.y(0.0), p.x(-0.1), p.y(-0.12), 0.035 * p.s, p.ink);
  p.c.line(p.x(-0.1), p.y(-0.12), p.x(0.1), p.y(-0.05), 0.035 * p.s, p.ink);
  p.c.line(p.x(0.1), p.y(-0.05), p.x(0.4), p.y(-0.36), 0.035 * p.s, p.ink);
  p.c.polygon({{p.x(0.43), p.y(-0.42)}, {p.x(0.3), p.y(-0.38)}, {p.x(0.4), p.y(-0.28)}}, p.ink);
}

void cloud(const Pen& p) {
  p.c.circle(p.x(-0.2), p.y(0.05), 0.2 * p.s, p.light);
  p.c.circle(p.x(0.05), p.y(-0.08), 0.27 * p.s, p.light);
  p.c.circle(p.x(0.28), p.y(0.08), 0.17 * p.s, p.light);
  // Fills the hollows between the discs down to 0.25, where both outer discs end too (0.05 + 0.2
  // and 0.08 + 0.17), which makes the base flat.
  p.c.rect(p.x(-0.2), p.y(0.05), 0.48 * p.s, 0.2 * p.s, 0, p.light);
  p.c.line(p.x(0.02), p.y(0.12), p.x(0.02), p.y(0.42), 0.04 * p.s, p.ink);
  p.c.polygon({{p.x(-0.08), p.y(0.32)}, {p.x(0.12), p.y(0.32)}, {p.x(0.02), p.y(0.45)}}, p.ink);
}

void bulb(const Pen& p) {
  p.c.circle(p.x(0), p.y(-0.1), 0.28 * p.s, p.light);
  p.c.rect(p.x(-0.13), p.y(0.12), 0.26 * p.s, 0.16 * p.s, 0.03 * p.s, p.light);
  p.c.rect(p.x(-0.13), p.y(0.3), 0.26 * p.s, 0.05 * p.s, 0.02 * p.s, p.ink);
  p.c.rect(p.x(-0.1), p.y(0.37), 0.2 * p.s, 0.05 * p.s, 0.02 * p.s, p.ink);
  p.c.line(p.x(-0.07), p.y(0.12), p.x(-0.04), p.y(-0.08), 0.03 * p.s, p.accent);
  p.c.line(p.x(0.07), p.y(0.12), p.x(0.04), p.y(-0.08), 0.03 * p.s, p.accent);
  for (int i = 0; i < 5; ++i) {
    // Angles are in radians and y points down, so these, from -2.6 to -0.4, fan out above the
    // bulb; the middle one, -1.5, is almost upright.
    const double a = -2.6 + i * 0.55;
    p.c.line(p.x(0.36 * std::cos(a)), p.y(-0.1 + 0.36 * std::sin(a)), p.x(0.46 * std::cos(a)),
             p.y(-0.1 + 0.46 * std::sin(a)), 0.035 * p.s, p.ink);
  }
}

void camera(const Pen& p) {
  p.c.rect(p.x(-0.45), p.y(-0.22), 0.9 * p.s, 0.56 * p.s, 0.08 * p.s, p.ink);
  p.c.rect(p.x(-0.18), p.y(-0.32), 0.36 * p.s, 0.14 * p.s, 0.04 * p.s, p.ink);
  p.c.circle(p.x(0), p.y(0.06), 0.2 * p.s, p.light);
  p.c.circle(p.x(0), p.y(0.06), 0.13 * p.s, p.accent);
  p.c.circle(p.x(-0.04), p.y(0.02), 0.04 * p.s, p.light);
  p.c.circle(p.x(0.33), p.y(-0.12), 0.04 * p.s, p.accent);
}

void heart(const Pen& p) {
  p.c.circle(p.x(-0.16), p.y(-0.1), 0.2 * p.s, p.accent);
  p.c.circle(p.x(0.16), p.y(-0.1), 0.2 * p.s, p.accent);
  // The upper corners lie close to the outer edges of the discs, which at this height reach about
  // 0.35, so the sides run on without a step.
  p.c.polygon({{p.x(-0.355), p.y(-0.04)}, {p.x(0.355), p.y(-0.04)}, {p.x(0), p.y(0.38)}}, p.accent);
  p.c.circle(p.x(-0.2), p.y(-0.16), 0.05 * p.s, shade(p.accent, 0.5));
}

void leaf(const Pen& p) {
  p.c.polygon({{p.x(-0.3), p.y(0.3)},
               {p.x(-0.32), p.y(-0.05)},
               {p.x(-0.1), p.y(-0.3)},
               {p.x(0.35), p.y(-0.38)},
               {p.x(0.28), p.y(0.05)},
               {p.x(0.05), p.y(0.28)}},
              p.light);
  p.c.line(p.x(-0.35), p.y(0.4), p.x(0.25), p.y(-0.25), 0.035 * p.s, p.ink);
  for (int i = 0; i < 3; ++i) {
    const double t = 0.25 + i * 0.22;
    // The point at fraction t of the stem drawn above: t = 0.25 gives (-0.2, 0.2375). If the ends
    // of the stem change, these numbers must follow.
    const double bx = -0.35 + 0.6 * t, by = 0.4 - 0.65 * t;
    p.c.line(p.x(bx), p.y(by), p.x(bx + 0.12), p.y(by + 0.06), 0.025 * p.s, p.ink);
    p.c.line(p.x(bx), p.y(by), p.x(bx - 0.06), p.y(by - 0.12), 0.025 * p.s, p.ink);
  }
}

void coins(const Pen& p) {
  for (int i = 0; i < 4; ++i) {
    // The dark ellipse, 0.03 lower, shows below the bright one as the coin's rim. Drawing upwards
    // lets each coin cover part of the one under it.
    p.c.ellipse(p.x(-0.12), p.y(0.3 - i * 0.1), 0.26 * p.s, 0.08 * p.s, shade(p.accent, -0.3));
    p.c.ellipse(p.x(-0.12), p.y(0.27 - i * 0.1), 0.26 * p.s, 0.08 * p.s, p.accent);
  }
  p.c.circle(p.x(0.22), p.y(-0.12), 0.22 * p.s, shade(p.accent, -0.3));
  p.c.circle(p.x(0.22), p.y(-0.14), 0.22 * p.s, p.accent);
  p.c.circle(p.x(0.22), p.y(-0.14), 0.15 * p.s, shade(p.accent, 0.35));
  p.c.rect(p.x(0.2), p.y(-0.24), 0.04 * p.s, 0.2 * p.s, 0.01 * p.s, shade(p.accent, -0.4));
}

void calendar(const Pen& p) {
  p.c.rect(p.x(-0.4), p.y(-0.3), 0.8 * p.s, 0.7 * p.s, 0.06 * p.s, p.light);
  p.c.rect(p.x(-0.4), p.y(-0.3), 0.8 * p.s, 0.18 * p.s, 0.06 * p.s, p.accent);
  // Squares off the lower corners of the header, which the rounded rectangle above leaves open;
  // both end at -0.12.
  p.c.rect(p.x(-0.4), p.y(-0.18), 0.8 * p.s, 0.06 * p.s, 0, p.accent);
  for (int i = 0; i < 2; ++i) p.c.rect(p.x(-0.24 + i * 0.42), p.y(-0.38), 0.06 * p.s, 0.16 * p.s, 0.03 * p.s, p.ink);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      p.c.rect(p.x(-0.32 + col * 0.17), p.y(-0.04 + row * 0.13), 0.11 * p.s, 0.08 * p.s, 0.02 * p.s,
               row == 1 && col == 2 ? p.ink : shade(p.ink, 0.75));
}

void people(const Pen& p) {
  const std::array<Rgba, 2> shirts = {p.accent, p.light};
  for (int i = 0; i < 2; ++i) {
    const double cx = i == 0 ? -0.18 : 0.2;
    // The bodies reach 0.62 below the centre. In the 440-pixel art that is 220 + 0.62 * 400 = 468,
    // so the canvas edge cuts them off flat.
    p.c.ellipse(p.x(cx), p.y(0.38), 0.2 * p.s, 0.24 * p.s, shirts[size_t(i)]);
    p.c.circle(p.x(cx), p.y(-0.02), 0.13 * p.s, rgb(i ? 0xC68B59 : 0x8D5524));
  }
  p.c.circle(p.x(0.02), p.y(-0.32), 0.09 * p.s, p.ink);
  p.c.line(p.x(0.02), p.y(-0.37), p.x(0.02), p.y(-0.27), 0.025 * p.s, p.light);
  p.c.line(p.x(-0.03), p.y(-0.32), p.x(0.07), p.y(-0.32), 0.025 * p.s, p.light);
}

using Motif = void (*)(const Pen&);

// Compares the start of the id with each prefix in turn and takes the first that fits. The hyphen
// belongs to the prefix, so "os-" does not claim an id that merely begins with "os". Other ids get
// the books.
Motif motifOfCourse(const std::string& id) {
  static const std::array<std::pair<const char*, Motif>, 13> byPrefix = {{{"ds-", tree},
                                                                          {"dbms-", database},
                                                                          {"os-", window},
                                                                          {"ml-", chart},
                                                                          {"cloud-", cloud},
                                                                          {"psy-", bulb},
                                                                          {"photo-", camera},
                                                                          {"uhv-", heart},
                                                                          {"env-", leaf},
                                                                          {"math-", tree},
                                                                          {"prob-", chart},
                                                                          {"mgmt-", people},
                                                                          {"fin-", coins}}};
  for (const auto& [prefix, motif] : byPrefix)
    if (id.rfind(prefix, 0) == 0) return motif;
  return books;
}

// FNV-1a over the bytes, followed by the final mixing steps of MurmurHash3; unsigned overflow
// wraps and is part of the method. std::hash may differ between libraries, whereas this gives a
// name the same portrait everywhere. Changing a constant changes the portraits.
std::uint32_t hashOf(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  // Spread every letter over every bit: portraits pick their colours from different bits.
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  return h ^ (h >> 16);
}

std::string courseArt(const Json& course, bool square) {
  const Rgba ground = parseColour(course.value("image_color", ""), rgb(0xF2C14E));
  const int w = square ? 240 : 800, h = square ? 240 : 450;
  Canvas c(w, h, ground);
  // Sizes follow the height, not the width, so that the disc stays round and inside the wide
  // picture: its radius is 0.36 * 450 = 162.
  const double unit = square ? 240 : 450;
  // A lighter disc behind the motif and the books it stands on; nothing touches the edges, so that
  // the course page, which fits the art inside a block of the same colour, shows no seam.
  c.circle(w * 0.5, h * 0.48, unit * 0.36, shade(ground, 0.35));
  const Rgba accent = shade(ground, -0.35);
  motifOfCourse(course.value("id", ""))(Pen{c, w * 0.5, h * 0.42, unit * 0.5, kInk, kCream, accent});
  if (!square) books(Pen{c, w * 0.5, h * 0.83, unit * 0.36, kInk, kCream, shade(ground, -0.2)});
  return c.png();
}

// A lesson's still, 3:1 and opaque, its screen in the middle third so that a card of any width
// that crops it to fill shows the whole screen: the course's motif on a monitor, on a ground that
// each lesson of the course tints its own way.
std::string lessonArt(const Json& course, const std::string& videoId) {
  int unit = 0, video = 0;
  // Skips the course id and reads the rest: "ds-101-u2-v3" in course "ds-101" gives unit 2, video
  // 3. The caller has checked that the name starts with the id and "-u", which keeps the pointer
  // inside the string. A number that cannot be read stays 0.
  std::sscanf(videoId.c_str() + course.value("id", "").size(), "-u%d-v%d", &unit, &video);
  // The remainder picks one of four tints, -0.15, -0.05, 0.05 or 0.15: unit 2, video 3 gives 7 % 4
  // = 3, so 0.15. Neighbouring videos of a unit thus differ.
  const Rgba ground =
      shade(parseColour(course.value("image_color", ""), rgb(0xF2C14E)), double((unit * 2 + video) % 4) * 0.1 - 0.15);
  const Rgba frame = shade(ground, -0.35);
  Canvas c(600, 200, ground);
  // The monitor spans x = 226 to 374, within the middle third (200 to 400). The screen is inset by
  // 7 on each side, and the motif's 80 pixels, from y = 32 to 112, fit inside it.
  c.rect(226, 18, 148, 116, 12, frame);
  c.rect(233, 25, 134, 102, 7, shade(ground, 0.45));
  c.rect(290, 134, 20, 24, 3, frame);
  c.rect(262, 156, 76, 9, 4.5, frame);
  motifOfCourse(course.value("id", ""))(Pen{c, 300, 72, 80, kInk, kCream, shade(ground, -0.3)});
  return c.png();
}

std::string portrait(const std::string& name) {
  static const std::array<unsigned, 6> grounds = {0x7FB7BE, 0xB8A1D9, 0xF4A6B7, 0x8CC084, 0x90B8F8, 0xF6D186};
  static const std::array<unsigned, 4> skins = {0x8D5524, 0xC68B59, 0xE0AC69, 0x6B4226};
  static const std::array<unsigned, 4> shirts = {0x1F2C73, 0xE98A6B, 0x2E4057, 0x0B7A75};
  const std::uint32_t h = hashOf(name);
  // The ground uses the whole hash, and the other features use it shifted by 8 to 24 bits, so that
  // they vary separately. Altering a shift or the length of a list gives existing names new faces.
  Canvas c(256, 256, rgb(grounds[h % grounds.size()]));
  const Rgba skin = rgb(skins[(h >> 8) % skins.size()]);
  const Rgba hair = shade(rgb(0x2B1B12), ((h >> 12) % 3) * 0.1);
  c.ellipse(128, 262, 96, 78, rgb(shirts[(h >> 16) % shirts.size()]));
  c.rect(110, 150, 36, 40, 10, shade(skin, -0.1));
  // The hair is a full disc behind the head; the face painted next leaves only its rim showing.
  c.circle(128, 112, 52, hair);
  c.ellipse(128, 124, 44, 50, skin);
  // Hair over the forehead, long or short by the name.
  c.ellipse(128, 84, 48, 24, hair);
  if ((h >> 20) % 2) {
    c.rect(76, 92, 18, 80, 9, hair);
    c.rect(162, 92, 18, 80, 9, hair);
  }
  c.circle(111, 126, 4.5, kInk);
  c.circle(145, 126, 4.5, kInk);
  if ((h >> 24) % 3 == 0) {
    for (double eye : {111.0, 145.0}) {
      // The lens covers the eye drawn above, so the eye is painted again last.
      c.circle(eye, 126, 15, kInk);
      c.circle(eye, 126, 11.5, shade(skin, 0.25));
      c.circle(eye, 126, 4.5, kInk);
    }
    c.line(124, 124, 132, 124, 3.5, kInk);
  }
  c.line(116, 150, 140, 150, 4, shade(skin, -0.4));
  return c.png();
}

std::optional<std::string> art(const std::string& name) {
  static const std::array<std::pair<const char*, std::pair<Motif, unsigned>>, 7> byName = {{
      {"sessional", {books, 0xF2C14E}},
      {"plan", {calendar, 0xE98A6B}},
      {"invite", {people, 0xB8A1D9}},
      {"data-structures", {tree, 0xF2C14E}},
      {"mudras", {coins, 0xF2C14E}},
      {"exam", {calendar, 0x7FB7BE}},
      {"notes", {books, 0x7FB7BE}},
  }};
  for (const auto& [artName, motif] : byName)
    if (name == artName) {
      // The ground is fully clear, unlike that of the other pictures, so the art can lie on any
      // background. The motif's 400 pixels leave a margin of 20 on each side.
      Canvas c(440, 440, Rgba{1, 1, 1, 0});
      motif.first(Pen{c, 220, 220, 400, kInk, kCream, shade(rgb(motif.second), -0.15)});
      return c.png();
    }
  return std::nullopt;
}

}  // namespace

// Returns nothing for an unknown kind, or for a name that neither the catalogue nor the art table
// holds. A person is the exception: any name gets a portrait.
std::optional<std::string> drawDemoPicture(const std::string& kind, const std::string& name, const Json& catalogue) {
  if (kind == "person") return portrait(name);
  if (kind == "art") return art(name);
  if (kind == "lesson") {
    // The "-u" in the comparison keeps a course from claiming the lessons of another whose id
    // merely begins the same: "ds-1-u" does not fit "ds-10-u1-v1".
    for (const auto& course : catalogue.value("courses", Json::array()))
      if (name.rfind(course.value("id", "") + "-u", 0) == 0) return lessonArt(course, name);
    return std::nullopt;
  }
  if (kind != "course" && kind != "thumb") return std::nullopt;
  // Both kinds share this lookup by exact id and differ only in shape: "thumb" is the 240-pixel
  // square, "course" the 800 by 450 picture.
  for (const auto& course : catalogue.value("courses", Json::array()))
    if (course.value("id", "") == name) return courseArt(course, kind == "thumb");
  return std::nullopt;
}

}  // namespace velmora::devserver
