/*
 * Keeps one book of guides with their done flags, and shows a pending guide either as an overlay
 * on the running game or as a panel of picture pages. ShowGuide picks the form from the guide's
 * data; the overlay turns that data into a one-step script for the tutorial runner, while the
 * panel pages through texts and pictures by itself. Both forms report back through
 * finishCurLvGuideInfo, which writes the flags to storage when the book accepts the change. The
 * overlay is reached through its static instance, so game actions can end its step without holding
 * a pointer to it.
 */
#include "bubble/guides.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bubble/ball_item.h"
#include "bubble/bubble_i18n.h"
#include "bubble/bubble_module.h"
#include "bubble/game_manager.h"
#include "bubble/rules/stored_records.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_space.h"
#include "framework/kit/tutorial_runner.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/ui_manager.h"

namespace bubble {

namespace {

// The single book shared by everything here. It stays null until OnInit fills it, so code outside
// OnInit goes through book(), which loads on first use.
std::unique_ptr<GuideBook>& bookSlot() {
    static std::unique_ptr<GuideBook> book;
    return book;
}

// Writes the flags of all guides as one string under one key. The slot is dereferenced unchecked,
// so the book must exist before this is called.
void storeFlags() {
    VoskarSDK_StorageMgr::GetInstance().SetString(kKeyGuide, dumpGuideStatus(bookSlot()->status()));
}

// The props' guides (their cookies) point at the first ball of the launcher's tray that carries a prop.
bool isPropCookie(std::string_view cookie) {
    static constexpr std::string_view kCookies[] = {"bomb", "univers", "fireBall", "flashBall2"};
    return std::find(std::begin(kCookies), std::end(kCookies), cookie) != std::end(kCookies);
}

// Walks the tray in order and returns the first ball that both has a non-normal type and already
// has its scene object; null when there is no game manager or no such ball.
eng::GameObject* loadedProp() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (!manager) return nullptr;
    for (const BallRef& ball : manager->rules().queue.shootBallDataInfo)
        if (ball && ball->ballTypeInShoot != BallType::normalBall && ball->ball)
            return &ball->ball->gameObject();
    return nullptr;
}

void setLabelKey(eng::GameObject* object, const std::string& key) {
    if (!object) return;
    if (auto* label = object->getComponent<Q5_07_MoTaVe_i18nLabel>()) label->setI18n_string(key);
}

}  // namespace

// ---------------------------------------------------------------- data and flags

void Q5_07_MoTaVe_elementGuideData::OnInit() {
    // Without the asset the text stays an empty JSON object, so the book is still built and later
    // lookups need no special case.
    std::string text = "{}";
    if (auto asset = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>("config/guideData"))
        text = asset->text;
    else
        eng::logWarn("bubble: no config/guideData; no guides");
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    // Replaces any earlier book, so references taken from book() do not survive a second OnInit.
    bookSlot() = std::make_unique<GuideBook>(parseGuideData(text, "config/guideData"),
                                             parseGuideStatus(store.GetString(kKeyGuide, "{}")));
    // Storage is written only when the data holds guides the stored flags lacked, not on each
    // start.
    if (bookSlot()->fillMissing()) storeFlags();
}

GuideBook& Q5_07_MoTaVe_elementGuideData::book() {
    if (!bookSlot()) OnInit();
    return *bookSlot();
}

const Q5_07_MoTaVe_Stct_guideInfo* Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo(std::string_view key) {
    return book().pending(key);
}

// May be called repeatedly for one guide, as several closing paths do: storage is touched only
// when finish() returns true.
void Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(std::string_view key) {
    if (book().finish(key)) storeFlags();
}

// ---------------------------------------------------------------- dispatch

