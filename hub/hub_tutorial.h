#pragma once
// The block family's tutorials on the game kit's runner (framework/kit/tutorial_runner.h): the hub's finger
// shows each step's gesture (a drag as its "move" loop, a tap as its "touch"), and the mode's own record
// stores the flag. A mode's step is usually made at run time, pointing at the live piece and cell:
//
//   hub_tutorial::show(gameObject(), {.flag = key, .steps = {hub_tutorial::drag(*piece, *cell, "placed")}},
//                      finger(), [](const std::string& key) { MyGlobal::setBool(key, true); });
//   ...
//   hub_tutorial::finish(gameObject(), key, store);  // stores the flag once, hides the finger
#include <functional>
#include <string>

#include "framework/kit/tutorial_runner.h"

class Q5_BLOCK_FigerAction;

namespace hub_tutorial {

// The runner on `owner` (added on first use), or null with no owner.
kit::TutorialRunner* runnerOf(eng::GameObject& owner);

// Starts `script` on the runner of `owner`, with the finger `hand` (may be null: no finger) and `storeFlag`.
void show(eng::GameObject& owner, kit::TutorialScript script, Q5_BLOCK_FigerAction* hand,
          std::function<void(const std::string& flag)> storeFlag);

// A step whose finger drags from `from` to `to` (offset added to the end), ended by `endsOn`.
kit::TutorialStep drag(eng::GameObject& from, eng::GameObject& to, std::string endsOn, eng::Vec2 offset = {},
                       bool lockY = false);
// A step whose finger taps `target`, ended by `endsOn`.
kit::TutorialStep tap(eng::GameObject& target, std::string endsOn);

// Ends the tutorial: the runner on `owner` stores the flag when a step is showing, else `storeFlag` does.
void finish(eng::GameObject& owner, const std::string& flag,
            const std::function<void(const std::string& flag)>& storeFlag);

}  // namespace hub_tutorial
