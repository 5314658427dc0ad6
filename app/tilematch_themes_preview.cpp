#include "app/tilematch_themes_preview.h"

#include "engine/core/world.h"
#include "framework/coin_data.h"
#include "framework/scene_canvas.h"
#include "tilematch/shell/module_start.h"

namespace app {

void registerTileThemesPreview(eng::World& world) {
    world.registerScene(kTileThemesPreview, [](eng::World& w) {
        zapi_module::ensureStarted();
        VoskarSDK_CoinData::OnInit();  // the hub reads the balance in a real start; this scene opens alone
        VoskarSDK_InstantiateCameraCanvas(w, "ZaPi/scene/ThemesPreview");
    });
}

}  // namespace app
