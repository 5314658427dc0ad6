/*
 * Joins the games to the current platform object and builds the compliance screens from SDK
 * templates. SDKInit swaps in the Android object, settles the device id and reads the stored
 * version that getLoginUrl later sends. initOnlineData then fetches the online configuration, and
 * applyOnlineData writes it into the platform object and the shared configuration values, which
 * the badge, icon and dialog methods read when they are called. Server replies and button clicks
 * arrive later, so their callbacks look up scene objects at that moment instead of keeping
 * pointers.
 */
#include "platform/sdk_manager.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/device_id.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "platform/config_data.h"
#include "platform/real_name_status.h"
#include "platform/server_api.h"
#include "platform/web_request.h"
#include "platform/yinsi.h"

namespace {

constexpr std::size_t kDeviceIdLength = 32;
constexpr char kIdAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// 32 characters, each uniform over the 62 digits and Latin letters: bytes of the kernel's CSPRNG, those of
// 248 and above dropped so that 248 = 4 * 62 values map evenly.
std::string newDeviceId() {
    std::string id;
    std::array<std::uint8_t, 64> bytes{};
    // On average 62 of 64 bytes survive the cut, so one pass normally fills the id. A failed read
    // ends the loop, and the characters gathered so far, possibly none, are returned.
    while (id.size() < kDeviceIdLength) {
        if (!eng::secureRandomBytes(bytes)) {
            eng::logError("device id: no secure random source");
            break;
        }
        for (std::uint8_t byte : bytes) {
            // Byte 247 gives index 61, the last letter. Letting 248 to 255 through would make '0'
            // to '7' more likely than the rest. The length test discards the unused end of a
            // batch.
            if (byte >= 248 || id.size() >= kDeviceIdLength) continue;
            id.push_back(kIdAlphabet[byte % 62]);
        }
    }
    return id;
}

void setPictureAtNativeSize(eng::UiImage& image, const std::string& sprite) {
    image.setSprite(sprite);
    image.setNativeSize();
}

}  // namespace

// The new platform object replaces the default one along with any field values set on it, so
// configuration must be applied after this. Init precedes the two platform strings, which are
// copies and do not follow later changes.
void VoskarSDKManager::SDKInit() {
    sdk = std::make_unique<VoskarSDKForAndroid>();
    setOpenId_uuid();
    sdk->Init();
    dataVersion = eng::preferences().getInt(kOnlineVersionKey, 0);
    platformString = sdk->getPlatformString();
    platform = sdk->platform();
    if (sdkapi::apiBaseUrl().empty())
        eng::logInfo("no API server is set: analytics records, the login and real-name checks are not sent");
}

void VoskarSDKManager::setOpenId_uuid() {
    // The id itself is never logged: it identifies the player's device to the server.
    std::string stored = eng::preferences().getString(kDeviceIdKey);
    eng::logInfo("------l", stored.empty() ? " (new device id)" : " (stored device id)");
    // Only an empty stored value leads to a new id; otherwise the same one is reused at each
    // start.
    if (stored.empty()) {
        stored = newDeviceId();
        eng::preferences().setString(kDeviceIdKey, stored);
    }
    openid_uuid = stored;
    VoskarSDK_ConfigData::openid_uuid = stored;
}

void VoskarSDKManager::showRewardVideo(Action success, Action fail) {
    sdk->showRewardVideo(std::move(success), std::move(fail));
}

void VoskarSDKManager::DotGameStart(const std::string& mode, int value) {
    eng::logInfo("---dot start");
    sdk->DotGameStart(mode, value);
}

// Returns the object that carries the canvas, which may lie below the root being searched.
eng::GameObject* VoskarSDKManager::firstCanvas() {
    eng::World& world = eng::World::current();
    for (eng::GameObject* root : world.roots()) {
        if (auto* canvas = root->getComponentInChildren<eng::Canvas>()) return &canvas->gameObject();
    }
    return nullptr;
}

