#pragma once
// Configuration shared by the number-merge board and its front end: the divisor of the big-tile award, the
// room kept for the banner, the analytics mode name and the colour tint of widgets.
#include <string>

namespace eng {
class GameObject;
}

class Q5_3_2048_Config {
  public:
    static inline int awardNumLine = 1024;
    static inline float bannerHeight = 110;
    static inline std::string gameName;

    // The module menu's start-up: the board then runs inside the menu's framework set-up.
    static void init();
    // The analytics mode name of the current GameName; unknown names keep the earlier one.
    static void initName();
    // Tints the object's own image, else its text, with an HTML colour text; anything else is left alone.
    static void changeColor(const std::string& colorStr, eng::GameObject* picNode);
};
