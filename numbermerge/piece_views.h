#pragma once
// The board's small views: a piece (value, colour, trail while moving, coin badge, choice frame, crown), a
// launcher card (also the translucent aiming preview with its colour strip), the flash that runs up a
// column behind a shot, and the "+N" and combo tips.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
class UiImage;
class Text;
}  // namespace eng

namespace merge_view {
eng::GameObject* child(eng::GameObject& node, std::string_view name);
void setActive(eng::GameObject& node, std::string_view name, bool active);
void setText(eng::GameObject& node, std::string_view name, const std::string& text);
void setSize(eng::GameObject* node, eng::Vec2 size);
// Alpha of the object's image, else of its canvas group; values above 1 are on the 0..255 scale.
void setOpacity(float alpha, eng::GameObject* node);
}  // namespace merge_view

class Q5_3_2048_3_Piece : public eng::Component {
  public:
    int typeNum = 0;
    int row = -1;
    int col = -1;
    float angle = 0;
    float width = 0;
    float height = 0;
    bool haveCoin = false;
    eng::Vec2 liziPos;
    std::string colorStr;

    // Redraws for the value; row and column change only when 0 or more; sizes of 0 take the board's.
    void initInfo(int value, int row, int col, float width, float height);
    void initRowCol(int row, int col);
    // Turns the trail along a move direction; with show, places and shows it and hides the value.
    void pieceMove(eng::Vec2 direction, bool show);
    void tuoWeiChange(float time);
    void pieceStop();
    void showChooseKuang(bool show);
    void showCoin(bool show);
    void showMaxLizi(bool show);
    // The piece's own button, live while a prop is armed.
    void chooseRowColClick();
    void setTappable(bool tappable);
    eng::Vec2 getPieceSize() const { return {width, height}; }
};

class Q5_3_2048_3_PieceShow : public eng::Component {
  public:
    int typeNum = 2;
    float height = 0;
    bool haveCoin = false;
    // tipMode: the aiming preview, with its colour strip reaching down past the bottom row.
    void initInfo(int value, float width, float height, bool tipMode);
    void showCoin(bool show);
};

class Q5_3_2048_3_RunPanl : public eng::Component {
  public:
    void initMovePanl(const std::string& color, float width, float height);
    void setHeight(float height);
};

class Q5_3_2048_3_ScoreNumTip : public eng::Component {
  public:
    void initInfo(int num, bool isUp, std::function<void()> cb);
};

class Q5_3_2048_3_CombTip : public eng::Component {
  public:
    void initNum(int num);
};

// The hammer-blow burst, coloured after the smashed value.
class Q5_3_2048_3_ChuiZi : public eng::Component {
  public:
    void initColor(int num);
};
