// Where a part of a frame's picture lies in its texture.
//
// Pictures are addressed the way image files are: origin at the top-left, y down, in the
// picture's own upright size. A frame stored rotated in its atlas is turned 90 degrees
// clockwise there, so a part of the picture lands at a turned place; the result keeps the
// frame's convention (the size is the upright size, covering its height across).
#pragma once

#include "engine/Types.h"

namespace engine {

inline Rect frameRegionInTexture(const Rect& frameRect, bool rotated, const Rect& part) {
    if (!rotated)
        return {frameRect.origin.x + part.origin.x, frameRect.origin.y + part.origin.y, part.size.width,
                part.size.height};
    // Turned clockwise: the picture's x runs down the atlas, its y runs leftwards from the
    // right edge of the stored region (which is frameRect.height wide).
    const float storedWidth = frameRect.size.height;
    return {frameRect.origin.x + storedWidth - (part.origin.y + part.size.height),
            frameRect.origin.y + part.origin.x, part.size.width, part.size.height};
}

}  // namespace engine
