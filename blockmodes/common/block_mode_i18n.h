#pragma once
// The block modes' localisation copies in one include, and their registration for templates.
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/ninegrid/sudoku_i18n.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "blockmodes/savewood/savewood_i18n.h"

// Makes "<prefix>_i18nLabel" and "<prefix>_i18nSprite" of every block mode available to templates; call
// once at start-up.
void registerBlockModeI18nComponents();
