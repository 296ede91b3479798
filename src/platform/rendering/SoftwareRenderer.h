// Draws a frame without a window: the loaded scenes through a camera, then the overlay canvases' texts, into an
// image. The scene walk yields flat convex polygons, so a windowed front end can draw the same frame itself.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Image.h"

namespace OrcaWorks::Platform {

class Camera;

// What is drawn and how:
// - every active, enabled mesh renderer as the filled outline of its shape, projected through the camera with its
//   object's world placement; a Custom shape stands in as its unit cube. The first material paints the shape and
//   each further one an inset part of it, every part with a thin darker rim so that touching parts of one colour
//   stay apart; an outlined material first paints a band of its outline width in its outline colour round its
//   part. Empty material slots and fully transparent colours paint nothing. A shape with a point outside the
//   camera's near and far planes is left out whole.
// - every active, enabled 3D text label facing the screen, centred on its object, one line FontSize world units
//   high, in the same order as the shapes;
// - the texts of the overlay canvases at their rectangles, FontSize canvas units high, as the canvases draw.
// Shapes and labels go back to front: higher sorting order over lower, then the farther first, then scene order.
// Texts use a built-in blocky font (digits, A to Z with lower case shown as upper case, ':', '-', '.');
// other characters leave a gap. The same scene always gives the same bytes.
class SoftwareRenderer {
public:
    // A filled convex polygon in screen pixels (origin bottom-left, y up).
    struct Polygon {
        std::vector<Vector2> points;
        Color color;
    };

    // What `camera` sees of the loaded scenes, in draw order.
    static std::vector<Polygon> SceneGeometry(const Camera& camera);
    // The texts of the active root overlay canvases, in draw order.
    static std::vector<Polygon> OverlayGeometry();

    // A Screen::Width() x Screen::Height() image: black, the camera's background over its pixel rect, the scene
    // geometry clipped to that rect, then the overlays over the whole screen.
    static Image Render(const Camera& camera);

    // Blends the polygon's colour over every pixel of `image` whose centre lies inside both the polygon and
    // `clip` (screen pixels). The image's rows run from the top, so screen y is flipped.
    static void Fill(Image& image, const Polygon& polygon, Rect clip);
};

}  // namespace OrcaWorks::Platform
