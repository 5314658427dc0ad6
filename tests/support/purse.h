#pragma once
// A wallet over a balance that takes only what it holds, as every game's does, and counts what it took.
#include "framework/kit/rules/grant.h"

namespace kit::test {

struct Purse {
    int balance = 0;
    int taken = 0;
    kit::Wallet wallet() {
        kit::Wallet w;
        w.addCoins = [this](int coins) { balance += coins; };
        w.takeCoins = [this](int coins) {
            if (coins > balance) return false;
            balance -= coins;
            taken += coins;
            return true;
        };
        return w;
    }
};

}  // namespace kit::test
