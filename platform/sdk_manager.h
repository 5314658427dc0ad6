#pragma once
// The games' one entry to advertising, analytics and the compliance screens. Requests go to the platform
// object (VoskarSDKBase until SDKInit makes the Android one); level and event records go to the API server
// from there. The manager also puts the publication-number overlay, the age-rating badge and the privacy
// icon on a screen and opens the privacy and real-name dialogs.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "framework/singletons.h"
#include "platform/sdk_base.h"

class VoskarSDKManager : public VoskarSDK_SingletonAutoMono<VoskarSDKManager> {
  public:
    using Action = std::function<void()>;

    static constexpr const char* kDeviceIdKey = "voskar_sdk_openid_uuid";
    static constexpr const char* kOnlineVersionKey = "voskar_sdk_online_version";
    static constexpr const char* kAgeOkKey = "voskar_ageAppropriateOk";
    static constexpr const char* kPrivacyAcceptedKey = "voskar_huawei_needShowOk";

    std::unique_ptr<VoskarSDKBase> sdk = std::make_unique<VoskarSDKBase>();
    std::string openid_uuid;
    std::string platform;
    std::string platformString;
    int dataVersion = 0;

    // Once per process, from the framework's start-up.
    void SDKInit();

    void showRewardVideo(Action success, Action fail);
    void showBanner() { sdk->showBanner(); }
    void hideBanner() { sdk->hideBanner(); }
    void showSpotByPause() { sdk->showSpotByPause(); }
    void showSpotByFinish() { sdk->showSpotByFinish(); }
    void CustomEventDot(const std::string& key) { sdk->CustomEventDot(key); }
    void DotGameStart(const std::string& mode, int value);
    void DotGameFinish(const std::string& mode, int value) { sdk->DotGameFinish(mode, value); }
    void DotGameFail(const std::string& mode, int value) { sdk->DotGameFail(mode, value); }
    bool isShenhe() { return sdk->isShenhe(); }
    std::string getPlatformString() { return sdk->getPlatformString(); }

    // The publication-number overlay filling parent (or the scene's first canvas).
    void ShowIsbn(eng::GameObject* parent = nullptr);
    void HideIsbn();
    eng::GameObject* isbnObject() const { return isbnObj.get(); }
    // The age-rating badge under obj; its click opens the age notice under parent (or the first canvas).
    void showAge(eng::GameObject* obj, eng::GameObject* parent = nullptr);
    void showYinsiIcon(eng::GameObject* obj);
    // Type 1 the confirmation, 2 the privacy policy, 3 the user agreement. Returns the dialog, if opened.
    eng::GameObject* showYSConfirm(int type, eng::GameObject* parent = nullptr);
    void showVerified();
    void initOnlineData();
    std::string getLoginUrl();
    std::string getUmid();
    void addListenerBackKey(Action callBack, eng::GameObject* node) {
        (void)callBack;
        (void)node;
    }

    // The scene's first canvas (scene roots before the persistent ones); null when none.
    static eng::GameObject* firstCanvas();
    // A copy of a template of the SDK's own folder under parent, at scale 1 and position zero.
    static eng::GameObject* instantiateSdk(const std::string& name, eng::GameObject* parent);
    // Picture number of the age badge and the age of the notice for a rating: 16, 12 or 8.
    static int ageForRating(int rating);

    // Applies a login reply's online configuration; false when it stopped at an unreadable member.
    bool applyOnlineData(const std::string& replyText);
    // Applies a real-name status reply: true when the dialog should open (anything but 0 or 1, also an
    // unreadable reply).
    static bool needsVerification(bool isErr, const std::string& replyText);

  private:
    void setOpenId_uuid();
    eng::Handle<eng::GameObject> isbnObj;
};
