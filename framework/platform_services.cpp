/*
 * Holds the one service object in a function-local static built on first use, so get and install
 * also work during static initialisation.
 */
#include "framework/platform_services.h"

#include "engine/core/owned_call.h"

namespace {
std::unique_ptr<VoskarSDK_PlatformServices>& slot() {
    static std::unique_ptr<VoskarSDK_PlatformServices> services =
        std::make_unique<VoskarSDK_PlatformServices>();
    return services;
}
}  // namespace

VoskarSDK_PlatformServices& VoskarSDK_PlatformServices::get() {
    return *slot();
}

void VoskarSDK_PlatformServices::install(std::unique_ptr<VoskarSDK_PlatformServices> services) {
    // The previous object is destroyed here, so a reference from an earlier get() must not be kept
    // across an install.
    slot() = services ? std::move(services) : std::make_unique<VoskarSDK_PlatformServices>();
}

void VoskarSDK_PlatformServices::showRewardVideo(const eng::Component& owner, Action success, Action fail) {
    showRewardVideo(eng::bindTo(owner, std::move(success)), eng::bindTo(owner, std::move(fail)));
}
