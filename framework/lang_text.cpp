#include "framework/lang_text.h"

#include "engine/sys/language.h"

bool VoskarSDK_Lang::isChinese() {
    return eng::systemLanguage().rfind("Chinese", 0) == 0;
}

void VoskarSDK_LangText::awake() {
    if (auto* text = gameObject().getComponent<eng::Text>()) text->text = VoskarSDK_Lang::pick(zh, en);
}
