#pragma once
// The bubble shooter's tutorials as data: "config/guideData" maps a guide key (a level number as text, a
// prop's guide key, a moment of play) to a guide record, and the stored "guide" keeps a done flag per
// cookie. A finished cookie is never offered again; several keys may share one cookie.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

struct Q5_07_MoTaVe_Stct_guideInfo {
    std::string cookie;
    bool isGuideInGame = false;  // true: the overlay over the running game; false: picture pages
    bool hasBtn = false;
    float boardY = 490;
    bool isShowBg = true;
    bool clickShaderToClose = true;
    std::vector<std::string> desKey;
    std::vector<std::string> imgUrl;  // picture pages: one picture per page
    // The overlay's step: what it points at (a path in the game scene), the hole cut around it, and the
    // action that ends it ("tap" on the target, or one the game reports: "shot", "swap").
    std::string target;
    std::string hole;  // "circle", "rect" or empty
    float padding = 12;
    std::string endsOn = "tap";
    bool fingerDrag = false;  // the finger shows a drag from the target upwards (aiming)
};

using GuideTable = std::map<std::string, Q5_07_MoTaVe_Stct_guideInfo>;
using GuideStatus = std::map<std::string, bool>;

// The table from the file; a record or member of the wrong type is skipped with a log line.
GuideTable parseGuideData(std::string_view text, std::string_view source);
// The stored flags; text that does not parse reads as no flags with a log line.
GuideStatus parseGuideStatus(std::string_view text);
std::string dumpGuideStatus(const GuideStatus& status);

// The guides and their flags together.
class GuideBook {
  public:
    GuideBook() = default;
    GuideBook(GuideTable table, GuideStatus status);

    // The record of a key that is still pending.
    const Q5_07_MoTaVe_Stct_guideInfo* pending(std::string_view key) const;
    // Marks the key's cookie done; false when the file lacks the key.
    bool finish(std::string_view key);
    // With no flags at all, every cookie of the table gets false (true when that changed the flags).
    bool fillMissing();

    const GuideStatus& status() const { return status_; }
    const GuideTable& table() const { return table_; }

  private:
    GuideTable table_;
    GuideStatus status_;
};

}  // namespace bubble
