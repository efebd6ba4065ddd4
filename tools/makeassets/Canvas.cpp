// Shapes by signed distance (one pixel of soft edge), polygons by supersampling, PNG by libpng.
#include "Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

// Positive amounts move towards white, negative ones towards black, and alpha is kept: a channel
// of 100 becomes 178 at 0.5 and 50 at -0.5. Past 1 or -1 the result stays at the end colour.
Rgba Rgba::shaded(float amount) const {
    const float target = amount > 0 ? 255.0f : 0.0f;
    const float t = std::min(1.0f, std::fabs(amount));
    auto mix = [&](uint8_t c) { return static_cast<uint8_t>(std::lround(c + (target - c) * t)); };
    return {mix(r), mix(g), mix(b), a};
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

// Lays a colour over a pixel, with alpha scaled by coverage. Points outside the canvas are
// ignored, which lets shapes and pastes hang over its edges.
void Canvas::blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0) return;
    Rgba& pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
    const float source = colour.a / 255.0f * std::min(coverage, 1.0f);
    const float below = pixel.a / 255.0f;
    const float out = source + below * (1 - source);
    // Both layers are clear here, and the division below would be by zero.
    if (out <= 0) return;
    // Dividing by the resulting alpha keeps colours unpremultiplied: 200 at half coverage over a
    // clear pixel stays 200 with alpha 128, so soft edges don't darken.
    auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * source + d * below * (1 - source)) / out));
    };
    pixel = {channel(colour.r, pixel.r), channel(colour.g, pixel.g), channel(colour.b, pixel.b),
             static_cast<uint8_t>(std::lround(out * 255))};
}

// Overwrites pixels, alpha included, instead of blending, so it erases anything drawn before. A
// canvas one row high gets the top colour.
void Canvas::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < m_height; ++y) {
        const float t = m_height > 1 ? float(y) / float(m_height - 1) : 0;
        auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
        const Rgba colour{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                          mix(top.a, bottom.a)};
        for (int x = 0; x < m_width; ++x) m_pixels[static_cast<size_t>(y) * m_width + x] = colour;
    }
}

// Expects a distance in pixels, negative inside the shape. Coverage is full at -0.5, half on the
// edge and none at 0.5; the box is widened by a pixel so this soft edge isn't cut off.
template <typename Distance>
void Canvas::fillByDistance(float minX, float minY, float maxX, float maxY, Rgba colour, Distance distance) {
    const int x0 = std::max(0, int(std::floor(minX)) - 1),
              x1 = std::min(m_width - 1, int(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, int(std::floor(minY)) - 1),
              y1 = std::min(m_height - 1, int(std::ceil(maxY)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            blend(x, y, colour, std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba colour) {
    if (rx <= 0 || ry <= 0) return;
    // The distance is exact for circles and approximate otherwise. With radii 40 and 10, a point 2
    // pixels past the long end measures 0.5, so the edge is softer there.
    const float scale = std::min(rx, ry);
    fillByDistance(cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1) * scale;
    });
}

void Canvas::roundedRect(float x, float y, float w, float h, float radius, Rgba colour) {
    // A radius beyond half the shorter side would turn the inner box negative; a 20x10 box asked
    // for 50 gets 5 and round ends.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    fillByDistance(x, y, x + w, y + h, colour, [&](float px, float py) {
        // Measures from a box shrunk by the radius, then takes the radius off again, which rounds
        // the corners and leaves the sides straight.
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void Canvas::polygon(const std::vector<Point>& points, Rgba colour) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        // j trails i and starts at the last point, which closes the outline.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // Flips at each edge crossed to the right of the point, so areas an outline covers
            // twice become holes. Level edges fail the first test, so the division is never by
            // zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    const int x0 = std::max(0, int(minX)), x1 = std::min(m_width - 1, int(maxX) + 1);
    const int y0 = std::max(0, int(minY)), y1 = std::min(m_height - 1, int(maxY) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Sixteen samples in a 4x4 grid give the coverage: 8 hits blend at half strength.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
            blend(x, y, colour, hits / 16.0f);
        }
}

void Canvas::line(Point from, Point to, float width, Rgba colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length2 = dx * dx + dy * dy;
    fillByDistance(std::min(from.x, to.x) - width, std::min(from.y, to.y) - width,
                   std::max(from.x, to.x) + width, std::max(from.y, to.y) + width, colour,
                   [&](float x, float y) {
                       // The nearest spot on the segment, held between its ends, which makes the
                       // ends round. When both points are the same, t is 0 and a dot as wide as
                       // the line is drawn.
                       float t = length2 > 0 ? ((x - from.x) * dx + (y - from.y) * dy) / length2 : 0;
                       t = std::clamp(t, 0.0f, 1.0f);
                       const float ex = x - (from.x + dx * t), ey = y - (from.y + dy * t);
                       return std::sqrt(ex * ex + ey * ey) - width / 2;
                   });
}

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int spikes) {
    std::vector<Point> points;
    for (int i = 0; i < spikes * 2; ++i) {
        // Starts a quarter turn back, so the first spike points up, as y grows downwards. Five
        // spikes give ten points 36 degrees apart, outer and inner by turns.
        const float angle = float(M_PI) * i / spikes - float(M_PI) / 2;
        const float radius = i % 2 ? inner : outer;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

void Canvas::star(float cx, float cy, float outer, float inner, int spikes, Rgba colour) {
    polygon(starPoints(cx, cy, outer, inner, spikes), colour);
}

void Canvas::paste(const Canvas& other, int x, int y) {
    for (int row = 0; row < other.m_height; ++row)
        for (int column = 0; column < other.m_width; ++column) {
            const Rgba pixel = other.at(column, row);
            // The pixel's alpha goes in as coverage with the colour made opaque, so it counts
            // once.
            blend(x + column, y + row, pixel.withAlpha(255), pixel.a / 255.0f);
        }
}

bool Canvas::writePng(const std::string& path, std::string& error) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any png call below
    // also lands here, where both structs are freed and the file closed.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "libpng failed on " + path;
        return false;
    }
    png_init_io(png, file);
    // Speed over size: the build writes a few hundred pictures every time the art changes.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, m_width, m_height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows go to libpng straight from memory, so Rgba must stay four bytes in the order r, g, b, a
    // with no padding.
    for (int y = 0; y < m_height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&m_pixels[static_cast<size_t>(y) * m_width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

}  // namespace art
