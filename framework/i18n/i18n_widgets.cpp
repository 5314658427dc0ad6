#include "framework/i18n/i18n_widgets.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace i18n_widgets {

bool hasText(const eng::GameObject& object) {
    return object.getComponent<eng::Text>() != nullptr;
}

void showText(eng::GameObject& object, const std::string& text) {
    if (auto* widget = object.getComponent<eng::Text>()) widget->setText(text);
}

bool hasImage(const eng::GameObject& object) {
    return object.getComponent<eng::UiImage>() != nullptr;
}

void showPicture(eng::GameObject& object, const I18nPicture& picture) {
    auto* widget = object.getComponent<eng::UiImage>();
    if (!widget) return;
    // The image draws the picture by its resource path; the decoded size sizes the rect, since the whole
    // picture is shown unscaled.
    widget->setSprite(picture.resourcePath);
    object.transform().setSize({static_cast<float>(picture.width()), static_cast<float>(picture.height())});
}

}  // namespace i18n_widgets
