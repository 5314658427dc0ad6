#include "numbermerge/board_game.h"

#include "framework/audio_mgr.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/global_value.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_sound.h"

Q5_3_2048_3_Game1* Q5_3_2048_3_Game1::instance = nullptr;

void Q5_3_2048_3_Game1::awake() {
    instance = this;
}

void Q5_3_2048_3_Game1::prepareScene() {
    VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
    VoskarSDK_CommonSimpleTool::HideLoading();
    VoskarSDK_GlobalValue::GameName = "Q5_3_2048_3";
    if (!Q5_3_2048_3_Config::isToghterGame) {
        Q5_3_2048_3_AudioManager::loadAudio(merge_sound::kFolder);
        VoskarSDK_CommonInit::Init("Q5_3_2048_3", Q5_3_2048_3_AudioManager::registry().soundInfo, true);
        VoskarSDK_CoinData::OnInit();
        Q5_3_2048_Config::initName();
    }
    Q5_3_2048_3_Data::initData();
    Q5_3_2048_Config::initName();
    Q5_3_2048_ComRes_i18nMgr::checkInit();
}

void Q5_3_2048_3_Game1::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Q5_3_2048_3_Game1::_useToolClick(const std::string&) {}
void Q5_3_2048_3_Game1::closeToolTipBanelBtn() {}
void Q5_3_2048_3_Game1::useChangeNumClick() {}
