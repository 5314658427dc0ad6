/*
 * Drives the demonstration's main scene and the small second one. start brings up the framework,
 * then runs the storage, JSON, coin and timer samples once and fills the gold label; from then on
 * control comes through ButtonClick, which picks an action by event name and hands it to the
 * platform, the SDK manager, a panel or the coin data. registerSdkDemoScenes makes the components
 * and both scenes known to the engine by name, so it has to run before either scene is loaded.
 */
#include "platform/demo/demo_scenes.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "framework/audio_info.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/feedback_hooks.h"
#include "framework/global_value.h"
#include "framework/other_tool.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"
#include "platform/android_util.h"
#include "platform/demo/demo_panels.h"
#include "platform/http_helper.h"
#include "platform/sdk_manager.h"
#include "platform/sdk_settings.h"

// Generates the to_json and from_json pair that jsonDemo's conversions use. It has to stay in the
// same namespace as the struct, because the JSON library finds the pair by argument-dependent
// lookup. Reading demands all three keys: an object without "bol1", for example, throws instead of
// keeping the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(VoskarSDKExa_classTest, Num1, Str1, bol1)

namespace {

constexpr const char* kDemoGame = "YouGameName";
constexpr int kDemoStartGold = 20;

VoskarSDK_SoundTable demoSounds() {
    return {{"click", VoskarSDK_musInfo(1, false, false, 0)},
            {"bg", VoskarSDK_musInfo(1, true, true, 0)},
            {"coin", VoskarSDK_musInfo(0.3f, false, false, 0.075f)}};
}

// A handle with no live field reads as empty text, so callers need no null test of their own;
// readGoldChange then treats it like a field left blank.
std::string inputText(const eng::Handle<eng::InputField>& field) {
    auto* live = field.get();
    return live ? live->text() : std::string();
}

}  // namespace

// Order matters here: Init comes before the samples that use the framework, and CoinData::OnInit
// before showGold, which reads the coin total. The opening gold is set ahead of Init.
void VoskarSDKExa_mainScene::start() {
    instance = this;
    VoskarSDK_CommonInit::SetInitGold(kDemoStartGold);
    VoskarSDK_CommonInit::Init(kDemoGame, demoSounds(), false, true, true);

    // The tweens are optional: without a moveTrs object sequence_ keeps its default state. The two
    // scale steps are appended, so the one to 1 finishes before the one to 0 starts. The sequence
    // names the object as its target, the same object onDestroy passes to killTweensOf.
    if (auto* target = moveTrs.get()) {
        sequence_ = eng::sequence();
        sequence_.append(eng::tweenScale(target->handle(), 1.0f, 10.0f))
            .append(eng::tweenScale(target->handle(), 0.0f, 10.0f))
            .setTarget(target->handle());
    }

    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // The read must come before the SetObject below. With nothing stored yet, the log shows the
    // fallback 1, "One", True; once a run has stored its value, the next one shows 7, "Seven",
    // False. Writing first would hide the fallback for good.
    auto saved = store.GetObject<VoskarSDKExa_classTest>("saveObj", VoskarSDKExa_classTest{1, "One", true});
    eng::logInfo("数据储存测试： 运行第一次是默认的值 第二次是赋值后的值：Num1:", saved.Num1,
                 "  Str1:", saved.Str1, " bol1:", saved.bol1 ? "True" : "False");
    store.SetObject("saveObj", VoskarSDKExa_classTest{7, "Seven", false});

    jsonDemo();
    VoskarSDK_CoinData::OnInit();
    std::vector<int> numbers = {1, 2, 3, 4, 5, 6};
    VoskarSDK_OtherTool::RandomList(numbers);
    timersDemo();
    showGold();
    ADTest();
}

// The pointer is cleared only if it still refers to this object, so a newer scene component that
// has already taken over instance in its own start is not wiped out by the older one's
// destruction.
void VoskarSDKExa_mainScene::onDestroy() {
    if (instance == this) instance = nullptr;
    if (auto* target = moveTrs.get()) eng::killTweensOf(*target);
}

// Converts in both directions from fixed texts: an object walked by key, an array read straight
// into a vector, and a single record read and then dumped. The library keeps object keys sorted,
// so "a" is logged before "b". The parse calls throw on malformed text, so edited literals must
// stay valid JSON with every field present.
void VoskarSDKExa_mainScene::jsonDemo() {
    eng::logInfo("json转化测试Start");
    auto records = nlohmann::json::parse(
        R"({"a":{"Num1":1,"Str1":"One","bol1":true},"b":{"Num1":2,"Str1":"Two","bol1":false}})");
    for (auto& [key, value] : records.items()) {
        auto record = value.get<VoskarSDKExa_classTest>();
        eng::logInfo(key, ": Num1:", record.Num1, " Str1:", record.Str1);
    }
    auto list = nlohmann::json::parse(R"([{"Num1":3,"Str1":"Three","bol1":true}])")
                    .get<std::vector<VoskarSDKExa_classTest>>();
    for (const auto& record : list) eng::logInfo("Num1:", record.Num1, " Str1:", record.Str1);
    VoskarSDKExa_classTest one = nlohmann::json::parse(R"({"Num1":4,"Str1":"Four","bol1":false})");
    eng::logInfo("json转字符串:", nlohmann::json(one).dump());
    eng::logInfo("json转化测试End");
}

