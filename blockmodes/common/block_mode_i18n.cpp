/*
 * Registers the label and sprite localisation components of four block modes, one call per mode
 * with its two types and prefix.
 */
#include "blockmodes/common/block_mode_i18n.h"

void registerBlockModeI18nComponents() {
    defineI18nComponents<Q5_BNormal_i18nLabel, Q5_BNormal_i18nSprite>("Q5_BNormal");
    defineI18nComponents<Q5_BPuzzle_i18nLabel, Q5_BPuzzle_i18nSprite>("Q5_BPuzzle");
    defineI18nComponents<Q5_BSaveWood_i18nLabel, Q5_BSaveWood_i18nSprite>("Q5_BSaveWood");
    defineI18nComponents<Q5_BSudoku_i18nLabel, Q5_BSudoku_i18nSprite>("Q5_BSudoku");
}
