/*
 * Resets text, spacing and colour to their defaults, and writes text and colour to the label just
 * before it appears; later changes wait for the next appearance.
 */
#include "ui/TextFeedback.h"

namespace OrcaWorks::UI {

void TextFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    text = "Feedback";
    characterSpacing = 0.0f;
    color = Platform::Color::Black();
}

void TextFeedback::OnPreAppear() {
    BaseFeedback::OnPreAppear();
    if (Platform::Text* label = textMesh.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

}  // namespace OrcaWorks::UI
