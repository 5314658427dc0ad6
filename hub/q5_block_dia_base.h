#pragma once
// Base of every block-family dialog: the same opening and closing animation of its "mask" and "panel"
// children, a close action run when the dialog goes, a confirm action run at most once. From its start to its
// end the dialog is on the modal stack (eng::ModalStack: the top dialog takes the touches) and holds the
// classic mode's pause reason, so the pause flag stays set while any block dialog is open.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/ui/modal_stack.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

class Q5_BLOCK_DiaBase : public eng::Component {
  public:
    static constexpr const char* kHideParticEvent = "auto_hide_partic";

    std::function<void()> sureFun;
    std::function<void()> closeAct;
    bool autoAnima = true;
    bool readyHide = false;

    void closeDia();
    void animaPanel(bool show, bool hide);
    void Cancel() { closeDia(); }
    void Sure();

    // Holders of the classic pause open now (block dialogs started and not yet destroyed, the store page).
    static int openDialogs();
    // A clean start for tests: the modal stack forgets every dialog.
    static void resetOpenCount();

  protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    // Dialogs whose start does not pause the classic mode (the award dialog) return false.
    virtual bool pausesClassicMode() const { return true; }

  private:
    static eng::CanvasGroup* groupOf(eng::GameObject& object);
    eng::ModalStack::Entry modal_;
};

// Registers the base's template fields and button methods on a derived dialog type.
template <class T, class V, class Base>
eng::ComponentDefinition<T>& baseField(eng::ComponentDefinition<T>& definition, const std::string& name,
                                       V Base::*member) {
    return definition.field(
        name, std::function<void(T&, const nlohmann::json&, eng::TemplateContext&)>(
                  [member](T& self, const nlohmann::json& value, eng::TemplateContext& context) {
                      eng::decodeField(value, self.*member, context);
                  }));
}

template <class T>
eng::ComponentDefinition<T>& defineDiaBaseFields(eng::ComponentDefinition<T>& definition) {
    baseField(definition, "autoAnima", &Q5_BLOCK_DiaBase::autoAnima);
    return definition.method("closeDia", static_cast<void (T::*)()>(&T::closeDia))
        .method("Cancel", static_cast<void (T::*)()>(&T::Cancel))
        .method("Sure", static_cast<void (T::*)()>(&T::Sure));
}
