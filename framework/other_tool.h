#pragma once
// Small shared helpers for lists, UI sizes, opacity, positions and drawing order.
#include <chrono>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

class VoskarSDK_OtherTool {
  public:
    // Every position swaps with a position drawn from the whole list (the games' historic order, not an
    // unbiased shuffle). Returns the same list.
    template <class T>
    static std::vector<T>& RandomList(std::vector<T>& list) {
        shuffleSpan(std::span<T>(list));
        return list;
    }
    template <class T>
    static std::span<T> RandomList(std::span<T> list) {
        shuffleSpan(list);
        return list;
    }

    // Keeps the colour and sets the alpha; above 1 acts as opaque when drawn.
    static void setOpacity(eng::Graphic& gra, float opa) { gra.color.a = opa; }
    // The point po of goal's local space in the local space of self's parent.
    static eng::Vec3 relativeOtherPo(const eng::GameObject& goal, const eng::GameObject& self, eng::Vec3 po);
    static std::string GetCurSceneName();
    // A value of 0 or less keeps the current height or width. Objects without a rectangle are left alone.
    static void setHOrW(eng::GameObject& tra, float H = -1, float W = -1);
    // Shows exactly num children of pa (copying the template pre for the missing ones) and returns them.
    static std::vector<eng::GameObject*> cloneItemsPool(eng::GameObject& pre, eng::GameObject& pa, int num);
    // Sibling order by rows (local y cut to whole numbers) then columns (local x likewise).
    static void SetSlib(const std::vector<eng::GameObject*>& list, bool isRightHigher, bool isDownHeigher);

  private:
    template <class T>
    static void shuffleSpan(std::span<T> list) {
        if (list.empty()) return;
        std::mt19937 generator(
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
        for (std::size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[pick(generator)]);
    }
};
