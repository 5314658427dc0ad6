#pragma once
// What an award dialog shows: the awards a claim, purchase or win has already paid, one line per kind in
// the order they first appear, and the same lines doubled once a video has paid them again.
#include <string>
#include <vector>

namespace kit {

struct AwardLine {
    std::string kind;  // "coin" or a prop key
    int amount = 0;
    bool operator==(const AwardLine&) const = default;
};

class AwardSummary {
  public:
    // Adds to the line of the kind (saturating); amounts of 0 or less show nothing.
    void add(const std::string& kind, int amount);
    const std::vector<AwardLine>& lines() const { return lines_; }
    int amountOf(const std::string& kind) const;
    // The lines paid once more.
    AwardSummary doubled() const;

  private:
    std::vector<AwardLine> lines_;
};

}  // namespace kit
