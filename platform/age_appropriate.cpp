/*
 * Fills the age notice when the dialog starts: the configured rating becomes an age, the age goes
 * into the notice text, and the text goes to the body label. Fitting the body's height waits for
 * two chained timers, because the label must have laid out its new text first. The panel is scaled
 * to the canvas width at once, without waiting.
 */
#include "platform/age_appropriate.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/timer.h"
#include "platform/config_data.h"
#include "platform/lang_text.h"
#include "platform/sdk_manager.h"

// Only the age comes from the argument, used for both the minimum age and the start of the
// supervised range up to 18. The payment and playing-time limits are fixed text, so a change to
// them must be made here and in chineseNotice.
std::string VoskarSDK_ageAppropriate::englishNotice(int age) {
    const std::string a = std::to_string(age);
    return "1. The game is simple to play, with no realistic confrontation (battle) screen and character "
           "relationship, and no plot and story background. It is suitable for users over the age of " +
           a + " and above. For minor users from the age of " + a +
           " up to but not including the age of 18, it is recommended to use the game product under the "
           "supervision "
           "of "
           "their parents.\n\n"
           "2. The game has no adaptation of real history or events, no character system, no stranger social "
           "system based on pictures and voice, and no tribe function.\n\n"
           "3. The game has a real-name authentication system. Users verified as minors may not pay where "
           "the "
           "game has payments: users under 8 cannot pay; users from 8 to under 16 may pay at most 50 yuan at "
           "a "
           "time and 200 yuan a month; users from 16 may pay at most 100 yuan at a time and 400 yuan a "
           "month.\n\n"
           "Minors get one hour of online game service, from 20:00 to 21:00 on Fridays, Saturdays, Sundays "
           "and "
           "legal holidays only, and no online game service at any other time.";
}

std::string VoskarSDK_ageAppropriate::chineseNotice(int age) {
    const std::string a = std::to_string(age);
    return "1.本游戏玩法简单,不存在写实对抗(战斗)画面和人物关系,无剧情和故事背景,适用于年满" + a +
           "周岁及以上的用户,对于" + a +
           "周岁(含)到18周岁(不含)的未成年人用户,建议在家长监护下使用游戏产品。\n\n"
           "2.本游戏无改编真实历史或事件的内容,无角色养成系统,无基于图片和语音的陌生人社交系统,"
           "无部落功能。\n\n"
           "3.本游戏设有实名认证系统,经认证为未成年人的用户在游戏有付费内容时受付费限制:"
           "未满8周岁的用户不能付费;"
           "8周岁以上未满16周岁的用户,单次付费不超过50元,每月累计不超过200元;16周岁以上的用户,"
           "单次付费不超过100元,"
           "每月累计不超过400元。\n\n"
           "未成年人仅可在周五、周六、周日和法定节假日的20时至21时获得1小时网络游戏服务,"
           "其他时间不提供网络游戏服务。";
}

void VoskarSDK_ageAppropriate::registerType() {
    eng::defineComponent<VoskarSDK_ageAppropriate>("VoskarSDK_ageAppropriate")
        .field("titleLabel", &VoskarSDK_ageAppropriate::titleLabel)
        .field("bodyLabel", &VoskarSDK_ageAppropriate::bodyLabel)
        .method("closeDia", &VoskarSDK_ageAppropriate::closeDia);
}

void VoskarSDK_ageAppropriate::closeDia() {
    world().destroy(&gameObject());
}

void VoskarSDK_ageAppropriate::start() {
    int rating = VoskarSDK_ConfigData::voskar_AgeAppropriate;
    // 0 and 3 name the same rating, so 0 is mapped before the lookup; other values, the start
    // value -1 included, go on unchanged.
    if (rating == 0) rating = 3;
    int age = VoskarSDKManager::ageForRating(rating);
    eng::logInfo("voskar ============AgeAppropriate=", rating, "age:", age);
    if (auto* body = bodyLabel.get()) body->setText(englishNotice(age));
    // The English body is already set and is replaced here. The title is written only in the
    // English case; in Chinese it keeps the template's own text.
    if (VoskarSDK_LangText::chinese()) {
        if (auto* body = bodyLabel.get()) body->setText(chineseNotice(age));
    } else if (auto* title = titleLabel.get()) {
        title->setText("Age Reminder");
    }
    // The body lays out first; its scroll content is fitted to it after that.
    VoskarSDKTimer::Once(
        0.1f,
        [self = handleAs<VoskarSDK_ageAppropriate>()] {
            // The second wait starts when the first ends, so fitBody runs about 0.4 seconds after
            // start. closeDia may destroy the dialog in between, so the timers hold a handle and
            // look it up again instead of using this.
            VoskarSDKTimer::Once(
                0.3f,
                [self] {
                    if (auto* dialog = self.get()) dialog->fitBody();
                },
                nullptr);
        },
        &gameObject());
    if (eng::GameObject* panel = gameObject().find("panel")) {
        eng::GameObject* canvas = VoskarSDKManager::firstCanvas();
        // The panel is designed for a width of 720: a canvas 1080 wide gives a scale of 1.5.
        // Without a canvas the scale stays 1.
        float s = canvas ? canvas->transform().size().x / 720.0f : 1.0f;
        // A canvas with no width yet would give 0 and make the panel vanish, so the template's
        // scale is kept then.
        if (s > 0) panel->transform().setLocalScale({s, s, 1});
    }
}

void VoskarSDK_ageAppropriate::fitBody() {
    auto* body = bodyLabel.get();
    if (!body) return;
    eng::Transform& rect = body->transform();
    // The height only grows: a text shorter than the current rect leaves the body's height as it
    // is.
    float height = std::max(rect.size().y, body->preferredHeight());
    rect.setSizeDelta({rect.sizeDelta().x, height});
    // The parent is the scroll content; it takes the body's height so that the whole text can be
    // scrolled to. Widths stay untouched.
    if (eng::Transform* parent = rect.parent()) parent->setSizeDelta({parent->sizeDelta().x, height});
}