eng::GameObject* VoskarSDKManager::instantiateSdk(const std::string& name, eng::GameObject* parent) {
    eng::World& world = eng::World::current();
    eng::GameObject* made = world.instantiate(VoskarSDK_ResMgr::ResPath(name, true), parent);
    if (!made) {
        eng::logWarn("SDK template ", name, " is missing");
        return nullptr;
    }
    made->transform().setLocalScale(eng::Vec3::one());
    made->transform().setLocalPosition({0, 0, 0});
    return made;
}

// Ratings 0 and 3 give 16, 2 gives 12, and every other value gives 8. The values that switch the
// badge off are handled in showAge, not here.
int VoskarSDKManager::ageForRating(int rating) {
    if (rating == 0 || rating == 3) return 16;
    if (rating == 2) return 12;
    return 8;
}

void VoskarSDKManager::ShowIsbn(eng::GameObject* parent) {
    // The handle allows one overlay at a time; while it resolves, a further call changes nothing,
    // even with another parent.
    if (isbnObj.get()) {
        eng::logInfo("isbn已存在");
        return;
    }
    std::string raw = sdk->GetIsbnTest();
    eng::logInfo("  GetIsbnTest isbn:", raw);
    std::string joined;
    // Each tilde becomes a line break: "A~B" turns into two lines, and text without a tilde passes
    // unchanged. The loop ends after the piece that has no tilde behind it.
    for (std::size_t start = 0;;) {
        std::size_t tilde = raw.find('~', start);
        joined += raw.substr(start, tilde == std::string::npos ? std::string::npos : tilde - start);
        if (tilde == std::string::npos) break;
        joined += '\n';
        start = tilde + 1;
    }
    if (joined.empty()) {
        eng::logInfo("isbn为空");
        return;
    }
    eng::GameObject* host = parent ? parent : firstCanvas();
    eng::GameObject* overlay = instantiateSdk("prefab/other/isbn", host);
    if (!overlay) return;
    overlay->setName("isbn");
    if (auto* text = overlay->find("mask/Text"); text && text->getComponent<eng::Text>())
        text->getComponent<eng::Text>()->setText(joined);
    overlay->transform().setOffsets({0, 0}, {0, 0});
    isbnObj = overlay->handle();
    // Reached only once the overlay exists; with an empty number or a missing template the banner
    // stays as it was.
    sdk->hideBanner();
}

// Deactivates the overlay without destroying it, so isbnObject still returns it.
void VoskarSDKManager::HideIsbn() {
    if (auto* overlay = isbnObj.get()) overlay->setActive(false);
}

void VoskarSDKManager::showAge(eng::GameObject* obj, eng::GameObject* parent) {
    // The child's name doubles as the mark that a badge is already there, so renaming it in one
    // place only would allow duplicates.
    if (!obj || obj->find("voskar_shiling")) return;
    int rating = VoskarSDK_ConfigData::voskar_AgeAppropriate;
    if (rating == 100 || rating == -1) {
        eng::logInfo("服务器关闭适龄显示");
        return;
    }
    eng::World& world = eng::World::current();
    eng::GameObject* badge = world.createObject("voskar_shiling", obj);
    badge->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    badge->transform().setLocalPosition({0, 0, 0});
    auto* image = badge->addComponent<eng::UiImage>();
    // The age is appended to the picture path: rating 2 ends it with "age12", provided ResPath
    // keeps the name's ending.
    setPictureAtNativeSize(*image, VoskarSDK_ResMgr::ResPath("image/ageAppropriate/age", true) +
                                       std::to_string(ageForRating(rating)));
    auto* button = badge->addComponent<eng::Button>();
    button->targetGraphic = image->handleAs<eng::Graphic>();
    // The click may come long after this call, when the parent may be gone, so the listener keeps
    // a handle and not the pointer.
    eng::Handle<eng::GameObject> target = parent ? parent->handle() : eng::Handle<eng::GameObject>();
    const bool hadParent = parent != nullptr;
    button->addListener([target, hadParent] {
        eng::logInfo("显示适龄弹窗");
        eng::GameObject* under = hadParent ? target.get() : firstCanvas();
        // hadParent tells "no parent was given" from "the parent has since been destroyed".
        // Without it the second case would open the notice on some other canvas.
        if (hadParent && !under) return;
        instantiateSdk("prefab/other/ageAppropriate", under);
    });
}

