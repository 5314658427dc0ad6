/*
 * Registers the page and button types of three modes with the engine's component registry, so that
 * templates can name them and fill their fields. Two function templates hold the field and method
 * lists once, and registration calls them with each mode's own type and name.
 */
#include "blockmodes/common/block_level_pages.h"

#include "engine/core/registry.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

template <class Page>
void definePage(const std::string& name) {
    // A member named through BlockLevelPage has the base's pointer type, so each is cast to a
    // member of Page, the type being defined.
    eng::defineComponent<Page>(name)
        .field("levelItem", static_cast<eng::Handle<eng::GameObject> Page::*>(&BlockLevelPage::levelItem))
        .field("content", static_cast<eng::Handle<eng::GameObject> Page::*>(&BlockLevelPage::content))
        .field("scroll", static_cast<eng::Handle<eng::ScrollRect> Page::*>(&BlockLevelPage::scroll))
        .method("scrollLevel", static_cast<void (Page::*)()>(&BlockLevelPage::scrollLevel))
        .method("backHome", static_cast<void (Page::*)()>(&BlockLevelPage::backHome))
        .method("closePage", static_cast<void (Page::*)()>(&BlockLevelPage::closePage))
        .method("clickCall", static_cast<void (Page::*)(const std::string&)>(&BlockLevelPage::clickCall));
}

template <class Item>
void defineItem(const std::string& name) {
    eng::defineComponent<Item>(name)
        .field("lab", static_cast<eng::Handle<eng::Text> Item::*>(&BlockLevelItem::lab))
        .field("newTag", static_cast<eng::Handle<eng::GameObject> Item::*>(&BlockLevelItem::newTag))
        .field("levelNum", static_cast<int Item::*>(&BlockLevelItem::levelNum))
        .method("clickCall", static_cast<void (Item::*)()>(&BlockLevelItem::clickCall));
}

}  // namespace

void registerBlockLevelPages() {
    // Makes a second call return at once, so that no type is defined twice.
    static bool defined = false;
    if (defined) return;
    defined = true;
    definePage<Q5_BTarget_LevelPage>("Q5_BTarget_LevelPage");
    defineItem<Q5_BTarget_LevelItem>("Q5_BTarget_LevelItem");
    definePage<Q5_BPuzzle_LevelPage>("Q5_BPuzzle_LevelPage");
    defineItem<Q5_BPuzzle_LevelItem>("Q5_BPuzzle_LevelItem");
    definePage<Q5_BSaveWood_LevelPage>("Q5_BSaveWood_LevelPage");
    defineItem<Q5_BSaveWood_LevelItem>("Q5_BSaveWood_LevelItem");
}
