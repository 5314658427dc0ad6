#pragma once
// The app's first scene: copies an older version's saved data once, reads the task configuration, fills
// the prop prices, settles the language, starts the process-wide online timer and loads the home scene
// behind a creeping progress bar, switching when the bar is full.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace eng {
class UiImage;
}

class Q5_BLOCK_Loading : public eng::Component {
  public:
    eng::Handle<eng::UiImage> bar;
    std::string jumpScene = "Q5_BLOCK_Home";
    bool isPreLoadSceneOver = false;
    std::string taskTxt = "Q5_BLOCK/config/task";  // resource path of the task configuration
    bool entered = false;

    // The rendering size the scene asked for: 720 wide, the screen's aspect kept.
    static inline int renderWidth = 0;
    static inline int renderHeight = 0;
    static inline int onlineTimerId = 0;

    void init();
    void oldBlockData();
    void initTaskData();
    // Parses a task configuration text; a malformed one logs and gives empty lists.
    static void loadTaskConfig(const std::string& text);

  protected:
    void start() override;
    void update() override;

  private:
    eng::SceneLoad held_;
};
