#pragma once
// Which pictures show a ball: the body sprite of an element id ("3", "1&4", "12", "903", "15&2", "4&52"),
// the cover sprite of a cover and the steps it has left, the aim-dot sprite of a colour, the marker for
// snipe balls, and the tint of a colour's effects.
#include <string>
#include <string_view>

#include "bubble/rules/elements.h"

namespace bubble_art {
// Body sprite of an id: "ball_<c>" for a colour, "ball_<a>_<b>" for two colours (lower first), "ball_<id>"
// for the specials; a cover or snipe part does not change the body. "ball_1" for what it cannot read.
std::string bodySprite(std::string_view id);
// The prop ball of a kind ("ball_901" .. "ball_904"), empty for other kinds.
std::string propSprite(bubble::BallType kind);
// The cover's sprite with `stepsLeft` steps to go (a double chain with one left shows one chain); empty
// when there is no cover or nothing left.
std::string coverSprite(bubble::CoverType cover, int stepsLeft);
bool isSnipe(std::string_view id);
// Aim dot of the first colour of an id ("linePoint_<c>"), the plain white dot when it has none.
std::string linePointSprite(std::string_view id);
// Effect tint of the first colour of an id, "#FFFFFF" when it has none.
std::string colourHex(std::string_view id);
}  // namespace bubble_art
