/*
 * Carries the real-name dialog from the confirm button to the server's verdict. confirmCall checks
 * the two inputs, checkFun posts them through the shared web client, and onReply reads the status
 * and destroys the dialog on success. inFlight_ rises in checkFun and falls in onReply, so it
 * counts the posts still waiting for an answer.
 */
#include "platform/verified.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/feedback_hooks.h"
#include "platform/config_data.h"
#include "platform/real_name_status.h"
#include "platform/rules/id_card.h"
#include "platform/server_api.h"
#include "platform/web_request.h"

bool VoskarSDK_verified::CheckIDCard(const std::string& Id) {
    return idcard::CheckIDCard(Id);
}
bool VoskarSDK_verified::CheckIDCard18(const std::string& Id) {
    return idcard::CheckIDCard18(Id);
}
bool VoskarSDK_verified::CheckIDCard15(const std::string& Id) {
    return idcard::CheckIDCard15(Id);
}

void VoskarSDK_verified::registerType() {
    eng::defineComponent<VoskarSDK_verified>("VoskarSDK_verified")
        .field("nickName", &VoskarSDK_verified::nickName)
        .field("verNumber", &VoskarSDK_verified::verNumber)
        .method("confirmCall", &VoskarSDK_verified::confirmCall);
    // Registered without fields, because awake finds the input by itself.
    eng::defineComponent<VoskarSDK_WXGameInputs>("VoskarSDK_WXGameInputs");
}

// A missing field counts as a wrong entry. The name is tested first, so when both are wrong only
// the name is reported.
void VoskarSDK_verified::confirmCall() {
    auto* name = nickName.get();
    auto* number = verNumber.get();
    if (!name || name->text().empty()) {
        eng::logInfo("姓名填写有误");
        return;
    }
    if (!number || !CheckIDCard(number->text())) {
        eng::logInfo("非法身份证号");
        return;
    }
    eng::logInfo("身份证号通过");
    checkFun();
}

// Rechecks only that the fields exist; the name and number tests are confirmCall's, so call that
// first.
void VoskarSDK_verified::checkFun() {
    auto* name = nickName.get();
    auto* number = verNumber.get();
    if (!name || !number) return;
    // Empty while no API server is set, which fails the HTTPS test below too.
    std::string url = sdkapi::authenticationCheckUrl();
    // Identity data go only to a server whose certificate the client checks.
    if (!url.starts_with("https://")) {
        eng::logWarn("real-name check not sent: it needs an HTTPS API server");
        return;
    }
    ++inFlight_;
    // The dialog may be destroyed before the reply comes, so the lambda holds a handle instead of
    // this, and the owner argument lets the client drop the callback as well.
    VoskarSDK_WebRequest::GetInstance()._Post(
        url, sdkapi::authenticationCheck(number->text(), name->text(), VoskarSDK_ConfigData::openid_uuid),
        [self = handleAs<VoskarSDK_verified>()](bool isErr, const std::string& text) {
            if (auto* dialog = self.get()) dialog->onReply(isErr, text);
        },
        handle());
}

void VoskarSDK_verified::onReply(bool isErr, const std::string& text) {
    // Lowered before any return, so failed and unreadable replies count as answered too.
    --inFlight_;
    if (isErr) {
        eng::logWarn("checkFun请求post失败：", text);
        return;
    }
    int status = 0;
    if (!readAuthenticationStatus(text, status)) {
        eng::logWarn("checkFun返回: unreadable reply");
        return;
    }
    eng::logInfo("checkFun返回: status ", status);
    // Status 0 closes the dialog; 2 leaves it open for another try; other values are only logged.
    if (status == 0) {
        VoskarSDK_FeedbackHooks::toast("认证成功");
        world().destroy(&gameObject());
    } else if (status == 2) {
        VoskarSDK_FeedbackHooks::toast("信息错误，认证失败");
    }
}

void VoskarSDK_WXGameInputs::awake() {
    if (auto* field = getComponent<eng::InputField>()) input = field->handleAs<eng::InputField>();
}
