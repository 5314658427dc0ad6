#pragma once
// The four props (flash, fire, bomb, universal ball) and their stock as the stored list holds it.
#include <string>
#include <vector>

#include "bubble/rules/elements.h"

namespace bubble {

struct Q5_07_MoTaVe_Strct_prop {
    BallType type = BallType::none;
    int id = 0;
    std::string imgUrl;
    std::string nameImgUrl;
    std::string desImgUrl;
    std::string guideKey;
    float gold = 0;
    std::vector<float> iconPos;
};

struct Q5_07_MoTaVe_Strct_propNumInfo {
    int type = 0;
    int num = 0;
    bool operator==(const Q5_07_MoTaVe_Strct_propNumInfo&) const = default;
};
using PropStock = std::vector<Q5_07_MoTaVe_Strct_propNumInfo>;

class Q5_07_MoTaVe_propData {
  public:
    static constexpr const char* ON_PROP_CHANGE = "ON_PROP_CHANGE";
    static void Init();
    static const std::vector<Q5_07_MoTaVe_Strct_prop>& propArr();
    // The row of `type` (the last match); an empty row when none.
    static Q5_07_MoTaVe_Strct_prop getPropInfo(BallType type);
    // Count of the last record of that kind (0 when none).
    static int getPropNum(const PropStock& stock, BallType type);
    // Adds num (may be negative) to the first record of the kind, or appends one.
    static void addProp(PropStock& stock, BallType type, int num);
    static bool judgeIsInitiativeProp(BallType type);
};

}  // namespace bubble
