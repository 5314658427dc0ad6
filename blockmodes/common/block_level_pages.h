#pragma once
// The level pages of the jewel-target, picture-puzzle and save-the-wood modes: the shared page and button
// on each mode's description (block_level_modes).
#include "blockmodes/common/block_level_page.h"

class Q5_BTarget_LevelPage final : public BlockLevelPage {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::target(); }
};
class Q5_BTarget_LevelItem final : public BlockLevelItem {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::target(); }
};

class Q5_BPuzzle_LevelPage final : public BlockLevelPage {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::puzzle(); }
};
class Q5_BPuzzle_LevelItem final : public BlockLevelItem {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::puzzle(); }
};

class Q5_BSaveWood_LevelPage final : public BlockLevelPage {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::saveWood(); }
};
class Q5_BSaveWood_LevelItem final : public BlockLevelItem {
  public:
    BlockLevelMode& mode() const override { return block_level_modes::saveWood(); }
};

// Makes the six types available to templates; safe to call more than once.
void registerBlockLevelPages();
