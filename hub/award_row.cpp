/*
 * Turns a list of awards into a row of clones of one chip, filling picture and amount through
 * fixed child paths and stepping right by a width that grows with the amount's text.
 */
#include "hub/award_row.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

void Q5_BLOCK_LayOutAwards(eng::GameObject& pattern, eng::GameObject& box,
                           const std::vector<taskAwardItem>& awards,
                           const std::map<std::string, std::string>& icons, std::string_view amountPrefix,
                           std::string_view rowKind) {
    float x = 0;
    for (const auto& a : awards) {
        eng::GameObject* copy = pattern.world().clone(&pattern, &box);
        if (!copy) continue;
        copy->setActive(true);
        copy->transform().setLocalScale({1, 1, 1});
        copy->transform().setLocalPosition({x, 0, 0});
        auto icon = icons.find(a.type);
        // An unknown type still gets its chip and amount; only the picture stays as the pattern
        // has it.
        if (icon == icons.end()) eng::logWarn(rowKind, " award \"", a.type, "\" has no picture");
        if (auto* image = copy->find("bg/icon"); image && icon != icons.end()) {
            if (auto* ui = image->getComponent<eng::UiImage>()) ui->setSprite(icon->second);
        }
        std::string amount = std::string(amountPrefix) + std::to_string(a.value);
        if (auto* num = copy->find("num/Text")) {
            if (auto* label = num->getComponent<eng::Text>()) label->setText(amount);
        }
        // A one-character amount takes 140 and each further character 5 more: "x10" has three, so
        // the next chip starts 150 to the right.
        x += 140 + 5 * static_cast<float>(amount.size() - 1);
    }
}
