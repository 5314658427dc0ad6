/*
 * Runs the overlay panels of the colour-block game, from finding their parts by path to answering
 * their buttons. Parts are held as handles and tested before use, so a missing child loses only
 * its own effect. The panels share the game manager singleton, and use preferences or the storage
 * manager for values that outlive the scene. Help and settings are opened by the background panel,
 * which sets the open-panel flag, and closed through hidePanel, which clears it. Several actions
 * finish in a delayed invoke rather than in the click itself.
 */
#include "colourblock/colour_panels.h"

#include "colourblock/colour_i18n.h"
#include "colourblock/colour_snapshot.h"
#include "colourblock/colour_sound.h"
#include "colourblock/game_manager.h"
#include "colourblock/score_panel.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/storage_mgr.h"
#include "hub/q5_block_global.h"
#include "platform/sdk_manager.h"

namespace {

// Accepts null, so callers can pass a find result straight in; an object without a Button is
// skipped as well.
void onClick(eng::GameObject* object, std::function<void()> call) {
    if (!object) return;
    if (auto* button = object->getComponent<eng::Button>()) button->addListener(std::move(call));
}

void setText(const eng::Handle<eng::GameObject>& object, const std::string& value) {
    if (eng::GameObject* o = object.get())
        if (auto* text = o->getComponent<eng::Text>()) text->setText(value);
}

eng::Handle<eng::GameObject> handleOf(eng::GameObject* object) {
    return object ? object->handle() : eng::Handle<eng::GameObject>();
}

Q5_H_BlockColor_GameManager* manager() {
    return Q5_H_BlockColor_GameManager::Instance;
}

// Hides the panel and clears the manager's flag together, so that the two agree. The game-over
// panel does not come through here; it hides itself in HideObj.
void hidePanel(eng::GameObject& panel) {
    panel.setActive(false);
    if (auto* m = manager()) m->SetIsOpenPanel(false);
}

}  // namespace

