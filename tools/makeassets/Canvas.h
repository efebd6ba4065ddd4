// A picture being drawn: RGBA pixels (not premultiplied), y down from the top-left, with the few
// anti-aliased shapes the asset art is made of, and PNG output through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    // Towards white (amount > 0) or black (amount < 0), amount in [-1, 1].
    Rgba shaded(float amount) const;
};

struct Point {
    float x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const std::vector<Rgba>& pixels() const { return m_pixels; }

    // Lays `colour` over the pixel with the given coverage (0 to 1).
    void blend(int x, int y, Rgba colour, float coverage);
    // The whole canvas from `top` to `bottom`.
    void verticalGradient(Rgba top, Rgba bottom);
    void ellipse(float cx, float cy, float rx, float ry, Rgba colour);
    void roundedRect(float x, float y, float w, float h, float radius, Rgba colour);
    // A closed polygon, even-odd filled, sampled 4 x 4 per pixel.
    void polygon(const std::vector<Point>& points, Rgba colour);
    void line(Point from, Point to, float width, Rgba colour);
    // A star of `spikes` points between the two radii, its first point straight up.
    void star(float cx, float cy, float outer, float inner, int spikes, Rgba colour);
    // Copies another canvas in at (x, y), blending it over what is there.
    void paste(const Canvas& other, int x, int y);

    // False, with the reason in `error`, when the file cannot be written.
    bool writePng(const std::string& path, std::string& error) const;

private:
    // Coverage of a shape given by its signed distance (negative inside) in pixels.
    template <typename Distance>
    void fillByDistance(float minX, float minY, float maxX, float maxY, Rgba colour, Distance distance);

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int spikes);

}  // namespace art
