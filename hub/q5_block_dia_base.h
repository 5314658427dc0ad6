#pragma once
// Base of every block-family dialog: the same opening and closing animation of its "mask" and "panel"
// children, a close action run when the dialog goes, a confirm action run at most once, and the classic
// mode's pause flag held while any block dialog is open (counted, so closing one of two keeps the pause).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/registry.h"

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

    // Block dialogs open now (started and not yet destroyed).
    static int openDialogs() { return openCount_; }
    static void resetOpenCount() { openCount_ = 0; }

  protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    // Dialogs whose start does not pause the classic mode (the award dialog) return false.
    virtual bool pausesClassicMode() const { return true; }

  private:
    static eng::CanvasGroup* groupOf(eng::GameObject& object);
    static inline int openCount_ = 0;
    bool counted_ = false;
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
