#pragma once
// A reward as tasks, the check-in and the reward popup pass it: the award kind and the amount.
struct ZaPi_AwardInfo {
    int ID = 0;   // 1 undo, 2 hint, 3 shuffle, 4 gold
    int Num = 0;  // the amount
};
