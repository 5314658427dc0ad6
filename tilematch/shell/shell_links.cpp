#include "tilematch/shell/shell_links.h"

#include "engine/core/log.h"

namespace zapi_shell {

void playLevel(int mapID, int level) {
    eng::logInfo("tile match: play level ", mapID, "-", level);
}

}  // namespace zapi_shell
