#include "framework/platform_services.h"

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
    slot() = services ? std::move(services) : std::make_unique<VoskarSDK_PlatformServices>();
}
