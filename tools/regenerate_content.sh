#!/usr/bin/env bash
# Regenerates every piece of committed content, in order: the level generators written in C++ first (their
# levels feed nothing else), then the Python generators, shared pieces before the screens that instance them
# and the hub before the modes that read its label tables. Run from anywhere; the C++ generators come from
# the build folder given (default build/test), built if they are missing.
#   bash tools/regenerate_content.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
cmake --build "$build" --target savewood_levels jewel_levels bubble_levels tilematch_layouts bake_pictures > /dev/null
"$build/tools/savewood_levels"
"$build/blockmodes/jewel_levels" --jobs "$(nproc)"
"$build/tools/bubble_levels" . "$(nproc)"
"$build/tilematch/tilematch_layouts"
for generator in \
    common_prefabs \
    framework_panels sdk_templates \
    hub_content level_page_templates \
    classic_sounds classic_templates ninegrid_templates jewel_content \
    puzzle_levels puzzle_templates savewood_templates \
    numbermerge_sounds numbermerge_content numbermerge_front_content \
    colourblock_sounds colourblock_content \
    bubble_content \
    bubble_shell_content \
    tilematch_content \
    tilematch_faces tilematch_theme_content \
    tilematch_shell_content \
    tilematch_play_content; do
  python3 "tools/$generator.py" > /dev/null
done
# Localised pictures: texts drawn with the engine's own font and text painter.
python3 tools/bubble_content.py --pictures | "$build/tools/bake_pictures" resources/Q5_07_MoTaVe/i18n/res/sprite > /dev/null
