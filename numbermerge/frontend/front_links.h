#pragma once
// What the front end's panels use of the rest of the number-merge module: its sounds, the award summary,
// the tip popup, the coin flight, the tint, labels and the press effect of buttons. One place, so the
// panels read as their steps.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "numbermerge/frontend/front_store.h"

namespace merge_front {

// The module menu's sound registry, and the board scene's (silent while the board runs from the menu).
void playModuleSound(std::string_view name);
void playBoardSound(std::string_view name);

// The award summary over `parent` with the grant; `confirm` runs once when the player confirms it. The
// grant is stored before this is called: the summary only shows it.
void showAwardTip(eng::GameObject& parent, const Grant& grant, std::function<void()> confirm);
// The tip popup with a label key over `parent`.
void showTip(eng::GameObject& parent, std::string_view key);
// The scene's pool of flying coins, kept hidden under the scene's object.
void prepareCoinFlights(eng::GameObject& scene);
// Coins popping up around the middle of the screen and flying to `target`; `arrived` runs once the last
// has landed (not when `owner` is gone by then). The coins are stored before: this only shows them.
void flyCoins(eng::Component& owner, eng::GameObject& target, std::function<void()> arrived);

void tint(std::string_view colour, eng::GameObject* object);
// The label text of the module's table.
std::string labelText(std::string_view key);
// Sets the label key (and "#0") on the object's label component.
void setLabelKey(eng::GameObject* object, std::string_view key, std::string_view param = {});
// Turns a button's press effect on or off.
void setPressEffect(eng::GameObject* button, bool enabled);

// Text of an object (or one of its children by path).
void setText(eng::GameObject* object, const std::string& text);

}  // namespace merge_front

namespace merge_front {

// A rewarded video; exactly one of the actions runs, each skipped once `owner` is gone.
void requestVideo(eng::Component& owner, std::function<void()> success, std::function<void()> fail);
void showBanner();

}  // namespace merge_front