void VoskarSDKManager::showYinsiIcon(eng::GameObject* obj) {
    if (sdk->isProtocol == 1 || sdk->isProtocol == -1) {
        eng::logInfo("服务器关闭隐私协议");
        return;
    }
    // A rating of 0 suppresses this icon, although showAge still draws a badge for it.
    if (!obj || obj->find("voskar_yinsiIcon") || VoskarSDK_ConfigData::voskar_AgeAppropriate == 0) return;
    eng::World& world = eng::World::current();
    eng::GameObject* icon = world.createObject("voskar_yinsiIcon", obj);
    icon->transform().setLocalPosition({0, 0, 0});
    auto* image = icon->addComponent<eng::UiImage>();
    setPictureAtNativeSize(*image, VoskarSDK_ResMgr::ResPath("image/ysxy", true));
    auto* button = icon->addComponent<eng::Button>();
    button->targetGraphic = image->handleAs<eng::Graphic>();
    // Passing no parent places the policy on whichever canvas is first at the time of the click.
    button->addListener([] { VoskarSDKManager::GetInstance().showYSConfirm(2, nullptr); });
}

eng::GameObject* VoskarSDKManager::showYSConfirm(int type, eng::GameObject* parent) {
    if (sdk->isProtocol == 1 || sdk->isProtocol == -1) {
        eng::logInfo("服务器关闭隐私协议");
        return nullptr;
    }
    // Earlier acceptance suppresses only type 1; the policy and the agreement can be opened again
    // at any time.
    if (eng::preferences().getInt(kPrivacyAcceptedKey, 0) != 0 && type == 1) return nullptr;
    eng::GameObject* dialog = instantiateSdk("prefab/other/yinsiConfirm", parent ? parent : firstCanvas());
    if (!dialog) return nullptr;
    auto* yinsi = dialog->getComponent<VoskarSDK_Yinsi>();
    if (!yinsi) {
        eng::logWarn("prefab/other/yinsiConfirm has no VoskarSDK_Yinsi");
        return dialog;
    }
    // The dialog numbers its texts differently from this method: type 2 shows detail "2", but type
    // 3 shows detail "1". Both hide the confirmation part, while type 1 leaves the dialog as the
    // template has it.
    if (type == 2) {
        yinsi->hideConfirm();
        yinsi->showDetial("2");
    } else if (type == 3) {
        yinsi->hideConfirm();
        yinsi->showDetial("1");
    }
    return dialog;
}

void VoskarSDKManager::showVerified() {
    // A stored 1 under kAgeOkKey spares the request altogether, as does a platform whose
    // isVerified is false.
    if (!sdk->isVerified || eng::preferences().getInt(kAgeOkKey, 0) == 1) return;
    std::string url = sdkapi::authenticationQueryUrl(openid_uuid);
    if (url.empty()) return;
    VoskarSDK_WebRequest::GetInstance().Get(
        url,
        [](bool isErr, const std::string& text) {
            if (readRealNameStatus(isErr, text) != RealNameStatus::NotVerified) return;
            // Looked up when the reply arrives, since the scene may have changed since the
            // request. This goes by the name "Canvas", not through firstCanvas.
            eng::GameObject* canvas = eng::World::current().find("Canvas");
            instantiateSdk("prefab/other/verifiedDia", canvas);
        },
        true);
}

