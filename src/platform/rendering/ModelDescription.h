// How a named model of a Custom shape is drawn: the game describes its models, the painters draw descriptions.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/rendering/PrimitiveShape.h"

namespace OrcaWorks::Platform {

// The point a decoration is placed from.
enum class ModelAnchor {
    Centre,    // the centre of the outline's screen box
    Top,       // the middle of that box's top edge
    Previous,  // the centre of the decoration before it (a pupil in its eye)
};

enum class ModelDecorationKind {
    Ellipse,      // a filled ellipse of `radii` in `color`
    ColorSymbol,  // the colour type's symbol of the innermost painted material, `radii.x` across its widest half
};

// A contour painted over the model's outline. Places and sizes are in units of the smaller side of the outline's
// box on the screen (a colour symbol: of the innermost painted part's box), so a decoration keeps to its model
// whatever the view.
struct ModelDecoration {
    ModelDecorationKind kind = ModelDecorationKind::Ellipse;
    ModelAnchor anchor = ModelAnchor::Centre;
    Vector2 offset;  // from the anchor, y up
    Vector2 radii;
    int segments = 16;  // points round an ellipse
    Color color = Color::White();
};

struct ModelDescription {
    std::string name;
    // The primitive whose outline the model follows, painted with the renderer's materials.
    PrimitiveShape outline = PrimitiveShape::Cube;
    // When not empty, a flat contour in the model's local xy plane (the outline's unit square) painted with the
    // first material in place of the outline.
    std::vector<Vector2> flatContour{};
    // Painted over the outline in order, the first at the back.
    std::vector<ModelDecoration> decorations{};
};

// The models the running engine knows, by name (none after a reset). Content registers them at start; a Custom
// shape whose model is not described is drawn as its box. Registering a name again replaces the description.
class ModelLibrary {
public:
    static void Register(ModelDescription model);
    // Null when no model has that name.
    static const ModelDescription* Find(const std::string& name);
};

}  // namespace OrcaWorks::Platform
