/*
 * Asks for a store review on Android and opens the configured store page on other platforms, or
 * does nothing there while that page is empty.
 */
#include "menu/windows/app_rating.h"

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "foundation/platform/platform_helpers.h"

namespace menu {

REGISTER_TYPE(StoreSettings);

StoreSettings& StoreSettings::Current()
{
    return *Assets::Load<StoreSettings>("settings/store");
}

const std::string& StoreSettings::Page() const
{
    return Device::Platform == PlatformKind::Android ? AndroidPage : OtherPage;
}

void AppRating::ShowRate()
{
    // The review request does not depend on AndroidPage being filled in.
    if (Device::Platform == PlatformKind::Android)
        foundation::DefaultStoreReviewInvoker().RequestStoreReview();
    else if (HasStore())
        Host::Current().OpenLink(StoreSettings::Current().Page());
}

} // namespace menu
