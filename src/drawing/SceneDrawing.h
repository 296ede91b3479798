// The scene's objects as draw commands seen through a camera: mesh renderers, 3D text labels, particle bursts.
#pragma once

#include <vector>

#include "drawing/SceneItem.h"

namespace OrcaWorks::Platform {
class MeshRenderer;
class ParticleEffect;
class TextLabel3D;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::Drawing {

class ScreenProjection;

// What is drawn and how:
// - a mesh renderer as the anti-aliased outline of its shape, projected with its object's world placement; a
//   Custom shape stands in as its unit cube. The first material paints the shape and each further one an inset
//   part of it, every part with a thin darker rim so that touching parts of one colour stay apart; an outlined
//   material first paints a band of its outline width in its outline colour round its part. Empty material
//   slots and fully transparent colours paint nothing. A shape with a point outside the camera's near and far
//   planes is left out whole.
// - a 3D text label centred on its object, one line FontSize world units high;
// - a playing particle effect as a ring of sparks flying out from its object and fading over its duration.
// Everything is clipped to `clip`.
void DrawMesh(std::vector<SceneItem>& items, const ScreenProjection& projection, const Platform::MeshRenderer& mesh,
              Rect clip);
void DrawLabel(std::vector<SceneItem>& items, const ScreenProjection& projection, const Platform::TextLabel3D& label,
               Rect clip);
void DrawParticles(std::vector<SceneItem>& items, const ScreenProjection& projection,
                   const Platform::ParticleEffect& effect, Rect clip);

}  // namespace OrcaWorks::Drawing
