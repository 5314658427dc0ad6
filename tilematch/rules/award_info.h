#pragma once
// A reward as tasks, the check-in and the reward popup pass it: the award kind (a row id of the task award
// table: 1 undo, 2 hint, 3 shuffle, 4 gold) and the amount.
namespace zapi {

struct ZaPi_AwardInfo {
    int ID = 0;
    int Num = 0;
    bool operator==(const ZaPi_AwardInfo&) const = default;
};

}  // namespace zapi

using ZaPi_AwardInfo = zapi::ZaPi_AwardInfo;
