#pragma once
// The privacy dialog (template "prefab/other/yinsiConfirm"): a confirmation view asking to accept the
// privacy policy and the user agreement, the policy as downloaded text, and the agreement as a column of
// downloaded pages. Both documents come from the data server, from the publisher's folder. Accepting stores
// "voskar_huawei_needShowOk" = 1. A document that cannot be fetched shows a fixed could-not-load message.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/texture.h"
#include "engine/ui/text.h"

class VoskarSDK_Yinsi : public eng::Component {
  public:
    static constexpr int kLastAgreementPage = 12;
    static constexpr float kResizeDelay = 0.3f;

    eng::Handle<eng::Text> ysContent;
    eng::Handle<eng::GameObject> userContent;
    eng::Handle<eng::GameObject> ysNd;
    eng::Handle<eng::GameObject> userDescNd;
    eng::Handle<eng::GameObject> confirm;
    // Shown in the agreement view when not a single page could be fetched.
    eng::Handle<eng::GameObject> userFailed;

    static const std::string& couldNotLoadText();
    static void registerType();

    void clickCall(const std::string& type);
    void showDetial(const std::string& type = "2");
    void hideConfirm();
    void showUserDesc();
    void sureClick();
    // Pages loaded into the agreement view so far.
    int pagesLoaded() const;

  private:
    void showPolicyText(const std::string& text);
    void loadPage(std::string prefix, int index);
    void addPage(const eng::TextureRef& texture);
    void fitParentToText();
};
