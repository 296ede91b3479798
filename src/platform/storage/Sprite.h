// A region of an image to draw, with the point it is placed and turned by.
#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Image.h"

namespace OrcaWorks::Platform {

struct Sprite {
    std::shared_ptr<const Image> texture;
    Rect rect;      // in pixels of the texture
    Vector2 pivot;  // in pixels from the rectangle's lower-left corner
};

}  // namespace OrcaWorks::Platform
