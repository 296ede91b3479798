/*
 * Wires up publishing in one pass at start-up. Settings and remote values are read first, because
 * the review service needs its address and the review components act on RateUsLevel later.
 */
#include "publishing/GamePublishing.h"

#include <memory>

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/services/PublisherServices.h"
#include "platform/services/WebStoreReview.h"
#include "platform/storage/FileSystem.h"
#include "publishing/FrameworkSystem.h"
#include "publishing/ProductSettings.h"
#include "publishing/RateUsHandler.h"
#include "publishing/RateUsRequester.h"
#include "publishing/RemoteConfigurationSource.h"
#include "publishing/RemoteConfigurationSystem.h"

namespace OrcaWorks::Systems {

void GamePublishing::Start(const std::string& contentDirectory) {
    // Load catches file and parse errors itself, so start-up goes on with empty addresses.
    const ProductSettings product =
        ProductSettings::Load(Platform::FileSystem::Join(contentDirectory, ProductSettings::FILE_NAME));
    Platform::PublisherServices::SetStoreReview(std::make_unique<Platform::WebStoreReview>(product.storeReviewUrl));
    if (auto* remote = Orca::GetSystem<RemoteConfigurationSystem>())
        RemoteConfigurationSource::Apply(contentDirectory, *remote);
    // Called for its effect of bringing the system up; the result is not needed.
    Orca::GetSystem<FrameworkSystem>();
    Platform::GameObject* object = Platform::GameObject::Create("Publishing");
    // Keeps the object across scene loads, so that its two components go on listening for wins and
    // review requests.
    object->DontDestroyOnLoad();
    object->AddComponent<RateUsHandler>();
    object->AddComponent<RateUsRequester>();
}

}  // namespace OrcaWorks::Systems
