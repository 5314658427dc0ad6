/*
 * Forwards each static call to the singleton that does the work: toast manager, loading overlay or
 * coin flight.
 */
#include "framework/common_simple_tool.h"

#include "framework/loading.h"
#include "framework/show_toast.h"

void VoskarSDK_CommonSimpleTool::ShowToast(std::string_view des) {
    VoskarSDK_ShowToastMgr::GetInstance().showToast(des);
}
void VoskarSDK_CommonSimpleTool::HideAllToast() {
    VoskarSDK_ShowToastMgr::GetInstance().HideAllToast();
}
void VoskarSDK_CommonSimpleTool::ShowLoading() {
    VoskarSDK_Loading::GetInstance().showLoading();
}
void VoskarSDK_CommonSimpleTool::HideLoading() {
    VoskarSDK_Loading::GetInstance().hideLoading();
}
// If the coin template cannot be loaded, the request's callback runs before this returns.
void VoskarSDK_CommonSimpleTool::ShowCoinAni(const VoskarSDK_CoinAniNodeData& coinData) {
    VoskarSDK_CoinAniNode::GetInstance().showAni(coinData);
}
