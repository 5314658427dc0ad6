/*
 * Shows the levels as a scrolling column of pages and turns drags on it into events for the home
 * page. The map's awake loads the stored progress and publishes itself as `instance`; its start
 * then builds the recycled pages. Each page numbers its nodes, and each node asks the map through
 * `instance` how its level looks, so awake has to come before the first page fill. Positions count
 * downwards from the top of the content while page numbers count upwards, which is why item and
 * page indexes are mirrored throughout.
 */
#include "bubble/home_map.h"

#include <algorithm>
#include <cmath>

#include "bubble/bubble_module.h"
#include "bubble/home_page.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/module_values.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"

namespace bubble {

class Q5_07_MoTaVe_levelPage;

namespace {

// Added to the content height in start and to the scroll limit in returnNewestLVPage; the two must
// agree, or a jump could stop short of the bottom or pass it.
constexpr float kBottomRoom = 320;

void show(eng::GameObject& root, std::string_view path, bool on) {
    if (eng::GameObject* child = root.find(path)) child->setActive(on);
}

}  // namespace

// ---------------------------------------------------------------- a node

void Q5_07_MoTaVe_levelItem::init(int showLv) {
    curLV = showLv;
    auto* map = Q5_07_MoTaVe_scrollViewBase::instance;
    // The look is kept for onTap. Without a map the node knows its level number and leaves the
    // rest of the look at its defaults.
    look = map ? map->lookOf(showLv) : NodeLook{.level = showLv};
    eng::GameObject& node = gameObject();
    bool open = look.state != NodeState::Locked;
    // Boss art wins over the newest-level art, so a newest boss level is told apart by its mark
    // and light instead.
    if (eng::GameObject* disc = node.find("disc"))
        if (auto* image = disc->getComponent<eng::UiImage>())
            image->setSprite(look.boss ? (open ? "map_node_boss" : "map_node_boss_locked")
                             : look.state == NodeState::Newest ? "map_node_newest"
                             : open                            ? "map_node_open"
                                                               : "map_node_locked");
    if (eng::GameObject* label = node.find("lab_lv"))
        if (auto* text = label->getComponent<eng::Text>()) {
            text->setText(std::to_string(showLv));
            text->outlineColor =
                eng::Color::fromHex(mapNodeOutline(look.state)).value_or(eng::Color::black());
            // Long numbers get smaller type so they stay inside the disc.
            text->fontSize = showLv >= 10000 ? 24 : showLv >= 1000 ? 28 : 34;
        }
    // Stars fill from the left: with `look.stars` at 2, s0 and s1 light up and s2 stays empty. A
    // locked node hides the whole slots.
    for (int i = 0; i < 3; ++i) {
        std::string slot = "starPa/s" + std::to_string(i);
        show(node, slot, open);
        show(node, slot + "/on", i < look.stars);
    }
    show(node, "obj_lock", !open);
    show(node, "obj_newestLv", look.state == NodeState::Newest);
    show(node, "lightObj", look.state == NodeState::Newest);
    show(node, "bossLogo", look.boss);
    // A boss node is bigger, and the newest-level mark rises above its badge.
    if (eng::GameObject* disc = node.find("disc"))
        disc->transform().setSizeDelta(look.boss ? eng::Vec2{120, 120} : eng::Vec2{100, 100});
    if (eng::GameObject* mark = node.find("obj_newestLv"))
        mark->transform().setLocalPosition({0, look.boss ? 124.0f : 92.0f, 0});
    if (auto* button = node.getComponent<eng::Button>()) button->interactable = open;
}

void Q5_07_MoTaVe_levelItem::awake() {
    // Nodes are clones of the page pattern, so the button is wired here rather than in the template.
    if (auto* button = gameObject().getComponent<eng::Button>())
        button->addListener(eng::bindTo(*this, [this] { onTap(); }));
}

void Q5_07_MoTaVe_levelItem::onTap() {
    // onTap is also registered as a method callable by name, so it tests the look itself and does
    // not rely on the button being disabled.
    if (!look.tappable()) return;
    bubble_module::play("ButtonClick");
    Q5_07_MoTaVe_GlobalValue::goLV = curLV;
    int level = curLV;
    openLevelPanel(level);
}

// ---------------------------------------------------------------- a page

void Q5_07_MoTaVe_scrollViewItem::showPageNumber(int mapInd) {
    // The handle in `lab` outlives a change of page: when the page object is reused, the label is
    // found again and just gets new text.
    eng::GameObject* label = lab.get();
    if (!label) {
        // Made once, in test mode only: which page this is, for laying out and checking the map.
        label = world().createObject("lab", &gameObject());
        label->transform().makeRect();
        label->transform().setSizeDelta({300, 40});
        label->transform().setLocalPosition({0, 100, 0});
        auto* text = label->addComponent<eng::Text>();
        text->fontSize = 30;
        text->color = eng::Color(1, 0, 0, 1);
        text->wrap = false;
        lab = label->handle();
    }
    if (auto* text = label->getComponent<eng::Text>()) text->setText("地图：" + std::to_string(mapInd));
}

// Runs again whenever the list gives this object another page, so everything that depends on the
// page has to be set here, including turning back on what an earlier fill may have hidden.
void Q5_07_MoTaVe_scrollViewItem::init(int mapInd) {
    page = mapInd;
    auto* map = Q5_07_MoTaVe_scrollViewBase::instance;
    MapLayout layout = map ? map->layout : MapLayout{};
    if (eng::GameObject* art = gameObject().find("bg"))
        if (auto* image = art->getComponent<eng::UiImage>())
            image->setSprite(mapInd == 0 ? "map_page_first" : mapInd % 2 ? "map_page_b" : "map_page_a");
    if (VoskarSDK_GlobalValue::GameTestMode) showPageNumber(mapInd);
    eng::GameObject* nodes = gameObject().find("nodes");
    if (!nodes) return;
    // The slot is the child's order under "nodes". returnNewestLVPage finds the same node by the
    // name "n" plus the slot, so child order and names must match in the pattern. Children from
    // `perPage` on are switched off.
    for (size_t k = 0; k < nodes->transform().childCount(); ++k) {
        eng::GameObject& node = nodes->transform().child(k)->gameObject();
        const int slot = static_cast<int>(k);
        bool used = slot < layout.perPage;
        node.setActive(used);
        if (used)
            if (auto* item = node.getComponent<Q5_07_MoTaVe_levelItem>())
                item->init(mapLevelAt(mapInd, slot, layout));
    }
}

// ---------------------------------------------------------------- the map

Q5_07_MoTaVe_scrollViewBase* Q5_07_MoTaVe_scrollViewBase::instance = nullptr;

void Q5_07_MoTaVe_scrollViewBase::awake() {
    instance = this;
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    newestLV = parseNewestLV(store.GetString(kKeyNewestLV, "1"));
    Q5_07_MoTaVe_GlobalValue::newestLV = newestLV;
    // The fallback is the default table in its stored form, so a first run goes through the same
    // parser as saved data.
    unlockLVInfo =
        parseUnlockLVInfo(store.GetString(kKeyUnlockLVInfo, dumpUnlockLVInfo(defaultUnlockLVInfo())));
    Q5_07_MoTaVe_GlobalValue::mapNormalNum = layout.perPage;
}

// Works from the progress held in the map's fields, not from storage, so a node changes its look
// when those fields are updated and the page is filled again.
NodeLook Q5_07_MoTaVe_scrollViewBase::lookOf(int level) const {
    return mapNodeLook(level, unlockLVInfo, newestLV,
                       [](int data) { return Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(data); });
}

eng::ScrollRect* Q5_07_MoTaVe_scrollViewBase::scroll() const {
    return gameObject().getComponent<eng::ScrollRect>();
}

void Q5_07_MoTaVe_scrollViewBase::start() {
    eng::GameObject* box = content.get();
    eng::GameObject* pattern = pagePattern.get();
    if (!box || !pattern) {
        eng::logWarn("bubble: the level map has no content or page pattern; no map");
        return;
    }
    pattern->setActive(false);
    // Item centres lie at half a page plus a whole number of pages: with a pitch of 720, items 0
    // and 1 are centred 360 and 1080 below the top. The band starts half a window above, at -1440
    // for a window of 4.
    const eng::RecyclingList::Layout listLayout{
        .count = layout.pages,
        .window = layout.window,
        .leading = intervalY / 2,
        .pitch = intervalY,
        .bandStart = -intervalY * static_cast<float>(layout.window) / 2};
    const int pages = layout.pages;
    // Item 0 is the top and shows the last page: of 100 pages, item 0 is page 99 and item 99 is
    // page 0. The page count is copied here while itemOfPage reads `layout`, so `layout.pages`
    // must not change after the build.
    list_.build(*box, *pattern, listLayout, [pages](eng::GameObject& object, int index) {
        // Named by the page it shows, so a script finds a level's node by its path.
        object.setName("page" + std::to_string(pages - 1 - index));
        if (auto* page = object.getComponent<Q5_07_MoTaVe_scrollViewItem>()) page->init(pages - 1 - index);
    });
    // Room below the first page, so level 1 can scroll up clear of the bottom buttons.
    box->transform().setSizeDelta({box->transform().sizeDelta().x, list_.contentLength() + kBottomRoom});
    if (eng::ScrollRect* view = scroll()) {
        // The listeners hold a handle rather than `this`, so a drag event or timer that arrives
        // after the map is gone does nothing.
        auto self = handleAs<Q5_07_MoTaVe_scrollViewBase>();
        view->addBeginDragListener([self](eng::PointerEventData&) {
            if (auto* map = self.get()) map->hideBtn();
        });
        view->addEndDragListener([self](eng::PointerEventData&) {
            auto* map = self.get();
            if (!map) return;
            // The buttons come back 0.6 s after the last drag ends: 0.2 s here, 0.4 s in showBtn.
            map->dragEndTimer_ = VoskarSDKTimer::Once(
                0.2f,
                [self] {
                    if (auto* m = self.get()) {
                        // Zero means no timer is pending; clearing the id first keeps hideBtn from
                        // removing a timer that has already fired.
                        m->dragEndTimer_ = 0;
                        m->showBtn();
                    }
                },
                &map->gameObject());
        });
    }
    // Comes after the content has its size, because the scroll limit is worked out from the list's
    // length.
    returnNewestLVPage(0);
}

void Q5_07_MoTaVe_scrollViewBase::returnNewestLVPage(int lv) {
    eng::GameObject* box = content.get();
    if (!box) return;
    int level = lv > 0 ? lv : newestLV;
    // A level past the end of the map lands on the last page; its slot still comes from the level
    // number itself.
    int page = std::min(mapPageOf(level, layout), layout.pages - 1);
    // `first` is the window's lowest page. Of 100 pages, a window of 5 from page 10 ends at page
    // 14, which is item 85, and the list is shown from there.
    int first = mapWindowStart(page, layout);
    // Item indexes run from the top of the content: the window's top item is its highest page.
    list_.showFrom(itemOfPage(first + layout.window - 1));
    // The level's node a little below the viewport's centre, kept inside the content.
    const float viewHeight = gameObject().transform().rect().h;
    float nodeY = 0;
    if (eng::GameObject* pattern = pagePattern.get())
        if (eng::GameObject* node = pattern->find("nodes/n" + std::to_string((level - 1) % layout.perPage)))
            nodeY = node->transform().localPosition().y;
    // Finds the node's distance from the content top and puts it 60% down the viewport. Item 98,
    // pitch 720, node at y 100 and a view of 1280 give 360 + 70560 - 100 - 768 = 70052.
    float y = intervalY / 2 + static_cast<float>(itemOfPage(page)) * intervalY - nodeY - viewHeight * 0.6f;
    // The inner max keeps the upper limit at zero or above when the content is shorter than the
    // view, as std::clamp needs ordered bounds.
    y = std::clamp(y, 0.0f, std::max(0.0f, list_.contentLength() + kBottomRoom - viewHeight));
    box->transform().setAnchoredPosition({box->transform().anchoredPosition().x, y});
    // Leftover scroll speed would carry the map away from the level just reached.
    if (eng::ScrollRect* view = scroll()) view->stopMovement();
    list_.update();
}

int Q5_07_MoTaVe_scrollViewBase::pageAtCentre() const {
    const eng::GameObject* box = content.get();
    if (!box) return 0;
    const float viewHeight = gameObject().transform().rect().h;
    // The reverse of the sum in returnNewestLVPage. An offset of 70052 in a view of 1280 gives
    // 70332 / 720 = 97.7, so item 98, page 1 of 100. The clamp covers the extra room at the
    // bottom.
    float along = box->transform().anchoredPosition().y + viewHeight / 2 - intervalY / 2;
    int item = static_cast<int>(std::lround(along / intervalY));
    return std::clamp(layout.pages - 1 - item, 0, layout.pages - 1);
}

void Q5_07_MoTaVe_scrollViewBase::update() {
    // A smaller offset shows higher pages, so this climbs 40 units at a time towards the last page
    // and stops at 0. Steps are at least 0.06 s apart, whatever the frame rate.
    if (isAutoScroll) {
        autoTime_ += world().time().deltaTime;
        if (autoTime_ >= 0.06f)
            if (eng::GameObject* box = content.get()) {
                autoTime_ = 0;
                eng::Vec2 at = box->transform().anchoredPosition();
                box->transform().setAnchoredPosition({at.x, std::max(0.0f, at.y - 40)});
            }
    }
    list_.update();
}

// Dropping both timers stops the buttons from sliding back in the middle of a new drag begun
// within 0.6 s of the last one.
void Q5_07_MoTaVe_scrollViewBase::hideBtn() {
    if (dragEndTimer_ > 0) VoskarSDKTimer::removeTimer(dragEndTimer_);
    if (showTimer_ > 0) VoskarSDKTimer::removeTimer(showTimer_);
    dragEndTimer_ = showTimer_ = 0;
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(kDragStart, false);
}

void Q5_07_MoTaVe_scrollViewBase::showBtn() {
    if (showTimer_ > 0) VoskarSDKTimer::removeTimer(showTimer_);
    auto self = handleAs<Q5_07_MoTaVe_scrollViewBase>();
    showTimer_ = VoskarSDKTimer::Once(
        0.4f,
        [self] {
            if (auto* map = self.get()) {
                map->showTimer_ = 0;
                VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(kDragOver, true);
            }
        },
        &gameObject());
}

void Q5_07_MoTaVe_scrollViewBase::onDestroy() {
    // A newer map may have taken over `instance` already; its pointer must survive the old map's
    // end.
    if (instance == this) instance = nullptr;
}

}  // namespace bubble
