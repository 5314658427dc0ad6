#pragma once
// The collection bar under the board: seven slots. A tapped tile goes in behind the tiles of its kind and
// flies to its slot; three landed tiles of a kind vanish and count one triple; a seventh tile that completes
// nothing loses the level once it has landed. The rules (zapi::CollectionBar) decide; this view keeps the
// tiles in the same order as the rules' entries and plays the flights, removals and the warning.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "tilematch/rules/bar.h"

class ZaPi_CubeItem;

class ZaPi_BoxManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_BoxManager> instance;

    eng::Handle<eng::GameObject> cubeParent;
    eng::Handle<eng::GameObject> warnImg;
    eng::Handle<eng::GameObject> lab_des;
    eng::Handle<eng::GameObject> bombPa;
    eng::Handle<eng::GameObject> bombAniPa;
    bool warnIsDoing = false;

    bool canMove() const { return bar_.canMove(); }
    // Empties the bar before a level.
    void init();
    void addBox(ZaPi_CubeItem& tile);
    void fresh(float speed);
    void setCubeIndex(ZaPi_CubeItem& tile, int slot, float speed);
    void judgeWillEliminate();
    void judgeEliminate(ZaPi_CubeItem& landed);
    void warn(bool on);
    void noCubeCanRecallAni();
    // Sends the last n tiles back to the board (n at most the tiles in the bar).
    void operateReset(int n);
    // Revive after a loss: the layers slide back, the bar's tiles turn free and its last three go back.
    void beLight();
    // The bomb effects: every child of bombAniPa plays its particle burst; a tile leaves the bar for
    // bombPa where it is on screen, its tweens stopped (`index`, its place in the caller's blast, changes
    // nothing here).
    void doBombAni();
    void setCubeInBomb(ZaPi_CubeItem& tile, int index);
    void delayResovel(float seconds, std::function<void()> callback);

    // The bar as the rules see it, and its tiles in the same (bar) order.
    const std::vector<zapi::BarEntry>& entries() const { return bar_.entries(); }
    const zapi::CollectionBar& rules() const { return bar_; }
    const std::vector<eng::Handle<ZaPi_CubeItem>>& tiles() const { return tiles_; }
    int liveCount() const { return bar_.liveCount(); }
    // Sends bar tile `index` back to the board (undo).
    void sendBack(int index);
    // The slot position of slot i in the bar row.
    static eng::Vec3 slotPosition(int slot, bool gameLayout = true);
    // The kind number of a tile ID within this level.
    int kindOf(const std::string& id);

    // A tile leaves the bar (undo) or is destroyed: its entry goes with it.
    void takeOut(ZaPi_CubeItem& tile);
    void forget(ZaPi_CubeItem& tile);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    int indexOf(const ZaPi_CubeItem& tile) const;
    void land(ZaPi_CubeItem& tile);
    zapi::CollectionBar bar_;
    std::vector<eng::Handle<ZaPi_CubeItem>> tiles_;
    std::vector<std::string> kinds_;
    eng::Sequence sequence_;
};
