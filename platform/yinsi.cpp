/*
 * Drives the privacy dialog: clickCall maps button names to actions, showDetial opens one of the
 * two documents, and sureClick records acceptance and closes. The policy comes as one text, shown
 * at once and fitted to its scroll area after a delay. The agreement comes as numbered pictures,
 * each loaded page asking for the next until one fails or the last number is reached. Downloads
 * and the timer can outlast the dialog, so their callbacks hold handles and do nothing once it is
 * gone.
 */
#include "platform/yinsi.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/web_texture.h"
#include "framework/timer.h"
#include "platform/config_data.h"
#include "platform/lang_text.h"
#include "platform/sdk_manager.h"
#include "platform/server_api.h"
#include "platform/web_request.h"

// The result is returned by reference, so both texts are static and outlive the call.
const std::string& VoskarSDK_Yinsi::couldNotLoadText() {
    static const std::string zh = "内容暂时无法加载，请检查网络连接后重新打开。";
    static const std::string en =
        "This document could not be loaded. Please check your network connection and "
        "open it again.";
    return VoskarSDK_LangText::pick(zh, en);
}

void VoskarSDK_Yinsi::registerType() {
    eng::defineComponent<VoskarSDK_Yinsi>("VoskarSDK_Yinsi")
        .field("ysContent", &VoskarSDK_Yinsi::ysContent)
        .field("userContent", &VoskarSDK_Yinsi::userContent)
        .field("ysNd", &VoskarSDK_Yinsi::ysNd)
        .field("userDescNd", &VoskarSDK_Yinsi::userDescNd)
        .field("confirm", &VoskarSDK_Yinsi::confirm)
        .field("userFailed", &VoskarSDK_Yinsi::userFailed)
        .method("clickCall", &VoskarSDK_Yinsi::clickCall)
        .method("sureClick", &VoskarSDK_Yinsi::sureClick)
        .method("hideConfirm", &VoskarSDK_Yinsi::hideConfirm)
        .method("showUserDesc", &VoskarSDK_Yinsi::showUserDesc);
}

// The strings are the buttons' arguments. showDetial is not registered above; from here it is
// reached with "2" for the policy and "1" for the agreement.
void VoskarSDK_Yinsi::clickCall(const std::string& type) {
    // Closing a document returns to the confirmation view if that is still active. If it is hidden
    // or missing, nothing would be left to show, so the whole dialog is destroyed.
    auto hideAndMaybeClose = [this](const eng::Handle<eng::GameObject>& view) {
        if (auto* shown = view.get()) shown->setActive(false);
        auto* confirmView = confirm.get();
        if (!confirmView || !confirmView->activeSelf()) world().destroy(&gameObject());
    };
    if (type == "sure")
        sureClick();
    else if (type == "yinsi")
        showDetial("2");
    else if (type == "user")
        showDetial("1");
    else if (type == "closeYS")
        hideAndMaybeClose(ysNd);
    else if (type == "closeUserDesc")
        hideAndMaybeClose(userDescNd);
    // "no" and anything else: the dialog stays as it is.
}

// After this, closing either document closes the whole dialog, which suits opening it just for
// reading.
void VoskarSDK_Yinsi::hideConfirm() {
    if (auto* view = confirm.get()) view->setActive(false);
}

// Only makes the view visible; the pages are loaded by showDetial("1").
void VoskarSDK_Yinsi::showUserDesc() {
    if (auto* view = userDescNd.get()) view->setActive(true);
}

// The only place here that stores acceptance; closing the dialog through a document view leaves
// the key untouched.
void VoskarSDK_Yinsi::sureClick() {
    eng::preferences().setInt(VoskarSDKManager::kPrivacyAcceptedKey, 1);
    world().destroy(&gameObject());
}

// Any type other than "1" opens the policy. The policy is fetched anew at each opening, while
// agreement pages already loaded are kept.
void VoskarSDK_Yinsi::showDetial(const std::string& type) {
    const std::string& company = VoskarSDK_ConfigData::companyName;
    if (type == "1") {
        showUserDesc();
        auto* pages = userContent.get();
        // Pages already in the column are not requested again on reopening. If the earlier attempt
        // brought none, the failure notice is hidden and loading starts over from page 1.
        if (pages && pages->children().empty()) {
            if (auto* failed = userFailed.get()) failed->setActive(false);
            loadPage(sdkapi::agreementPagePrefix(company), 1);
        }
        return;
    }
    if (auto* view = ysNd.get()) view->setActive(true);
    std::string url = sdkapi::privacyPolicyUrl(company);
    if (url.empty()) {
        eng::logInfo("privacy policy: no data server is set");
        showPolicyText(couldNotLoadText());
        return;
    }
    // Both the owner handle and the test inside the lambda stop a late reply from reaching a
    // destroyed dialog.
    VoskarSDK_WebRequest::GetInstance()._Get(
        url,
        [self = handleAs<VoskarSDK_Yinsi>()](bool isErr, const std::string& text) {
            auto* dialog = self.get();
            if (!dialog) return;
            dialog->showPolicyText(isErr ? couldNotLoadText() : text);
        },
        handle());
}

