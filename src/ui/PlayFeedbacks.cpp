/*
 * Answers game events with short-lived feedbacks taken from the feedback system: a text at the
 * star's place, or a face at a fixed place on the screen. Each is created, given its content and
 * position, and only then told to appear. A missing system or template means no feedback, and play
 * is not affected.
 */
#include "ui/PlayFeedbacks.h"

#include "flow/GameFailedEvent.h"
#include "flow/GameWonEvent.h"
#include "framework/Orca.h"
#include "platform/camera/Screen.h"
#include "platform/objects/GameObject.h"
#include "rewards/CurrencyParticleFlow.h"
#include "rewards/StarCollectEvent.h"
#include "ui/EmojiFeedback.h"
#include "ui/FeedbackSystem.h"
#include "ui/IFeedbackExtentions.h"
#include "ui/TextFeedback.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

namespace {
// Places the face by the current screen size: on a 1080 × 1920 screen it appears at x 540, y
// 1574.4.
void ShowFace(UI::EmojiType face) {
    auto* feedbacks = Systems::Orca::GetSystem<UI::FeedbackSystem>();
    UI::EmojiFeedback* feedback = feedbacks != nullptr ? feedbacks->Create<UI::EmojiFeedback>() : nullptr;
    if (feedback == nullptr) return;
    // Overlay canvases have screen pixels as world space.
    const Vector3 above{static_cast<float>(Screen::Width()) * 0.5f,
                        static_cast<float>(Screen::Height()) * PlayFeedbacks::FACE_HEIGHT, 0.0f};
    UI::IFeedbackExtentions::SetAppearPosition(feedback, above)->SetEmojiType(face)->Appear(std::nullopt, std::nullopt);
}
}  // namespace

void PlayFeedbacks::OnEnabled() {
    subscriptions.Add(this, &PlayFeedbacks::OnStarCollect);
    subscriptions.Add(this, &PlayFeedbacks::OnGameWon);
    subscriptions.Add(this, &PlayFeedbacks::OnGameFailed);
}

void PlayFeedbacks::OnDisabled() { subscriptions.Clear(); }

void PlayFeedbacks::OnStarCollect(const StarCollectEvent& e) {
    const Star* star = e.GetStar();
    auto* feedbacks = Systems::Orca::GetSystem<UI::FeedbackSystem>();
    // The canvas is needed as well as the system, because the star's position is converted
    // relative to the canvas's object below.
    if (star == nullptr || feedbacks == nullptr || feedbacks->Canvas() == nullptr) return;
    UI::TextFeedback* feedback = feedbacks->Create<UI::TextFeedback>();
    if (feedback == nullptr) return;
    feedback->SetText(STAR_TEXT);
    feedback->SetColor(STAR_TEXT_COLOR);
    // The star lies in the main camera's world and the text on a canvas, so its position has to be
    // converted before it can be used here.
    feedback->SetAppearPosition(Currencies::CurrencyParticleFlow::FromMainWorldPointToUIWorldPoint(
        star->SpritePosition(), feedbacks->Canvas()->GetGameObject()));
    feedback->Appear(std::nullopt, std::nullopt);
}

void PlayFeedbacks::OnGameWon(const Systems::GameWonEvent& /*e*/) { ShowFace(UI::EmojiType::HeartEyes); }

void PlayFeedbacks::OnGameFailed(const Systems::GameFailedEvent& /*e*/) { ShowFace(UI::EmojiType::Sad); }

}  // namespace OrcaWorks::TrailKnot::UIs
