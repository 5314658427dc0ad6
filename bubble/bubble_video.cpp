/*
 * Asks the SDK for a rewarded video and gives it one callback per outcome, both bound to the
 * calling component; with the test switch on it returns before the SDK is touched, so no event is
 * reported.
 */
#include "bubble/bubble_video.h"

#include "bubble/bubble_i18n.h"
#include "engine/core/owned_call.h"
#include "framework/common_simple_tool.h"
#include "framework/global_value.h"
#include "platform/sdk_manager.h"

void bubble_video::show(eng::Component& owner, const std::string& place, std::function<void()> reward,
                        std::function<void()> failed) {
    if (VoskarSDK_GlobalValue::isTestVideo) {
        if (reward) reward();
        return;
    }
    auto& sdk = VoskarSDKManager::GetInstance();
    sdk.CustomEventDot("VideoStart_" + place);
    sdk.showRewardVideo(
        eng::bindTo(owner,
                    [place, reward] {
                        VoskarSDKManager::GetInstance().CustomEventDot("VideoFinished_" + place);
                        if (reward) reward();
                    }),
        eng::bindTo(owner, [failed] {
            // An empty std::function throws when called, and `failed` is empty by default.
            if (failed) failed();
            VoskarSDK_CommonSimpleTool::ShowToast(bubble_text::get("videoFaild"));
        }));
}
