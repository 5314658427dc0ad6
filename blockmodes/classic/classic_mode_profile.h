#pragma once
// What a tray block mode played by the classic controller, HUD and tray piece differs in from the classic
// 10x10 game: board size and cell width, the sizes its pooled views are drawn at, its piece catalogue and
// templates, and a few steps of its turn and game over. The classic mode plays classicModeProfile(); the
// nine-grid mode's controller returns its own.
#include <functional>
#include <string>

struct ClassicModeProfile {
    int rows = 10;
    int cols = 10;
    float itemWidth = 74.3f;
    float boardScale = 0.852f;  // board cells on screen per board unit (the tutorial finger's offsets)
    // Pooled views made for the classic cell, resized on a larger cell (0: as their template).
    float cellViewSize = 0;
    float flashSize = 0;  // the landing flash, raised by flashLift
    float flashLift = 0;
    float markSize = 0;            // fit shadows and tip lights
    float pieceCellWidth = 74.5f;  // a tray piece's cells, at the piece's own scale
    float trayScale = 0.37f;
    std::string pieceSprite;  // every tray piece's cell sprite; empty: by the shape's colour
    std::string catalogue = "Q5_BNormal/config/blockItem";
    bool boxLines = false;  // full 3x3 boxes clear too
    std::string basketItem = "Q5_BNormal/prefab/item/basketItem";
    std::string guideName;                      // tutorial steps; empty: "normal" or "bomb" by variant
    std::string overMaskKey = "over_tip_desc";  // "" keeps the over mask's own text
    float darkRowDelay = 0.1f;                  // the board darkens from the top, this much a row
    bool gameOverWaitsForStars = true;
    bool shakeOnClear = true;       // a clear of three lines or more shakes the board
    bool starKeepsScale = false;    // a flying star keeps its size on the last leg
    bool hubComboLanguage = false;  // the combo banner's language is the hub's
    bool settingsPause = true;      // the settings dialog pauses play
    std::string magnetVideoEvent;   // analytics name of the magnet video; empty: "video_chitie_<dotName>"
    std::function<void()> openGameover;  // empty: the classic game-over dialog
};

const ClassicModeProfile& classicModeProfile();
