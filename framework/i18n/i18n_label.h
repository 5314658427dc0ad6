#pragma once
// Shows a label of its module's table on the text widget of its object, and again whenever the module's
// language changes. Each module names its own subclass so templates can pick the module by type name.
#include <string>

#include "engine/core/component.h"
#include "framework/i18n/i18n_text.h"

class I18nCatalogue;

class I18nLabel : public eng::Component {
  public:
    explicit I18nLabel(I18nCatalogue& catalogue) : catalogue_(catalogue) {}
    ~I18nLabel() override;

    std::string i8n_string;                              // the label key
    I18nParams i18n_params{std::nullopt, std::nullopt};  // "#0" and "#1"; absent entries remove them

    const std::string& I18n_string() const { return i8n_string; }
    void setI18n_string(std::string key);
    // Renders with the key alone first, as scenes that call it expect a visible text before parameters.
    void init(std::string key, I18nParams para);
    // Renders: the text widget (when the object has one) shows the filled label.
    void setEndValue();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    I18nCatalogue& catalogue_;
};
