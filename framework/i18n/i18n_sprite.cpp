#include "framework/i18n/i18n_sprite.h"

#include "framework/i18n/i18n_catalogue.h"
#include "framework/i18n/i18n_widgets.h"

I18nSprite::~I18nSprite() {
    catalogue_.addOrDelSprite(*this, false);
}

void I18nSprite::setI18n_string(std::string path) {
    i8n_string = std::move(path);
    setSprite();
}

void I18nSprite::setSprite() {
    // An image not yet given a picture name keeps what it shows, and does not choose the language early.
    if (isDestroyed() || i8n_string.empty() || !i18n_widgets::hasImage(gameObject())) return;
    if (auto picture = catalogue_.getSprite(i8n_string)) i18n_widgets::showPicture(gameObject(), *picture);
}

void I18nSprite::onEnable() {
    catalogue_.addOrDelSprite(*this, true);
    setSprite();
}

void I18nSprite::onDestroy() {
    catalogue_.addOrDelSprite(*this, false);
}
