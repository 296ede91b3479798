/*
 * Stores the start-up values before creating what depends on them: the product settings, the
 * review service and the rate-us level are set before the two review components exist to use them.
 */
#include "publishing/GamePublishing.h"

#include <memory>

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/services/PublisherServices.h"
#include "platform/services/WebStoreReview.h"
#include "publishing/FrameworkSystem.h"
#include "publishing/RateUsHandler.h"
#include "publishing/RateUsRequester.h"
#include "publishing/RemoteConfigurationSystem.h"

namespace OrcaWorks::Systems {

void GamePublishing::Start(const ProductSettings& product, const RemoteConfigurationValues& remote) {
    ProductSettings::SetShipped(product);
    Platform::PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(product.storeReviewUrl));
    if (auto* system = Orca::GetSystem<RemoteConfigurationSystem>()) system->RateUsLevel = remote.RateUsLevel;
    // Called for its effect alone; the returned system is not needed here.
    Orca::GetSystem<FrameworkSystem>();
    Platform::GameObject* object = Platform::GameObject::Create("Publishing");
    // Keeps both components listening across scene changes.
    object->DontDestroyOnLoad();
    object->AddComponent<RateUsHandler>();
    object->AddComponent<RateUsRequester>();
}

}  // namespace OrcaWorks::Systems