// Shows a timer being cancelled by another: the one for 5 seconds removes the one for 10 seconds,
// so the later message should not appear in the log.
void VoskarSDKExa_mainScene::timersDemo() {
    timerB_ = VoskarSDKTimer::Once(
        10.0f, [] { eng::logInfo("  10秒之后"); }, &gameObject());
    // The id is copied into a local so that the callback captures a plain int and not this
    // component, whose lifetime then does not matter to it.
    int timerB = timerB_;
    VoskarSDKTimer::Once(
        5.0f,
        [timerB] {
            eng::logInfo("  5秒之后");
            VoskarSDKTimer::removeTimer(timerB);
        },
        &gameObject());
    eng::logInfo("timer B id ", timerB_);
}

// The label is not bound to the coin total, so every change to the coins has to be followed by a
// call here, as goldAdd and goldCut do.
void VoskarSDKExa_mainScene::showGold() {
    if (auto* label = goldLabel.get()) label->setText(std::to_string(VoskarSDK_CoinData::coin()));
}

// Parses the whole field as a decimal integer, and amount is meaningful only when this returns
// true. "12" gives 12 and "-5" gives 5. "12a" is refused because parsing stops before the end, "
// 5" and "+5" because from_chars skips neither blanks nor a plus sign, and a number too large for
// long long because it reports an error.
bool VoskarSDKExa_mainScene::readGoldChange(long long& amount) {
    std::string text = inputText(edi_goldChange);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        VoskarSDK_FeedbackHooks::toast("请填写正确的金币变化数值");
        return false;
    }
    // The sign is dropped because the button decides the direction: typing -5 and pressing goldAdd
    // adds 5, while goldCut takes 5 away.
    amount = std::llabs(amount);
    return true;
}

// Hides the video button in just one case: isAudit is set and isTestVideo is not. With isAudit
// off, or both on, it shows. A scene without the button returns early and therefore asks for no
// banner either.
void VoskarSDKExa_mainScene::ADTest() {
    auto* button = btn_video.get();
    if (!button) return;
    button->setActive(!VoskarSDK_GlobalValue::isAudit || VoskarSDK_GlobalValue::isTestVideo);
    VoskarSDKManager::GetInstance().showBanner();
}

void VoskarSDKExa_mainScene::Dotting() {
    auto& manager = VoskarSDKManager::GetInstance();
    manager.DotGameFail("level", 1);
    manager.DotGameFinish("level", 1);
    manager.DotGameStart("level", 1);
}

