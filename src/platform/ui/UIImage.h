// A user-interface image: a sprite tinted by the colour, optionally filled part-way.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Graphic.h"

namespace OrcaWorks::Platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Takes pointer hits by default. A filled image draws only `fillAmount` of itself, from the left, the bottom or
// clockwise from the top; pointer hits still cover its whole rectangle.
class UIImage : public Graphic {
public:
    UIImage() : Graphic(true) {}

    // The sprite's name in the front end's atlas; empty draws a plain rectangle in the colour.
    const std::string& GetSprite() const { return sprite; }
    void SetSprite(std::string value) { DrawnChanges::AssignOnScreens(sprite, std::move(value)); }
    ImageType GetImageType() const { return type; }
    void SetImageType(ImageType value) { DrawnChanges::AssignOnScreens(type, value); }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { DrawnChanges::AssignOnScreens(fillMethod, value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { DrawnChanges::AssignOnScreens(fillAmount, Mathf::Clamp01(value)); }
    // Draws the sprite at its own aspect ratio, fitted inside the rectangle.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { DrawnChanges::AssignOnScreens(preserveAspect, value); }

private:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

}  // namespace OrcaWorks::Platform