// dataVersion is 0 until SDKInit has read the stored value, so the address should be built after
// it.
std::string VoskarSDKManager::getLoginUrl() {
    return sdkapi::loginUrl(dataVersion, sdk->getVersion());
}

void VoskarSDKManager::initOnlineData() {
    VoskarSDK_WebRequest::GetInstance().Get(
        getLoginUrl(),
        [](bool isErr, const std::string& text) {
            if (isErr) {
                eng::logWarn("gameconfig err");
                return;
            }
            VoskarSDKManager::GetInstance().applyOnlineData(text);
        },
        true);
}

// Applies members one by one and stops at the first that is missing or of the wrong type; those
// before it stay applied. A reply with a valid isAgeApp and serverVersoin but no isOpenVideo
// changes the rating and isAudit, then returns false.
bool VoskarSDKManager::applyOnlineData(const std::string& replyText) {
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below and so leaves the configuration unchanged.
    auto reply = nlohmann::json::parse(replyText, nullptr, /*allow_exceptions=*/false);
    const nlohmann::json* config = nullptr;
    if (reply.is_object() && reply.contains("data") && reply["data"].is_object() &&
        reply["data"].contains("gameConfig") && reply["data"]["gameConfig"].is_object())
        config = &reply["data"]["gameConfig"];
    if (!config) {
        eng::logWarn("login reply has no data.gameConfig object; online configuration unchanged");
        return false;
    }
    eng::logInfo("-----------在线参数：", config->dump());
    // Checking the type first matters because get would throw on a mismatch such as text where a
    // number is expected.
    auto member = [&](const char* name, auto check) -> const nlohmann::json* {
        auto found = config->find(name);
        if (found == config->end() || !check(*found)) {
            eng::logWarn("login reply member ", name,
                         " is missing or of another type; the rest is not applied");
            return nullptr;
        }
        return &*found;
    };
    auto isInt = [](const nlohmann::json& j) { return j.is_number_integer(); };
    auto isText = [](const nlohmann::json& j) { return j.is_string(); };
    auto isBool = [](const nlohmann::json& j) { return j.is_boolean(); };

    const nlohmann::json* value = member("isAgeApp", isInt);
    if (!value) return false;
    VoskarSDK_ConfigData::voskar_AgeAppropriate = value->get<int>();
    if (!(value = member("serverVersoin", isInt))) return false;
    // The audit state holds while the server's version is behind this one: 3 against 4 sets it, 4
    // against 4 clears it.
    VoskarSDK_GlobalValue::isAudit = value->get<int>() < VoskarSDK_ConfigData::voskar_iosGameVersion;
    if (!(value = member("isOpenVideo", isText))) return false;
    VoskarSDK_GlobalValue::isOpenVedio = value->get<std::string>() == "1";
    if (!(value = member("trackNum", isText))) return false;
    // The server sends this as text, unlike the integer the Android Init compares; a numeric 100
    // would fail the type check and stop the run here.
    sdk->Leveltrack = sdk->haveTrack = value->get<std::string>() == "100";
    if (!(value = member("isbn", isText))) return false;
    sdk->isbn = value->get<std::string>();
    if (!(value = member("ad_track_log", isBool))) return false;
    sdk->ad_track_log = value->get<bool>();
    return true;
}

// Takes umid from the platform's header, which is expected to be a JSON object. An empty header,
// unreadable text or a missing member gives an empty string.
std::string VoskarSDKManager::getUmid() {
    std::string header = sdk->getHeader();
    if (header.empty()) return {};
    auto parsed = nlohmann::json::parse(header, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object() || !parsed.contains("umid")) {
        eng::logInfo("");
        return {};
    }
    const auto& umid = parsed["umid"];
    // A value that is not a string is returned as its JSON text, so callers receive a string
    // either way.
    return umid.is_string() ? umid.get<std::string>() : eng::dumpJson(umid);
}
