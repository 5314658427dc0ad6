// Task and shop configurations: outside text read as the number-merge shop and task tables, the hub's store
// table and the hub's task lists.
#include "engine/core/json.h"
#include "hub/q5_block_records.h"
#include "hub/q5_block_store_page.h"
#include "numbermerge/frontend/shop_rules.h"
#include "numbermerge/frontend/task_rules.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    (void)merge_front::parseShopConfig(text, "fuzz shop");
    (void)merge_front::parseTaskConfig(text, "fuzz tasks");
    (void)Q5_BLOCK_StorePage::parseConfig(std::string(text));
    if (auto parsed = eng::parseOrderedJson(text, "fuzz hub tasks"); parsed && parsed->is_object())
        for (const char* list : {"day", "achieve"})
            if (auto it = parsed->find(list); it != parsed->end() && it->is_array())
                for (const auto& entry : *it) (void)hub_records::taskFrom(entry);
    return 0;
}