// Leaves the open-panel flag to the caller. A panel with neither a Card nor a BG child simply
// appears, without the pop.
void colourPanelShow(eng::GameObject& panel) {
    panel.setActive(true);
    eng::GameObject* card = panel.find("Card");
    if (!card) card = panel.find("BG");
    if (!card) return;
    // Set back to 0.8 on each opening, or a second showing would start at full size with nothing
    // to grow. OutBack overshoots 1 a little before it settles.
    card->transform().setLocalScale({0.8f, 0.8f, 1});
    eng::tweenScale(card->handle(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
}

// ---------------------------------------------------------------- game over

void Q5_H_BlockColor_ResetPanel::awake() {
    eng::GameObject& self = gameObject();
    resetButton = handleOf(self.find("ResetButton"));
    resetPanelTopText = handleOf(self.find("BG/ResetPanelTopText"));
    resetPanelCurrentText = handleOf(self.find("BG/ResetPanelCurrentText"));
    jieSuanAnima = handleOf(self.find("BG/JieSuanSkeletonGraphic"));
    bgLight = handleOf(self.find("BG/bgLight"));
    onClick(resetButton.get(), [this] { ResetGame(); });
    // Hidden until needed: ShowInfo brings in the animation at once, and ShowText the two scores
    // 0.29 s later.
    for (auto* h : {&jieSuanAnima, &resetPanelTopText, &resetPanelCurrentText})
        if (eng::GameObject* o = h->get()) o->setActive(false);
}

void Q5_H_BlockColor_ResetPanel::update() {
    if (eng::GameObject* light = bgLight.get())
        light->transform().setLocalRotation(light->transform().localRotation() - 0.5f);
}

void Q5_H_BlockColor_ResetPanel::ShowInfo() {
    colourPanelShow(gameObject());
    if (eng::GameObject* anima = jieSuanAnima.get()) {
        anima->setActive(true);
        if (auto* ske = anima->getComponent<eng::SkeletalAnimation>()) {
            const auto* m = manager();
            // Only "zh" selects CH; another language, or no manager at all, gives EN.
            ske->setSkin(m && m->language == "zh" ? "CH" : "EN");
            // start1 plays once and its completion starts start2 as a loop on the same track. The
            // callback holds a handle instead of this, so it does nothing if the object has gone
            // by then.
            ske->setAnimation(0, "start1", false)->onComplete([h = anima->handle()](eng::TrackEntry&) {
                if (eng::GameObject* o = h.get())
                    if (auto* s = o->getComponent<eng::SkeletalAnimation>())
                        s->setAnimation(0, "start2", true);
            });
        }
    }
    Q5_H_BlockColor_MusicManager::play("jiesuan");
    invoke([this] { ShowText(); }, 0.29f);
}

// The top score comes from preferences, or 0 if none is stored. The current score is read from the
// scene's score panel at this moment, not when ShowInfo ran, and stays 0 if that panel is not
// found.
void Q5_H_BlockColor_ResetPanel::ShowText() {
    for (auto* h : {&resetPanelTopText, &resetPanelCurrentText})
        if (eng::GameObject* o = h->get()) o->setActive(true);
    setText(resetPanelTopText, std::to_string(eng::preferences().getInt(colour_snapshot::kTopScore, 0)));
    int score = 0;
    if (eng::GameObject* panel = world().find("Canvas/BG/ScorePanel"))
        if (auto* scores = panel->getComponent<Q5_H_BlockColor_ScorePanel>()) score = scores->currentScore;
    setText(resetPanelCurrentText, std::to_string(score));
}

// Rebuilds the data at once, while the panel is still up, and hides the panel 0.15 s later. start3
// goes on track 0 and so takes the place of the start2 loop.
void Q5_H_BlockColor_ResetPanel::ResetGame() {
    eng::logInfo("重开游戏");
    if (auto* m = manager()) m->RebuildData();
    if (eng::GameObject* anima = jieSuanAnima.get())
        if (auto* ske = anima->getComponent<eng::SkeletalAnimation>()) ske->setAnimation(0, "start3", false);
    invoke([this] { HideObj(); }, 0.15f);
}

// Switches off the children as well as the panel, so the next ShowInfo finds them hidden, just as
// awake left them.
void Q5_H_BlockColor_ResetPanel::HideObj() {
    for (auto* h : {&jieSuanAnima, &resetPanelTopText, &resetPanelCurrentText})
        if (eng::GameObject* o = h->get()) o->setActive(false);
    gameObject().setActive(false);
}

// ---------------------------------------------------------------- settings

void Q5_H_BlockColor_SettingPanel::start() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    audioState = store.GetBool("Key_Sound", true, false) ? 1 : 0;
    shakeState = store.GetBool("Key_Vibrate", true, false) ? 1 : 0;
    eng::logInfo("sound:", audioState);
    eng::logInfo("Vibrate:", shakeState);
    eng::GameObject& self = gameObject();
    shakeToggle = handleOf(self.find("Card/Shake/Toggle"));
    musicToggle = handleOf(self.find("Card/Music/Toggle"));
    shakeOpenImage = handleOf(self.find("Card/Shake/Toggle/OpenImage"));
    shakeCloseImage = handleOf(self.find("Card/Shake/Toggle/CloseImage"));
    musicOpenImage = handleOf(self.find("Card/Music/Toggle/OpenImage"));
    musicCloseImage = handleOf(self.find("Card/Music/Toggle/CloseImage"));
    ReworkButton = handleOf(self.find("Card/ReworkButton"));
    HomeButton = handleOf(self.find("Card/HomeButton"));
    auto bindToggle = [&](const eng::Handle<eng::GameObject>& object,
                          void (Q5_H_BlockColor_SettingPanel::*handler)(bool), bool on) {
        auto* toggle = object ? object->getComponent<eng::Toggle>() : nullptr;
        if (!toggle) return;
        // The listener goes on before the value is set, so if setIsOn notifies, it runs the same
        // handler as a click would.
        toggle->addListener([this, handler](bool value) { (this->*handler)(value); });
        toggle->setIsOn(on);
    };
    onClick(ReworkButton.get(), [this] { ChildReworkButton(); });
    onClick(HomeButton.get(), [this] { ClickHomeButton(); });
    onClick(self.find("Card/Close"), [this] { Close(); });
    bindToggle(musicToggle, &Q5_H_BlockColor_SettingPanel::ClickMusicToggle, audioState == 1);
    bindToggle(shakeToggle, &Q5_H_BlockColor_SettingPanel::ClickShakeToggle, shakeState == 1);
    // Drawn explicitly too, so the pictures match the stored state even if setting the toggles
    // called no handler.
    showSwitch(musicToggle, musicOpenImage, musicCloseImage, audioState == 1);
    showSwitch(shakeToggle, shakeOpenImage, shakeCloseImage, shakeState == 1);
}

// The open and close images are opposites: with both present, exactly one is active afterwards,
// and the toggle's own sprite follows the same value.
void Q5_H_BlockColor_SettingPanel::showSwitch(const eng::Handle<eng::GameObject>& toggle,
                                              const eng::Handle<eng::GameObject>& openImage,
                                              const eng::Handle<eng::GameObject>& closeImage, bool on) {
    if (eng::GameObject* t = toggle.get())
        if (auto* image = t->getComponent<eng::UiImage>()) image->setSprite(on ? "toggle_on" : "toggle_off");
    if (eng::GameObject* open = openImage.get()) open->setActive(on);
    if (eng::GameObject* close = closeImage.get()) close->setActive(!on);
}

// The choice lives in three places that must agree: the picture, the running music manager (as 1
// or 0) and storage, under the key that start reads back. Without a music manager it is still
// stored.
void Q5_H_BlockColor_SettingPanel::ClickShakeToggle(bool on) {
    showSwitch(shakeToggle, shakeOpenImage, shakeCloseImage, on);
    if (auto* music = Q5_H_BlockColor_MusicManager::Instance) music->isShake = on ? 1 : 0;
    VoskarSDK_StorageMgr::GetInstance().SetBool("Key_Vibrate", on, false);
}

void Q5_H_BlockColor_SettingPanel::ClickMusicToggle(bool on) {
    showSwitch(musicToggle, musicOpenImage, musicCloseImage, on);
    if (auto* music = Q5_H_BlockColor_MusicManager::Instance) music->isPlayAudio = on ? 1 : 0;
    VoskarSDK_StorageMgr::GetInstance().SetBool("Key_Sound", on, false);
}

void Q5_H_BlockColor_SettingPanel::ChildReworkButton() {
    invoke([this] { DelayPlay(); }, 0.157f);
}

// Gives up the current game: clears the snapshot, reports the play as failed and loads the scene
// again, which starts the next play.
void Q5_H_BlockColor_SettingPanel::DelayPlay() {
    colour_snapshot::clear();
    int index = eng::preferences().getInt(colour_snapshot::kPlayIndex, 1);
    if (auto* m = manager()) {
        // The running game's own index wins over the stored one. On play 4, for example, 4 is
        // reported and 5 is stored; with no manager the stored index is used, or 1 if there is
        // none.
        index = m->daDianIndex;
        m->leaveWithoutSaving();
    }
    VoskarSDKManager::GetInstance().DotGameFail(Q5_H_BlockColor_GameManager::kGameName, index);
    eng::preferences().setInt(colour_snapshot::kPlayIndex, index + 1);
    world().loadScene(Q5_H_BlockColor_GameManager::kSceneName);
}

void Q5_H_BlockColor_SettingPanel::ClickHomeButton() {
    Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
}

void Q5_H_BlockColor_SettingPanel::Close() {
    hidePanel(gameObject());
}

// ---------------------------------------------------------------- help

void Q5_H_BlockColor_HelpPanel::start() {
    findParts();
    onClick(HelpButton01.get(), [this] { ClickHelpButton01(); });
    onClick(HelpButton02.get(), [this] { ClickHelpButton02(); });
    onClick(HelpButton03.get(), [this] { ClickHelpButton03(); });
    onClick(HelpButton04.get(), [this] { ClickHelpButton04(); });
    onClick(gameObject().find("Card/Close"), [this] { Close(); });
}

void Q5_H_BlockColor_HelpPanel::findParts() {
    eng::GameObject& self = gameObject();
    HelpButton01 = handleOf(self.find("Card/HelpButton01"));
    HelpButton02 = handleOf(self.find("Card/HelpButton02"));
    HelpButton03 = handleOf(self.find("Card/HelpButton03"));
    HelpButton04 = handleOf(self.find("Card/HelpButton04"));
    HelpText = handleOf(self.find("Card/HelpText"));
    HelpAnima = handleOf(self.find("Card/HelpAnima"));
    langueLabel = HelpText;  // the page text is the label the pages rewrite
}

// Page 2, for example, shows the text helpContent02 and the picture Tutorial_2, and dims buttons
// 1, 3 and 4 to 0.55. A page outside 1 to 4 changes nothing, which also keeps the table lookups in
// range.
void Q5_H_BlockColor_HelpPanel::ClickHelpButton(int page) {
    // Page 4 shows the fifth tutorial, as the help pages always have.
    static constexpr const char* kTutorials[] = {"Tutorial_1", "Tutorial_2", "Tutorial_3", "Tutorial_5"};
    if (page < 1 || page > 4) return;
    // The background panel calls this right after activating the panel, before start has filled
    // the handles. Only the parts are found here; the button listeners are still added by start.
    if (!HelpButton01) findParts();  // opened before its first frame
    if (eng::GameObject* text = langueLabel.get())
        if (auto* label = text->getComponent<Q5_H_BlockColor_i18nLabel>()) {
            label->setI18n_string("helpContent0" + std::to_string(page));
            label->setEndValue();
        }
    if (eng::GameObject* picture = HelpAnima.get())
        if (auto* image = picture->getComponent<eng::UiImage>()) image->setSprite(kTutorials[page - 1]);
    const eng::Handle<eng::GameObject>* buttons[] = {&HelpButton01, &HelpButton02, &HelpButton03,
                                                     &HelpButton04};
    for (int k = 1; k <= 4; ++k)
        if (eng::GameObject* button = buttons[k - 1]->get())
            if (auto* image = button->getComponent<eng::UiImage>()) image->color.a = k == page ? 1.0f : 0.55f;
}

void Q5_H_BlockColor_HelpPanel::Close() {
    hidePanel(gameObject());
}

// ---------------------------------------------------------------- background buttons

void Q5_H_BlockColor_BGPanel::awake() {
    questionButton = handleOf(gameObject().find("QuestionButton"));
    settingButton = handleOf(gameObject().find("SettingButton"));
    onClick(questionButton.get(), [this] { ClickQuestionButton(); });
    onClick(settingButton.get(), [this] { ClickSettingButton(); });
    canvas2 = handleOf(world().find("Canvas2"));
    helpPanel = handleOf(world().find("Canvas2/HelpPanel"));
    settingPanel = handleOf(world().find("Canvas2/SettingPanel"));
}

void Q5_H_BlockColor_BGPanel::ClickQuestionButton() {
    auto* m = manager();
    // Neither panel opens while onMatch is set, so a click during that time is simply dropped.
    if (!m || m->onMatch) return;
    // The lookup in awake may have found nothing, so an empty handle is tried again at the click.
    if (!helpPanel) helpPanel = handleOf(world().find("Canvas2/HelpPanel"));
    if (eng::GameObject* panel = helpPanel.get()) {
        colourPanelShow(*panel);
        // Each opening begins on page 1, whatever page was showing at the last close.
        if (auto* help = panel->getComponent<Q5_H_BlockColor_HelpPanel>()) help->ClickHelpButton01();
    }
    m->SetIsOpenPanel(true);
}

void Q5_H_BlockColor_BGPanel::ClickSettingButton() {
    auto* m = manager();
    if (!m || m->onMatch) return;
    if (!settingPanel) settingPanel = handleOf(world().find("Canvas2/SettingPanel"));
    if (eng::GameObject* panel = settingPanel.get()) colourPanelShow(*panel);
    m->SetIsOpenPanel(true);
    VoskarSDKManager::GetInstance().showSpotByPause();
    // The save comes a second after the click, and Save looks up the manager again because it may
    // have gone by then.
    invoke([this] { Save(); }, 1.0f);
}

void Q5_H_BlockColor_BGPanel::Save() {
    if (auto* m = manager()) m->SaveObjectToJson();
}
