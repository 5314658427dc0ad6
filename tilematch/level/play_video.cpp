/*
 * Decides whether a reward is granted at once, refused with a toast or earned through the
 * platform's video service, using the platform switch and texts of play_links.
 */
#include "tilematch/level/play_video.h"

#include "framework/common_simple_tool.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "tilematch/level/play_links.h"

void zapi_play::rewardedVideo(eng::Component& owner, const std::string& place, std::function<void()> reward,
                              std::function<void()> failed) {
    if (!androidOutApk() || VoskarSDK_GlobalValue::isTestVideo) {
        if (reward) reward();
        return;
    }
    // This early return runs neither callback, so a button's count-down does not start when videos
    // are switched off.
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        toast("noVideo");
        return;
    }
    auto& services = VoskarSDK_PlatformServices::get();
    services.customEventDot("VideoStart_" + place);
    services.showRewardVideo(
        owner,
        [place, reward] {
            VoskarSDK_PlatformServices::get().customEventDot("VideoFinished_" + place);
            if (reward) reward();
        },
        [failed] {
            if (failed) failed();
            VoskarSDK_CommonSimpleTool::ShowToast(text("failVdeo"));
        });
}
