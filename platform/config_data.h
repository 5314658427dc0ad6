#pragma once
// The SDK's static configuration: the app key sent as the "umid" header, the publisher that chooses the
// privacy documents' folder, the device id copy, the age rating and the game versions.
#include <string>

#include "platform/sdk_settings.h"

class VoskarSDK_ConfigData {
  public:
    static inline bool fitHeight = true;
    // The app key: a setting (`umid=`), the app's own key by default.
    static const std::string& getOnlineDataId() { return VoskarSDK_Settings::appKey; }
    static inline std::string companyName = "peMdo";
    static inline std::string openid_uuid;
    // Age rating switch from the native side or the login reply: 1 (8+), 2 (12+), 3 or 0 (16+); 100 and -1
    // hide the rating.
    static inline int voskar_AgeAppropriate = -1;
    static inline int voskar_iosGameVersion = 1;
    static inline int voskar_wxGameVersion = 1;
    static inline std::string wxBannerId = "adunit-4f1c9e2a7b3d6058";
    static inline std::string wxVideoId = "adunit-9a2e61d4c8f07b35";
    static inline std::string wxSpotId = "adunit-2d7b0c5e9f1a4863";

    // Start values again, for tests.
    static void reset() {
        companyName = "peMdo";
        openid_uuid.clear();
        voskar_AgeAppropriate = -1;
        voskar_iosGameVersion = 1;
    }
};
