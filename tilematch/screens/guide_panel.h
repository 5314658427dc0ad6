#pragma once
// The tutorial panel of the game scene: four pages (the basic move, undo, hint, shuffle), each with its line
// of text and a demonstration looping on a small board of its own read from "config/guide/cubeMap": a
// finger taps tiles into a demo bar where three equal tiles vanish; a tile flies back from the bar; the hint
// brings two tiles next to their match; the faces shuffle. The panel stores nothing and changes nothing in
// the level. Its tiles are plain pictures moved by the panel, not board tiles.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "tilematch/rules/guides.h"
#include "tilematch/screens/drop_panel.h"

class ZaPi_i18nLabel;

class ZaPi_UIGuideManager : public ZaPi_DropPanel {
  public:
    static inline ZaPi_UIGuideManager* instance = nullptr;
    static constexpr ZaPi_ENUM_GuideType guideOrder[4] = {
        ZaPi_ENUM_GuideType::OPERATE, ZaPi_ENUM_GuideType::RECALL, ZaPi_ENUM_GuideType::HINT,
        ZaPi_ENUM_GuideType::REFRESH};

    eng::Handle<eng::GameObject> cubePaPa;  // the demo board
    eng::Handle<eng::GameObject> box;       // the demo bar
    eng::Handle<eng::GameObject> cubePre;   // a tile picture
    eng::Handle<eng::GameObject> finger;
    eng::Handle<eng::GameObject> btn_left;
    eng::Handle<eng::GameObject> btn_right;
    eng::Handle<ZaPi_i18nLabel> lab_des;

    int CurrentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);
    void buttonCallback(const std::string& name);

    void onCreated() override;
    void onDestroyed() override;

    struct DemoTile {
        eng::Handle<eng::GameObject> object;
        int layer = 0;
        eng::Vec3 origin;
        int face = 1;
        bool inBar = false;
        bool gone = false;
    };
    const std::vector<DemoTile>& tiles() const { return tiles_; }
    const std::vector<int>& bar() const { return bar_; }

  protected:
    void start() override;

  private:
    void setGuide(ZaPi_ENUM_GuideType type);
    void loadCube();
    void resetBoard(bool shuffle);
    void layOutBar(float seconds);
    void shade();
    void toBar(int tile, float seconds);
    int nextTarget() const;
    void removeTriple();
    eng::Vec3 slotPoint(int slot) const;
    eng::Routine operate();
    eng::Routine recall();
    eng::Routine hint();
    eng::Routine refresh();
    void setFace(DemoTile& tile, int face);

    std::vector<DemoTile> tiles_;
    std::vector<int> bar_;  // tile indices in bar order
    int currentIndex_ = -1;
};
