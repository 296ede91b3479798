#include "content/GameModels.h"

#include <utility>
#include <vector>

#include "platform/math/StarPolygon.h"
#include "platform/rendering/ModelDescription.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

using Platform::ModelAnchor;
using Platform::ModelDecoration;
using Platform::ModelDecorationKind;
using Platform::ModelDescription;
using Platform::PrimitiveShape;

constexpr Platform::Color PUPIL{0.1f, 0.1f, 0.15f, 1.0f};
// Dark and faint, pressed into the shell, so that the light count over it reads.
constexpr Platform::Color BOMB_SYMBOL{0.0f, 0.0f, 0.0f, 0.4f};

// The colour's symbol a little below the middle, then two eyes with pupils looking a little down in the upper
// part of the outline.
std::vector<ModelDecoration> Face() {
    std::vector<ModelDecoration> face{
        {ModelDecorationKind::ColorSymbol, ModelAnchor::Centre, {0.0f, -0.12f}, {0.2f, 0.2f}},
    };
    for (const float side : {-1.0f, 1.0f}) {
        face.push_back({ModelDecorationKind::Ellipse, ModelAnchor::Top, {side * 0.17f, -0.3f}, {0.11f, 0.13f}, 20});
        face.push_back(
            {ModelDecorationKind::Ellipse, ModelAnchor::Previous, {0.0f, -0.03f}, {0.055f, 0.065f}, 16, PUPIL});
    }
    return face;
}

ModelDescription Model(const char* name, PrimitiveShape outline, std::vector<ModelDecoration> decorations) {
    ModelDescription model;
    model.name = name;
    model.outline = outline;
    model.decorations = std::move(decorations);
    return model;
}

}  // namespace

void GameModels::Register() {
    Platform::ModelLibrary::Register(Model(CHARACTER, PrimitiveShape::Capsule, Face()));
    Platform::ModelLibrary::Register(Model(SNAKE_HEAD, PrimitiveShape::Sphere, Face()));
    Platform::ModelLibrary::Register(Model(
        BOMB, PrimitiveShape::Sphere,
        {{ModelDecorationKind::ColorSymbol, ModelAnchor::Centre, {0.0f, 0.0f}, {0.44f, 0.44f}, 16, BOMB_SYMBOL}}));
    ModelDescription star = Model(STAR, PrimitiveShape::Quad, {});
    star.flatContour = Platform::StarPolygon({0.0f, 0.0f}, 0.5f, 0.22f, 5, 0.0f);
    Platform::ModelLibrary::Register(std::move(star));
    ModelDescription arrow = Model(ARROW, PrimitiveShape::Quad, {});
    arrow.flatContour = {{0.0f, 0.5f}, {-0.5f, -0.4f}, {0.0f, -0.15f}, {0.5f, -0.4f}};
    Platform::ModelLibrary::Register(std::move(arrow));
}

}  // namespace OrcaWorks::TrailKnot::Content
