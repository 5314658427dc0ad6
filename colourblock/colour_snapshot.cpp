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
    eng::logInfo("选择区域数量：", tray.SelectColorNum);
    prefs.setString(kSelectArea, colourblock::selectAreaToJson(tray));
    const std::string holderList = colourblock::holderAreaToJson(tray);
    eng::logInfo("holderList:", holderList);
    prefs.setString(kHolderArea, holderList);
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
    auto none = [](const std::string& text) { return text.empty() || text == "[]"; };
    const std::string board = prefs.getString(kCenterArea);
    if (none(board)) {
        eng::logInfo("中心区域文件获取失败");
    } else {
        out.board = colourblock::boardFromJson(board);
        if (!out.board) return Restored{};  // the board's reader logged why
    }
    const std::string selectArea = prefs.getString(kSelectArea);
    const std::string holderArea = prefs.getString(kHolderArea);
    if (none(selectArea))
        eng::logInfo("选择区域文件获取失败");
    else
        eng::logInfo("选择区域文件:", selectArea);
    if (none(holderArea))
        eng::logInfo("暂存区域文件获取失败");
    else
        eng::logInfo("暂存区域文件:", holderArea);
    colourblock::Tray tray;
    if (!colourblock::trayFromJson(selectArea, prefs.getInt(kSelectColorNum, 0), holderArea, tray))
        return Restored{};
    out.tray = std::move(tray);
    return out;
}

}  // namespace colour_snapshot
