/*
 * Makes the module known to the engine: its components under their text names, and its three
 * scenes with the functions that build them. Each builder first runs bubble_module::setUp and then
 * instantiates the scene's canvas, so the canvas is created with the module's name, sounds and
 * texts in place. The builders differ in whether setUp reads the stored level: loading does, home
 * does not, and the game scene decides by the current game name.
 */
#include "bubble/bubble_scene.h"

#include "bubble/aim_line.h"
#include "bubble/ball_item.h"
#include "bubble/btn_shader.h"
#include "bubble/bubble_i18n.h"
#include "bubble/bubble_loading.h"
#include "bubble/bubble_module.h"
#include "bubble/game_manager.h"
#include "bubble/game_ui.h"
#include "bubble/home_page.h"
#include "bubble/panels.h"
#include "bubble/prop_button.h"
#include "bubble/star_item.h"
#include "bubble/touch_manager.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/template_fields.h"
#include "framework/global_value.h"
#include "framework/scene_canvas.h"

namespace {

// Ties each component type to a name and lists the fields and methods that can be reached by name.
// The strings stand apart from the C++ members: renaming a member does not change its string, and
// data that uses the string depends on it staying the same.
void defineComponents() {
    using namespace bubble;
    defineI18nComponents<Q5_07_MoTaVe_i18nLabel, Q5_07_MoTaVe_i18nSprite>("Q5_07_MoTaVe");
    registerBubblePanels();
    registerHomeComponents();
    eng::defineComponent<Q5_07_MoTaVe_btnShader>("Q5_07_MoTaVe_btnShader")
        .field("slider", &Q5_07_MoTaVe_btnShader::slider);
    eng::defineComponent<Q5_07_MoTaVe_Loading>("Q5_07_MoTaVe_Loading")
        .field("speed", &Q5_07_MoTaVe_Loading::speed);
    eng::defineComponent<Q5_07_MoTaVe_ballItem>("Q5_07_MoTaVe_ballItem")
        .field("shootSpeed", &Q5_07_MoTaVe_ballItem::shootSpeed)
        .field("homingSpeed", &Q5_07_MoTaVe_ballItem::homingSpeed);
    eng::defineComponent<Q5_07_MoTaVe_graphic>("Q5_07_MoTaVe_graphic")
        .field("diameter", &Q5_07_MoTaVe_graphic::diameter)
        .field("rayInterval", &Q5_07_MoTaVe_graphic::rayInterval);
    eng::defineComponent<Q5_07_MoTaVe_touchManager>("Q5_07_MoTaVe_touchManager")
        .field("line", &Q5_07_MoTaVe_touchManager::line)
        .field("startLinePos", &Q5_07_MoTaVe_touchManager::startLinePos)
        .field("smallestAngle", &Q5_07_MoTaVe_touchManager::smallestAngle)
        .field("reflectLimiteNum", &Q5_07_MoTaVe_touchManager::reflectLimiteNum)
        .field("lineLimiteLen", &Q5_07_MoTaVe_touchManager::lineLimiteLen);
    eng::defineComponent<Q5_07_MoTaVe_GameManager>("Q5_07_MoTaVe_GameManager")
        .field("isShowInGameBefore", &Q5_07_MoTaVe_GameManager::isShowInGameBefore)
        .field("isByElement", &Q5_07_MoTaVe_GameManager::isByElement)
        .field("isDoMoveAni", &Q5_07_MoTaVe_GameManager::isDoMoveAni)
        .method("ClickReplaceShootBall", &Q5_07_MoTaVe_GameManager::ClickReplaceShootBall);
    eng::defineComponent<Q5_07_MoTaVe_gameUIManager>("Q5_07_MoTaVe_gameUIManager")
        .field("bombCycle", &Q5_07_MoTaVe_gameUIManager::bombCycle)
        .field("isShowDownAniInJump", &Q5_07_MoTaVe_gameUIManager::isShowDownAniInJump)
        .field("isShouldShowBallEffect", &Q5_07_MoTaVe_gameUIManager::isShouldShowBallEffect)
        .method("buttonCallBack", &Q5_07_MoTaVe_gameUIManager::buttonCallBack);
    eng::defineComponent<Q5_07_MoTaVe_starItem>("Q5_07_MoTaVe_starItem");
    // propType2 has a decoder of its own because it is an enum: the value is read as an int and
    // then cast to BallType. The int starts at 0, so that is the kind if decoding writes nothing.
    // The cast does not check the range, so the data has to hold a valid kind.
    eng::defineComponent<Q5_07_MoTaVe_propBtn>("Q5_07_MoTaVe_propBtn")
        .field("propType2",
               [](Q5_07_MoTaVe_propBtn& button, const nlohmann::json& value, eng::TemplateContext& context) {
                   int kind = 0;
                   eng::decodeField(value, kind, context);
                   button.propType2 = static_cast<BallType>(kind);
               })
        .method("onPropTap", &Q5_07_MoTaVe_propBtn::onPropTap);
}

}  // namespace

// Can be called for several worlds. The scenes are registered in the world passed in, while the
// component definitions are shared and made on the first call.
void registerBubbleScenes(eng::World& world) {
    static bool defined = false;
    if (!defined) {
        // The flag is static, so it outlives a single world and keeps a second call from defining
        // the same components again.
        defined = true;
        defineComponents();
    }
    // The builders capture nothing and use the world handed to them when they run, so they do not
    // depend on the reference given to registerBubbleScenes.
    world.registerScene(bubble_module::kLoadingScene, [](eng::World& w) {
        // Before the scene's first frame is drawn, so its pictures come from the module's sheet.
        bubble_module::setUp();
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_07_MoTaVe/scene/Q5_07_MoTaVe_Loading");
    });
    world.registerScene(bubble_module::kHomeScene, [](eng::World& w) {
        // The home scene starts without reading the stored level, so goLV is left as it was.
        bubble_module::setUp(false);
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_07_MoTaVe/scene/Q5_07_MoTaVe_Home");
    });
    // The comparison is worked out before setUp runs, which matters because setUp overwrites
    // GameName. Coming from the loading scene the names already match, so false is passed and goLV
    // stays; opened under another game's name, true is passed and the stored level is read.
    world.registerScene(bubble_module::kGameScene, [](eng::World& w) {
        // The module is set up again for this world (its sheet and sounds); the level to play is the stored
        // one only when the scene was opened straight, without the loading step or the map choosing it.
        bubble_module::setUp(VoskarSDK_GlobalValue::GameName != bubble_module::kGameName);
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_07_MoTaVe/scene/Q5_07_MoTaVe_Game");
    });
}
