#pragma once
// What a tray piece asks of the controller that deals it: the mode's sizes and piece look, the pause and
// rotate-mode flags, the pool its views go back to, the fit feedback while it is dragged, the staging slot
// and the drop. The classic controller (and the modes it plays) and the jewel-target controller answer it.
namespace eng {
class GameObject;
}
struct ClassicModeProfile;
class Q5_BNormal_BasketItem;

class BlockTrayStage {
  public:
    // The gift box's breathing waits while a piece moves.
    int openGiftHeart = 0;

    virtual const ClassicModeProfile& profile() const = 0;
    // Pieces neither start a drag nor turn while the mode is paused.
    virtual bool trayPaused() const = 0;
    virtual eng::GameObject& poolRoot() = 0;
    virtual void putStarOn(eng::GameObject& cellView) = 0;

    virtual void showTip(Q5_BNormal_BasketItem& piece) = 0;
    virtual void hideTip() = 0;
    virtual void hideFinger() = 0;
    virtual void checkWoodToStage(Q5_BNormal_BasketItem& piece) = 0;
    virtual void checkInStaging(Q5_BNormal_BasketItem& piece) = 0;
    virtual void clearShadow() = 0;
    virtual void dragEndCall(Q5_BNormal_BasketItem& piece) = 0;
    virtual void pieceTurned(Q5_BNormal_BasketItem& piece) = 0;

    virtual bool stagingHeld() const = 0;
    virtual bool isOverStaging(const Q5_BNormal_BasketItem& piece) const = 0;
    virtual void parkPiece(Q5_BNormal_BasketItem& piece) = 0;
    virtual void setStagingLit(bool lit) = 0;
    virtual void showStagingHint(bool show) = 0;

    virtual ~BlockTrayStage() = default;
};
