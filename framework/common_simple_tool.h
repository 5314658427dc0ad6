#pragma once
// The one static entry to the overlay services on the persistent canvas: toasts, the loading overlay and
// the coin flight. Each call adds its component to the canvas object on first use.
#include <string_view>

#include "framework/coin_ani_node.h"

class VoskarSDK_CommonSimpleTool {
  public:
    static void ShowToast(std::string_view des);
    static void HideAllToast();
    static void ShowLoading();
    static void HideLoading();
    // Show a payment the caller has already stored.
    static void ShowCoinAni(const VoskarSDK_CoinAniNodeData& coinData);
};
