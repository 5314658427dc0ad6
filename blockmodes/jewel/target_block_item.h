#pragma once
// The jewel mode's cell views: a block or a jewel on the board (one view per jewel, scaled to its square)
// and each cell of a tray piece; and the ice overlay of one iced cell.
#include <string>

#include "hub/q5_block_figer_action.h"

class Q5_BTarget_BlockItem : public Q5_BLOCK_BlockItem {
  public:
    std::string sp_wood = "jewel_block";
    std::string sp_red = "jewel_red";
    std::string sp_yellow = "jewel_yellow";
    std::string sp_purple = "jewel_purple";

    bool isJewel() const { return code > 10; }
    // The block look, or the jewel of the level's colour scaled to its side.
    void initType();
    // Normal, lit (a line about to clear) or dark (the level is over).
    void setStatus(int status) override;
};

class Q5_BTarget_FrozenItem : public eng::Component {
  public:
    int n = 0;
    int m = 0;
};
