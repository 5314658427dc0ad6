/*
 * Looks for the word "Chinese" in the system language name at each call, so pick follows the
 * current language while a component keeps the text it set on awake.
 */
#include "framework/lang_text.h"

#include "engine/core/registry.h"
#include "engine/sys/language.h"
#include "engine/ui/text.h"

bool VoskarSDK_LangText::chinese() {
    return eng::systemLanguage().find("Chinese") != std::string::npos;
}

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const std::string& VoskarSDK_LangText::pick(const std::string& zhText, const std::string& enText) {
    return chinese() ? zhText : enText;
}

void VoskarSDK_LangText::registerType() {
    eng::defineComponent<VoskarSDK_LangText>("VoskarSDK_LangText")
        .field("zh", &VoskarSDK_LangText::zh)
        .field("en", &VoskarSDK_LangText::en);
}

void VoskarSDK_LangText::awake() {
    if (auto* text = getComponent<eng::Text>()) text->setText(pick(zh, en));
}
