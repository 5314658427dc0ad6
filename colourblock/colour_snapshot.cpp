#include "colourblock/colour_snapshot.h"

#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace colour_snapshot {

void save(const colourblock::Board& board, const colourblock::Tray& tray, int currentScore) {
    auto& prefs = eng::preferences();
    prefs.setString(kCenterArea, colourblock::boardToJson(board));
    prefs.setInt(kSelectColorNum, tray.SelectColorNum);
    prefs.setString(kSelectArea, colourblock::selectAreaToJson(tray));
    prefs.setString(kHolderArea, colourblock::holderAreaToJson(tray));
    prefs.setInt(kCurrentScore, currentScore);
}

void saveFinished(int currentScore) {
    auto& prefs = eng::preferences();
    prefs.setString(kCenterArea, "[]");
    prefs.setInt(kSelectColorNum, 0);
    prefs.setString(kSelectArea, "[]");
    prefs.setString(kHolderArea, "[]");
    prefs.setInt(kCurrentScore, currentScore);
}

void clear() {
    auto& prefs = eng::preferences();
    prefs.setString(kCenterArea, "");
    prefs.setString(kSelectArea, "");
    prefs.setString(kHolderArea, "");
    prefs.setInt(kSelectColorNum, 0);
    prefs.setInt(kCurrentScore, 0);
}

Restored restore() {
    auto& prefs = eng::preferences();
    Restored out;
    const std::string board = prefs.getString(kCenterArea);
    if (!board.empty() && board != "[]") {
        out.board = colourblock::boardFromJson(board);
        if (!out.board) return Restored{};  // the board's reader logged why
    }
    colourblock::Tray tray;
    if (!colourblock::trayFromJson(prefs.getString(kSelectArea), prefs.getInt(kSelectColorNum, 0),
                                   prefs.getString(kHolderArea), tray))
        return Restored{};
    out.tray = std::move(tray);
    return out;
}

}  // namespace colour_snapshot
