#pragma once
// Shows a localised picture of its module on the image widget of its object, sized to the picture, and
// again whenever the module's language changes. Each module names its own subclass.
#include <string>

#include "engine/core/component.h"

class I18nCatalogue;

class I18nSprite : public eng::Component {
  public:
    explicit I18nSprite(I18nCatalogue& catalogue) : catalogue_(catalogue) {}
    ~I18nSprite() override;

    std::string i8n_string;  // the picture's path below the language folder

    const std::string& I18n_string() const { return i8n_string; }
    void setI18n_string(std::string path);
    // Shows the picture when it exists; a missing one leaves the image as it was.
    void setSprite();
    void resetValue() { setSprite(); }

  protected:
    // Registered on enable rather than start, so an image enabled again re-reads its picture.
    void onEnable() override;
    void onDestroy() override;

  private:
    I18nCatalogue& catalogue_;
};
