#pragma once
// The saved running game of the classic mode, stored whole as JSON text with its members in a fixed order:
// {"stage": 10 rows of 10 codes, "score", "basket": [[id] or [id, star row, star column], ...],
//  "staging": entry or null, "bestIsShow", "timeModeValue"}.
// In the bomb variant a bomb cell holds 4 + its steps.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockmodes/classic/rules/classic_variant.h"
#include "hub/rules/block_item.h"
#include "hub/rules/block_stage.h"

namespace classic {

struct ArchiveEntry {
    int shapeId = 0;
    std::optional<BlockCell> star;  // star cell inside that shape
    friend bool operator==(const ArchiveEntry&, const ArchiveEntry&) = default;
};

struct GameArchive {
    BlockStage stage;
    int score = 0;
    std::vector<ArchiveEntry> basket;
    std::optional<ArchiveEntry> staging;
    bool bestIsShow = false;
    int timeModeValue = 0;

    std::string toJson() const;

    using ShapeLookup = std::function<const BlockItem*(int id)>;
    // Reads a stored record. A text that does not parse, a board that is not 10x10, a cell code the variant
    // does not use, a shape id the catalogue lacks or a star off its shape drops the record with one log line
    // (the caller then starts a fresh game).
    // The board must be rows x cols (10x10 unless the caller plays another size).
    static std::optional<GameArchive> parse(std::string_view text, ClassicVariant variant,
                                            const ShapeLookup& shapeById, int rows = 10, int cols = 10);

    friend bool operator==(const GameArchive&, const GameArchive&) = default;
};

}  // namespace classic
