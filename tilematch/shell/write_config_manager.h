#pragma once
// Records progress: the first-run tables (once per installation) and every won level, which keeps the
// level's best stars and opens the level and map after it. Lives on the framework's persistent canvas.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "tilematch/shell/level_data.h"

class ZaPi_writeConfigManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_writeConfigManager> instance;

    void awake() override;
    void onDestroy() override;

    void initInfo();
    void setObject(const ZaPi_OpenTable& openMaps, const ZaPi_OpenTable& openLevels, int totleStar,
                   const ZaPi_StarTable& stars);
    void writeStar(int level, int mapID, int starNum);
    void saveCurrentStar(int mapID, int starNum, int level, bool canSaveNext);
    void saveNextStar(int mapID, int level);
};
