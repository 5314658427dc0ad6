#pragma once
// The more-games dialog: each button enters another game behind the curtain; any press stops the hub's sound.
#include <string>

#include "hub/q5_block_dia_base.h"

class Q5_BLOCK_MoreGameDia : public Q5_BLOCK_DiaBase {
  public:
    void btnCall(const std::string& type);
    // The scene a button enters; empty for an unknown one.
    static std::string sceneFor(const std::string& type);
};