bool Q5_07_MoTaVe_GuideManager::ShowGuide(const std::string& key) {
    const Q5_07_MoTaVe_Stct_guideInfo* pending = Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo(key);
    if (!pending) return false;
    // Copied because SetGuide may first finish another guide in the same book before it reads this
    // data.
    Q5_07_MoTaVe_Stct_guideInfo info = *pending;
    auto& panels = VoskarSDK_UIManager::GetInstance();
    if (info.isGuideInGame) {
        // An overlay whose guide has just been finished is on its way out: a new one takes over.
        if (auto* open = Q5_07_MoTaVe_GuideInGamePanel::instance; open && !open->finished()) {
            open->SetGuide(key, info);
            return true;
        }
        auto prefab = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_Prefab>("prefab/layer/guideInGamePanel");
        eng::World* world = eng::World::currentOrNull();
        eng::GameObject* canvas = world ? world->find("Canvas") : nullptr;
        eng::GameObject* overlay = prefab && canvas ? prefab->Instantiate(canvas) : nullptr;
        auto* panel = overlay ? overlay->getComponent<Q5_07_MoTaVe_GuideInGamePanel>() : nullptr;
        if (!panel) {
            eng::logWarn("bubble: the in-game guide overlay does not build; guide ", key, " not shown");
            return false;
        }
        // Anchors at opposite corners with zero offsets stretch the overlay over the whole canvas,
        // whatever size the prefab was saved with.
        eng::Transform& t = overlay->transform();
        t.setAnchors({0, 0}, {1, 1});
        t.setOffsets({0, 0}, {0, 0});
        t.setLocalScale(eng::Vec3::one());
        panel->SetGuide(key, info);
    } else {
        // The key is captured by value, and the panel looks the guide up again in init() rather
        // than receiving the copy made above.
        panels.ShowPanel<Q5_07_MoTaVe_guidePanel>("guidePanel",
                                                  [key](Q5_07_MoTaVe_guidePanel& panel) { panel.init(key); });
    }
    return true;
}

// Does nothing when no overlay is open or its runner has not been added yet, so the game can
// report each action without asking whether a guide is showing.
void Q5_07_MoTaVe_GuideManager::act(std::string_view action) {
    if (auto* open = Q5_07_MoTaVe_GuideInGamePanel::instance)
        if (kit::TutorialRunner* runner = open->runner()) runner->act(action);
}

void Q5_07_MoTaVe_GuideManager::propUnloaded() {
    if (auto* open = Q5_07_MoTaVe_GuideInGamePanel::instance; open && isPropCookie(open->guideCookie))
        open->FinishedGuide(true);
}

// ---------------------------------------------------------------- the in-game overlay

Q5_07_MoTaVe_GuideInGamePanel* Q5_07_MoTaVe_GuideInGamePanel::instance = nullptr;

void Q5_07_MoTaVe_GuideInGamePanel::awake() {
    instance = this;
}

void Q5_07_MoTaVe_GuideInGamePanel::onDestroy() {
    // Cleared only by the overlay that still owns the slot; a newer one may have registered before
    // the old one is destroyed.
    if (instance == this) instance = nullptr;
}

kit::TutorialRunner* Q5_07_MoTaVe_GuideInGamePanel::runner() const {
    return gameObject().getComponent<kit::TutorialRunner>();
}