// Compares the name with each literal in turn; one that matches none does nothing. manager.sdk is
// dereferenced before the first comparison, so it must be set for every event, even those that
// only open a panel.
void VoskarSDKExa_mainScene::ButtonClick(const std::string& eveName) {
    auto& manager = VoskarSDKManager::GetInstance();
    auto& platform = *manager.sdk;
    if (eveName == "showToast") {
        VoskarSDK_FeedbackHooks::toast(inputText(toastEdi));
    } else if (eveName == "showBanner") {
        platform.showBanner();
    } else if (eveName == "hideBanner") {
        platform.hideBanner();
    } else if (eveName == "showSpotAd") {
        platform.showSpotByPause();
    } else if (eveName == "lookVideo") {
        // In test mode the success message appears at once and the platform is not asked for a
        // video, so the failure path can be tried only with the switch off.
        if (VoskarSDK_GlobalValue::isTestVideo) {
            VoskarSDK_FeedbackHooks::toast("---视频观看完成");
            return;
        }
        platform.showRewardVideo([] { VoskarSDK_FeedbackHooks::toast("---视频观看完成"); },
                                 [] { VoskarSDK_FeedbackHooks::toast("---未完成"); });
    } else if (eveName == "gameDotStart") {
        manager.DotGameStart("level", 1);
    } else if (eveName == "gameDotEnd") {
        platform.DotGameFinish("level", 1);
    } else if (eveName == "getStringTest") {
        std::string key = inputText(toastEdi);
        eng::logInfo("getStringTest:", key, " ---- ", VoskarSDK_AndroidUtil::GetStringValue(key));
    } else if (eveName == "isOpenInt") {
        std::string key = inputText(toastEdi);
        eng::logInfo("isOpenInt:", key, " ---- ", VoskarSDK_AndroidUtil::isOpenInt(key));
    } else if (eveName == "goScene2") {
        VoskarSDK_FeedbackHooks::loadingShow();
        // The loading screen goes up before the load begins and comes down in the completion
        // callback. That callback captures nothing, so it does not depend on this component
        // outliving the scene change.
        world().loadSceneAsync("scene2", [] {
            eng::logInfo("跳转场景完成");
            VoskarSDK_FeedbackHooks::loadingHide();
        });
    } else if (eveName == "killTween") {
        sequence_.kill();
    } else if (eveName == "goldAdd") {
        long long amount = 0;
        if (!readGoldChange(amount)) return;
        VoskarSDK_CoinData::AddCoin(amount);
        showGold();
    } else if (eveName == "goldCut") {
        long long amount = 0;
        if (!readGoldChange(amount)) return;
        VoskarSDK_CoinData::AddCoin(-amount);
        showGold();
    } else if (eveName == "mathTest") {
        VoskarSDK_UIManager::GetInstance().ShowPanel<VoskarSDKExa_MathToolTest>("mathToolTestPanel",
                                                                                "mathtool", {});
    } else if (eveName == "storageTest") {
        VoskarSDK_UIManager::GetInstance().ShowPanel<VoskarSDKExa_storageTestPanel>("storageTestPanel",
                                                                                    "storage", {});
    } else if (eveName == "set") {
        VoskarSDK_UIManager::GetInstance().ShowPanel<VoskarSDKExa_SetPanel>("setPanel");
    } else if (eveName == "signe") {
        VoskarSDK_UIManager::GetInstance().ShowPanel<VoskarSDKExa_CheckPanel>("checkinPanel");
    } else if (eveName == "showIsbn") {
        manager.ShowIsbn(&gameObject());
    } else if (eveName == "showAge") {
        manager.showAge(world().find("Canvas/age"), nullptr);
    } else if (eveName == "showysIcon") {
        manager.showYinsiIcon(world().find("Canvas/yins"));
    } else if (eveName == "httpTest") {
        // The address is built from the host and project settings, so without a host there is
        // nothing to call. The helper is a local, so cookies from one press do not reach the next,
        // and the frame stands still until HttpGet returns.
        if (VoskarSDK_Settings::mockHost.empty()) {
            eng::logInfo("httpTest: no mock host is set (--sdk mock_host=URL)");
            return;
        }
        VoskarSDK_HttpHelper http;
        eng::logInfo(http.HttpGet(VoskarSDK_Settings::mockHost + "/mock/" + VoskarSDK_Settings::mockProject +
                                  "/api/getName"));
    }
}

void VoskarSDKExa_scene2::ButtonClick(const std::string& eveName) {
    if (eveName == "return") {
        world().loadSceneAsync("mainScene", [] { eng::logInfo(" 返回主场景"); });
    } else if (eveName == "haptics") {
        eng::logInfo(" 震动测试场景: the haptics library's own demonstration is not part of this build");
    }
}

// The strings given to field and method are the names the registry knows the members by, so
// renaming a member in C++ alone leaves them unchanged, and data that refers to them has to follow
// any change of the strings.
void registerSdkDemoScenes(eng::World& world) {
    registerSdkDemoPanels();
    eng::defineComponent<VoskarSDKExa_mainScene>("VoskarSDKExa_mainScene")
        .field("moveTrs", &VoskarSDKExa_mainScene::moveTrs)
        .field("changeSpr", &VoskarSDKExa_mainScene::changeSpr)
        .field("toastEdi", &VoskarSDKExa_mainScene::toastEdi)
        .field("edi_goldChange", &VoskarSDKExa_mainScene::edi_goldChange)
        .field("gold", &VoskarSDKExa_mainScene::gold)
        .field("goldLabel", &VoskarSDKExa_mainScene::goldLabel)
        .field("btn_video", &VoskarSDKExa_mainScene::btn_video)
        .method("ButtonClick", &VoskarSDKExa_mainScene::ButtonClick)
        .method("ADTest", &VoskarSDKExa_mainScene::ADTest)
        .method("Dotting", &VoskarSDKExa_mainScene::Dotting);
    eng::defineComponent<VoskarSDKExa_scene2>("VoskarSDKExa_scene2")
        .method("ButtonClick", &VoskarSDKExa_scene2::ButtonClick);
    for (const char* scene : {"mainScene", "scene2"}) {
        // The loader runs later than this loop, so it captures the pointer by value; it points to
        // a string literal, which lives as long as the program. For "scene2" it instantiates
        // "VoskarSDK/scene/scene2" and logs an error if that yields nothing.
        world.registerScene(scene, [scene](eng::World& w) {
            if (!w.instantiate(std::string("VoskarSDK/scene/") + scene))
                eng::logError("SDK demonstration scene ", scene, " is missing");
        });
    }
}
