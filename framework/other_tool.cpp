/*
 * Converts positions between objects, resizes UI rectangles, reuses list items and sets drawing
 * order. The functions keep no state between calls. cloneItemsPool goes by child index and SetSlib
 * changes sibling order, so sorting a pool's children changes which child stands for which item.
 */
#include "framework/other_tool.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/world.h"

eng::Vec3 VoskarSDK_OtherTool::relativeOtherPo(const eng::GameObject& goal, const eng::GameObject& self,
                                               eng::Vec3 po) {
    eng::Vec3 world = goal.transform().transformPoint(po);
    // A local position is measured from the parent, so for an object without one the world point
    // already is the answer.
    const eng::Transform* parent = self.transform().parent();
    return parent ? parent->inverseTransformPoint(world) : world;
}

std::string VoskarSDK_OtherTool::GetCurSceneName() {
    return eng::World::current().activeSceneName();
}

void VoskarSDK_OtherTool::setHOrW(eng::GameObject& tra, float H, float W) {
    eng::Transform& rect = tra.transform();
    if (!rect.isRect()) return;
    eng::Vec2 size = rect.size();
    if (H > 0) size.y = H;
    if (W > 0) size.x = W;
    rect.setSize(size);
}

std::vector<eng::GameObject*> VoskarSDK_OtherTool::cloneItemsPool(eng::GameObject& pre, eng::GameObject& pa,
                                                                  int num) {
    std::vector<eng::GameObject*> shown;
    // Counted before the loop, since adding copies raises the child count. With 2 children and num
    // 4, both are reused and two copies are made; with 5 children and num 3, children 3 and 4 are
    // switched off.
    const int existing = static_cast<int>(pa.children().size());
    for (int k = 0; k < std::max(existing, num); ++k) {
        if (k < num && k < existing) {
            eng::GameObject* child = pa.child(static_cast<size_t>(k));
            child->setActive(true);
            shown.push_back(child);
        } else if (k < num) {
            eng::GameObject* copy = pa.world().clone(&pre, nullptr);
            if (!copy) continue;
            copy->transform().setPosition(pre.transform().position());
            copy->transform().setParent(&pa.transform(), true);
            shown.push_back(copy);
        } else {
            pa.child(static_cast<size_t>(k))->setActive(false);
        }
    }
    return shown;
}

void VoskarSDK_OtherTool::SetSlib(const std::vector<eng::GameObject*>& list, bool isRightHigher,
                                  bool isDownHeigher) {
    std::map<int, std::vector<eng::GameObject*>> rows;
    for (auto* object : list) {
        // The cast cuts toward zero: 10.7 and 10.2 share row 10, and 0.9 and -0.9 share row 0.
        if (object) rows[static_cast<int>(object->transform().localPosition().y)].push_back(object);
    }
    std::vector<int> order;
    for (auto& [y, row] : rows) order.push_back(y);
    // The map runs from the lowest y up; reversed, the lowest row comes last and gets the highest
    // sibling indices.
    if (isDownHeigher) std::reverse(order.begin(), order.end());
    int sibling = 0;
    for (int y : order) {
        auto& row = rows[y];
        std::stable_sort(row.begin(), row.end(), [&](eng::GameObject* a, eng::GameObject* b) {
            int ax = static_cast<int>(a->transform().localPosition().x);
            int bx = static_cast<int>(b->transform().localPosition().x);
            return isRightHigher ? ax < bx : ax > bx;
        });
        for (auto* object : row) object->transform().setSiblingIndex(sibling++);
    }
}