// Sets up the overlay for a guide, and can be called again on an open overlay to switch guides. It
// resets the finished state, finds the target, places the board, finger and arrow, then starts the
// runner on a single step.
void Q5_07_MoTaVe_GuideInGamePanel::SetGuide(const std::string& key,
                                             const Q5_07_MoTaVe_Stct_guideInfo& info) {
    // A guide that gives way to another on the same overlay counts as seen.
    if (!guideKey.empty() && !finished_ && guideKey != key)
        Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(guideKey);
    guideKey = key;
    guideCookie = info.cookie;
    finished_ = false;
    eng::GameObject& root = gameObject();
    eng::World& world = root.world();
    if (eng::GameObject* board = root.find("tra_desNoBtn")) {
        // boardY counts downward from 640 above the centre: a boardY of 200 puts the board at y =
        // 440.
        board->transform().setLocalPosition({0, 640 - info.boardY, 0});
        if (!info.desKey.empty()) setLabelKey(board->find("lab"), info.desKey.front());
    }
    // A named target wins; without one, a prop guide points at the loaded prop. With no target at
    // all the guide still runs, but without hole, finger or arrow.
    eng::GameObject* target = !info.target.empty()        ? world.find("Canvas/" + info.target)
                              : isPropCookie(info.cookie) ? loadedProp()
                                                          : nullptr;
    if (!target && !info.target.empty()) eng::logWarn("bubble: guide ", key, " finds no ", info.target);

    kit::TutorialStep step;
    if (target) step.targetObject = target->handle();
    step.hole = !info.hole.empty() && target;
    step.holeShape = info.hole == "circle" ? eng::HoleShape::Circle : eng::HoleShape::Rect;
    step.holePadding = info.padding;
    step.holeFeather = 18;
    step.holeShrinkFrom = 3;  // the cut-out closes in on what it shows
    step.holeShrinkTime = 0.35f;
    step.endsOn = info.endsOn;
    kit::TutorialScript script{.flag = info.cookie, .steps = {step}};

    fingerDrag_ = info.fingerDrag;
    fingerClock_ = 0;
    if (eng::GameObject* finger = root.find("finger")) finger->setActive(target && info.fingerDrag);
    target_ = target ? target->handle() : eng::Handle<eng::GameObject>();
    // The arrow points at the target unless the finger shows the move.
    if (eng::GameObject* arrow = root.find("ARrow")) arrow->setActive(target && !info.fingerDrag);
    kit::TutorialHooks hooks;
    std::string guide = key;
    // The flag name handed in by the runner is ignored: the book is keyed by the guide's key,
    // while the script carries its cookie.
    hooks.storeFlag = [guide](const std::string&) {
        Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(guide);
    };
    auto self = handleAs<Q5_07_MoTaVe_GuideInGamePanel>();
    // Holds a handle instead of `this`, since the overlay may be gone by the time the runner calls
    // back.
    hooks.finished = [self] {
        if (auto* panel = self.get()) panel->FinishedGuide(true);
    };
    kit::TutorialRunner* run = runner();
    // The runner is added once and reused when the overlay switches to another guide.
    if (!run) run = root.addComponent<kit::TutorialRunner>();
    run->begin(std::move(script), std::move(hooks), root);
    if (eng::HoleMask* mask = run->mask()) mask->color = {0.03f, 0.04f, 0.16f, 0.72f};
    // Done after begin(), which is given this root to work in, so that the board and then the
    // arrow end up as the last children and draw over the rest.
    if (eng::GameObject* board = root.find("tra_desNoBtn")) board->transform().setAsLastSibling();
    if (eng::GameObject* arrow = root.find("ARrow")) arrow->transform().setAsLastSibling();
}

void Q5_07_MoTaVe_GuideInGamePanel::FinishedGuide(bool closePanel) {
    if (finished_) return;
    // Set before anything else happens, so a repeated call returns early, and ShowGuide builds a
    // new overlay instead of reusing one on its way out.
    finished_ = true;
    Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(guideKey);
    if (closePanel) world().destroy(&gameObject());
}

void Q5_07_MoTaVe_GuideInGamePanel::update() {
    fingerClock_ += world().time().deltaTime;
    eng::GameObject& root = gameObject();
    if (eng::GameObject* arrow = root.find("ARrow"); arrow && arrow->activeSelf()) {
        // Above the target wherever it moves (the HUD slides in at a level start), bobbing gently.
        if (eng::GameObject* target = target_.get()) {
            // The arrow is put back on the target each frame before the offset is added, so the
            // offset never accumulates; it swings between 100 and 120 above.
            eng::UiSpace::moveOnto(*arrow, *target);
            float bob = 10 * std::sin(fingerClock_ * 5);
            arrow->transform().setLocalPosition(arrow->transform().localPosition() +
                                                eng::Vec3{0, 110 + bob, 0});
        }
    }
    if (!fingerDrag_) return;
    eng::GameObject* finger = root.find("finger");
    if (!finger || !finger->activeSelf()) return;
    // The aim shown as a drag from the launcher up and to the right, over and over.
    float t = std::fmod(fingerClock_, 1.6f) / 1.3f;
    t = std::min(t, 1.0f);
    finger->transform().setLocalPosition({30 + 170 * t, -330 + 250 * t, 0});
}

