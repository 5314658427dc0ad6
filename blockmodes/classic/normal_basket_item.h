#pragma once
// A tray piece: the block shape the player drags from the tray, the staging slot or the single-cube slot
// onto the board. It draws its shape from pooled cells, follows the finger 160 units above it, asks the
// controller for fit feedback on every drag step, hands the drop to the controller, and turns a quarter
// turn on a tap while rotate mode is on. The classic, nine-grid and jewel-target modes deal it.
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "hub/rules/block_item.h"
#include "hub/rules/block_stage.h"

class BlockTrayStage;

class Q5_BNormal_BasketItem : public eng::Component,
                              public eng::IBeginDragHandler,
                              public eng::IDragHandler,
                              public eng::IEndDragHandler,
                              public eng::IPointerClickHandler {
  public:
    static constexpr float kWidth = 74.5f;
    static constexpr float kTrayScale = 0.37f;
    static constexpr float kSingleScale = 0.6f;
    static constexpr float kDragScale = 0.85f;
    static constexpr float kLiftAboveFinger = 160;

    BlockTrayStage* stage = nullptr;
    const BlockItem* data = nullptr;
    int blockId = 0;
    std::optional<BlockCell> starNM;
    std::optional<BlockCell> rotateStarNM;
    bool isCanSet = true;
    bool isSingle = false;
    bool staging = false;
    bool moving = false;
    float ox = 0;
    int slot = 0;  // the model's slot this piece shows

    // The star cell of the current shape.
    std::optional<BlockCell> currentStar() const { return rotateStarNM ? rotateStarNM : starNM; }

    void init(bool star);
    void recycNd(bool clearSelf);
    void reSetStatus();
    void backSeat();
    void showRotateLogo(bool show);
    // The tray scale is the mode's (the classic 0.37 without a controller).
    float restingScale() const;
    // The piece's centre on the board's frame.
    eng::Vec2 centreIn(const eng::GameObject& frame) const;

    void onBeginDrag(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onEndDrag(eng::PointerEventData& data) override;
    void onPointerClick(eng::PointerEventData& data) override;

  protected:
    void update() override;
    void onDisable() override;

  private:
    void followPointer(const eng::PointerEventData& data);
    void rotateDone();
    bool turning_ = false;
};
