// Every game's saved record: outside text read back as a classic game, a number-merge board (values and
// coins), a colour-block board and tray, and the hub's task and calendar records.
#include <string>

#include "blockmodes/classic/rules/game_archive.h"
#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "engine/core/random.h"
#include "hub/q5_block_records.h"
#include "numbermerge/rules/board_record.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
// Every id names one plain bar, so records that reach the tray are read to the end.
const BlockItem* anyShape(int id) {
    static const BlockItem bar(1, 17, BlockMatrix{{1, 1, 1}});
    return id >= 0 && id < 64 ? &bar : nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    for (ClassicVariant variant : {ClassicVariant::Normal, ClassicVariant::Bomb})
        if (auto archive = classic::GameArchive::parse(text, variant, anyShape)) (void)archive->toJson();
    // The number-merge board is two texts: split the input at its first newline.
    const auto cut = text.find('\n');
    const std::string_view values = text.substr(0, cut);
    const std::string_view coins = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    (void)merge::parseSavedBoard(values, coins);
    (void)colourblock::boardFromJson(text);
    eng::Random random(7);
    (void)colourblock::restoreBoard(text, random);
    colourblock::Tray tray;
    (void)colourblock::trayFromJson(values, 3, coins, tray);
    const std::string copy(text);
    (void)hub_records::taskRecordFrom(copy, "fuzz task");
    (void)hub_records::challengeMapFrom(copy, "fuzz calendar");
    return 0;
}
