// Immediate drawing of points and lines from inside a custom command's function.
//
// The drawing state (colour, line width, point size) is kept between calls, as a graphics
// context keeps it, until it is set again. Points and lines are in the space of the custom
// command being run; drawn outside one, they have nowhere to go and are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Types.h"

namespace engine::DrawPrimitives {

void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void setDrawColor4F(float r, float g, float b, float a);
Color4B getDrawColor();

// In points; values below zero count as zero.
void setLineWidth(float width);
float getLineWidth();
void setPointSize(float size);
float getPointSize();

void drawPoint(const Vec2& point);
void drawPoints(const Vec2* points, unsigned int count);
void drawLine(const Vec2& from, const Vec2& to);

// Used by the renderer around a custom command's function: primitives drawn meanwhile are
// appended to `target` (null: dropped). Returns the target it replaces, to be put back.
std::vector<DrawPrimitive>* setRecordingTarget(std::vector<DrawPrimitive>* target);

}  // namespace engine::DrawPrimitives
