// Stored preference text: outside text as the stored value of records and of the key index, read back
// through the storage manager.
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "framework/storage_mgr.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
struct Record {
    int level = 0;
    unsigned stars = 0;
    float time = 0;
    std::vector<int> cells;
    std::map<std::string, long long> counts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, level, stars, time, cells, counts)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    auto& prefs = eng::preferences();
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    const std::string value(fuzz::text(data, size));
    prefs.setString(VoskarSDK_StorageMgr::FullKey("record", true), value);
    (void)store.GetObject<Record>("record");
    (void)store.GetObject<std::vector<int>>("record");
    (void)store.GetObject<int>("record");
    prefs.setString(VoskarSDK_StorageMgr::AllKeyName, value);
    (void)store.GetAllKey();
    prefs.deleteAll();
    return 0;
}
