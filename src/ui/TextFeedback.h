// A feedback that shows a short text.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "ui/BaseFeedback.h"

namespace OrcaWorks::UI {

class TextFeedback : public BaseFeedback {
public:
    TextFeedback(Platform::Ref<Platform::RectTransform> content, Platform::Ref<Platform::Text> textMesh)
        : BaseFeedback(std::move(content)), textMesh(std::move(textMesh)) {}

    const std::string& Text() const { return text; }
    TextFeedback* SetText(std::string value) {
        text = std::move(value);
        return this;
    }
    // Carried for labels that space their letters; the label here has no letter spacing to animate.
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value) { characterSpacing = value; }
    Platform::Color GetColor() const { return color; }
    void SetColor(Platform::Color value) { color = value; }

protected:
    void SetDefaults() override;
    void OnPreAppear() override;

private:
    Platform::Ref<Platform::Text> textMesh;
    std::string text = "Feedback";
    float characterSpacing = 0.0f;
    Platform::Color color = Platform::Color::Black();
};

}  // namespace OrcaWorks::UI
