/*
 * Runs the classic game controller as the nine-grid game by giving it another profile and wrapping
 * its life cycle. The mode's keys are lent before the classic awake() and given back after the
 * classic onDestroy(), so the controller's whole life falls between the two.
 */
#include "blockmodes/ninegrid/sudoku_game.h"

#include "blockmodes/ninegrid/rules/ninegrid_rules.h"
#include "blockmodes/ninegrid/sudoku_global.h"

const ClassicModeProfile& Q5_BSudoku_Game::nineGridProfile() {
    // Built on the first call and kept for the process, so the returned reference stays valid and
    // callers may hold it.
    static const ClassicModeProfile profile = [] {
        ClassicModeProfile p;
        p.rows = ninegrid::kRows;
        p.cols = ninegrid::kCols;
        p.itemWidth = ninegrid::kItemWidth;
        p.boardScale = 0.852f;
        p.pieceCellWidth = ninegrid::kItemWidth;
        p.cellViewSize = ninegrid::kCellViewSize;
        p.flashSize = ninegrid::kFlashSize;
        p.flashLift = ninegrid::kFlashLift;
        p.markSize = ninegrid::kMarkSize;
        p.trayScale = ninegrid::kTrayScale;
        p.catalogue = "Q5_BSudoku/config/blockItem";
        p.boxLines = true;
        p.basketItem = "Q5_BSudoku/prefab/item/basketItem";
        p.guideName = "sudoku";
        p.overMaskKey = "";
        p.darkRowDelay = 0.06f;
        p.gameOverWaitsForStars = false;
        p.shakeOnClear = false;
        p.starKeepsScale = true;
        p.hubComboLanguage = true;
        p.settingsPause = false;
        p.magnetVideoEvent = "video_chitie_sudoku";
        p.openGameover = [] { Q5_BSudoku_Global::showUiPrefabCommon("gameover", true); };
        return p;
    }();
    return profile;
}

const ClassicModeProfile& Q5_BSudoku_Game::profile() const {
    return nineGridProfile();
}

void Q5_BSudoku_Game::awake() {
    // Before the classic controller wakes: its HUD and pieces read the keys from their first frame.
    Q5_BSudoku_Global::enterScene();
    Q5_BNormal_Game::awake();
}

void Q5_BSudoku_Game::start() {
    // Fills the prop prices before the classic start(), so code run from there finds them.
    Q5_BSudoku_Global::init();
    Q5_BNormal_Game::start();
}

void Q5_BSudoku_Game::onDestroy() {
    // The classic teardown goes first: anything it still saves must land under the nine-grid's
    // keys, not the classic game's.
    Q5_BNormal_Game::onDestroy();
    Q5_BSudoku_Global::leaveScene();
}
