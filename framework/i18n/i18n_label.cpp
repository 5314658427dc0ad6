/*
 * Keeps a label registered with its catalogue from start until destruction and writes the
 * translated text to its object's text widget.
 */
#include "framework/i18n/i18n_label.h"

#include "framework/i18n/i18n_catalogue.h"
#include "framework/i18n/i18n_widgets.h"

I18nLabel::~I18nLabel() {
    // Covers a label destroyed without onDestroy; the catalogue would otherwise keep a dangling
    // pointer.
    catalogue_.addOrDelLabel(*this, false);
}

void I18nLabel::setI18n_string(std::string key) {
    i8n_string = std::move(key);
    setEndValue();
}

void I18nLabel::init(std::string key, I18nParams para) {
    setI18n_string(std::move(key));
    i18n_params = std::move(para);
    setEndValue();
}

void I18nLabel::setEndValue() {
    if (isDestroyed() || !i18n_widgets::hasText(gameObject())) return;
    i18n_widgets::showText(gameObject(), catalogue_.getLabel(i8n_string, i18n_params));
}

void I18nLabel::start() {
    catalogue_.addOrDelLabel(*this, true);
    setEndValue();
}

void I18nLabel::onDestroy() {
    catalogue_.addOrDelLabel(*this, false);
}
