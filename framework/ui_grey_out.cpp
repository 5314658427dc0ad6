/*
 * Writes the same greyOut flag to each UiImage that getComponents returns for the object.
 */
#include "framework/ui_grey_out.h"

#include "engine/core/registry.h"
#include "engine/ui/ui_image.h"

void UiGreyOut::registerType() {
    eng::defineComponent<UiGreyOut>("UiGreyOut");
}

void UiGreyOut::apply(bool grey) {
    for (auto* image : gameObject().getComponents<eng::UiImage>()) image->greyOut = grey;
}