// ---------------------------------------------------------------- picture pages

void Q5_07_MoTaVe_guidePanel::onShow() {
    VoskarSDK_BasePanel::onShow();
    bubble_module::play("wing");
}

// Expects the guide to be still pending; otherwise curGuideInfo keeps what it held. Paging starts
// from page 1.
void Q5_07_MoTaVe_guidePanel::init(const std::string& key) {
    guideInfoKey = key;
    if (const auto* info = Q5_07_MoTaVe_elementGuideData::getCurLvGuideInfo(key)) curGuideInfo = *info;
    setStemp(1);
}

void Q5_07_MoTaVe_guidePanel::setStemp(int value) {
    // A guide without pictures counts as one page, which keeps the clamp below valid and shows the
    // close button at once.
    const int pages = std::max<int>(1, static_cast<int>(curGuideInfo.imgUrl.size()));
    curStemp = std::clamp(value, 1, pages);
    eng::GameObject& root = gameObject();
    eng::GameObject* last = root.find("Window/btns/btn_lastStemp");
    eng::GameObject* next = root.find("Window/btns/btn_nextStemp");
    eng::GameObject* shut = root.find("Window/btns/btn_close");
    bool hasLast = curStemp > 1;
    if (last) last->setActive(hasLast);
    if (next) next->setActive(pages > 1 && curStemp < pages);
    if (shut) shut->setActive(curStemp == pages);
    // Next and close are never active together, so they share one spot: centred on the first page,
    // moved right once the back button shows. With three pages, page 2 has back and next, page 3
    // back and close.
    float x = hasLast ? 134.0f : 0.0f;
    for (eng::GameObject* b : {next, shut})
        if (b) b->transform().setLocalPosition({x, 0, 0});
    auto index = static_cast<std::size_t>(curStemp - 1);
    // Texts and pictures are checked separately because their lists may differ in length; a page
    // lacking one leaves that element as it was.
    if (index < curGuideInfo.desKey.size())
        setLabelKey(root.find("Window/lab_des"), curGuideInfo.desKey[index]);
    if (index < curGuideInfo.imgUrl.size())
        if (eng::GameObject* picture = root.find("Window/frame/guideSke"))
            if (auto* image = picture->getComponent<eng::UiImage>())
                image->setSprite(curGuideInfo.imgUrl[index]);
}

void Q5_07_MoTaVe_guidePanel::buttonCallBack(const std::string& id) {
    if (closing_) return;
    const int pages = std::max<int>(1, static_cast<int>(curGuideInfo.imgUrl.size()));
    if (id == "lastStemp") {
        if (curStemp <= 1) return;
        bubble_module::play("ButtonClick");
        setStemp(curStemp - 1);
    } else if (id == "nextStemp" && curStemp < pages) {
        bubble_module::play("ButtonClick");
        setStemp(curStemp + 1);
    } else if (id == "close" || id == "nextStemp") {
        bubble_module::play("close");
        // Set before hiding, so further taps while the panel goes away are ignored.
        closing_ = true;
        Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(guideInfoKey);
        hideSelf();
    }
}

void Q5_07_MoTaVe_guidePanel::onClose() {
    // Closed in any way, the guide is done.
    Q5_07_MoTaVe_elementGuideData::finishCurLvGuideInfo(guideInfoKey);
    VoskarSDK_BasePanel::onClose();
}

void registerGuideComponents() {
    eng::defineComponent<Q5_07_MoTaVe_GuideInGamePanel>("Q5_07_MoTaVe_GuideInGamePanel");
    {
        auto def = eng::defineComponent<Q5_07_MoTaVe_guidePanel>("Q5_07_MoTaVe_guidePanel");
        VoskarSDK_BasePanelFields(def);
        // Binds the handler under a string name, which has to stay in step with whatever refers to
        // it by that name.
        def.method("buttonCallBack", &Q5_07_MoTaVe_guidePanel::buttonCallBack);
    }
}

}  // namespace bubble