// Serves the downloaded policy and the could-not-load message alike, so both get the same delayed
// fitting.
void VoskarSDK_Yinsi::showPolicyText(const std::string& text) {
    auto* label = ysContent.get();
    if (!label) return;
    label->setText(text);
    // The text lays out in the frame; its scroll content is fitted to it a little later.
    VoskarSDKTimer::Once(
        kResizeDelay,
        [self = handleAs<VoskarSDK_Yinsi>()] {
            if (auto* dialog = self.get()) dialog->fitParentToText();
        },
        &gameObject());
}

void VoskarSDK_Yinsi::fitParentToText() {
    auto* label = ysContent.get();
    if (!label) return;
    eng::Transform& rect = label->transform();
    eng::Vec2 size = rect.size();
    // The height only grows: a label 600 high whose text needs 1500 becomes 1500, but one whose
    // text needs 400 stays at 600. The parent receives the same height, and both keep their width.
    size.y = std::max(size.y, label->preferredHeight());
    rect.setSizeDelta({rect.sizeDelta().x, size.y});
    if (eng::Transform* parent = rect.parent()) parent->setSizeDelta({parent->sizeDelta().x, size.y});
}

// Counts the column's children, so anything else placed under userContent would be counted as a
// page and would stop showDetial from loading.
int VoskarSDK_Yinsi::pagesLoaded() const {
    auto* pages = userContent.get();
    return pages ? static_cast<int>(pages->children().size()) : 0;
}

// Fetches one page and, from its callback, the next, so pages are requested strictly one after
// another. The prefix is taken by value because each callback keeps a copy for the following page.
void VoskarSDK_Yinsi::loadPage(std::string prefix, int index) {
    // Ends the chain: after page 12 is added, the call with 13 returns here.
    if (index < 1 || index > kLastAgreementPage) return;
    eng::UiRuntime* ui = eng::UiRuntime::find(world());
    eng::Renderer* renderer = ui ? ui->services().renderer : nullptr;
    if (prefix.empty() || !renderer) {
        if (prefix.empty()) eng::logInfo("user agreement: no data server is set");
        // The notice appears only while the column is empty, so pages already shown are not
        // labelled as a failure.
        if (auto* failed = userFailed.get(); failed && pagesLoaded() == 0) failed->setActive(true);
        return;
    }
    // A prefix ending in "agreement_" with index 3 gives "agreement_3.jpg".
    std::string url = prefix + std::to_string(index) + ".jpg";
    eng::downloadTexture(VoskarSDK_WebRequest::client(), *renderer, url,
                         [self = handleAs<VoskarSDK_Yinsi>(), prefix, index](
                             eng::TextureRef texture, const eng::HttpResponse& response) {
                             auto* dialog = self.get();
                             if (!dialog) return;
                             // A failed page ends the chain, which is also how a shorter agreement
                             // finishes: with five pages on the server, the request for the sixth
                             // fails, the five stay and no notice appears.
                             if (!texture) {
                                 // Status 0 with an error means no HTTP answer came at all; an
                                 // ordinary 404 past the last page is therefore not logged here.
                                 if (response.isError && response.status == 0)
                                     eng::logWarn("下载失败，请检查网络，或者下载地址是否正确 ");
                                 if (auto* failed = dialog->userFailed.get();
                                     failed && dialog->pagesLoaded() == 0)
                                     failed->setActive(true);
                                 return;
                             }
                             // Added before the next request starts, so pages stay in number order
                             // and a later failure finds the column filled.
                             dialog->addPage(texture);
                             dialog->loadPage(prefix, index + 1);
                         });
}

void VoskarSDK_Yinsi::addPage(const eng::TextureRef& texture) {
    auto* pages = userContent.get();
    if (!pages) return;
    // Named from the count before this page joins, so the first is "page1".
    eng::GameObject* page = world().createObject("page" + std::to_string(pagesLoaded() + 1), pages);
    eng::Transform& rect = page->transform();
    rect.setPivot({0, 0});
    rect.setLocalScale(eng::Vec3::one());
    auto* image = page->addComponent<eng::UiImage>();
    image->raycastTarget = false;
    image->setTexture(texture);
    // Must follow setTexture, since the native size comes from the picture.
    image->setNativeSize();
    rect.setLocalPosition({0, 0, 0});
    eng::Transform& content = pages->transform();
    // The column grows by each picture's pixel height: from 0, pages of 1000 and 1200 make it
    // 2200. The width is left alone.
    content.setSizeDelta(
        {content.sizeDelta().x, content.sizeDelta().y + static_cast<float>(texture->height())});
}
