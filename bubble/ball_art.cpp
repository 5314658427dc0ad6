/*
 * Turns an element id into sprite names and tints. An id is split at '&' into numbers; a body
 * lookup first looks for a special among them, and the colour lookups keep just the values 1 to 6.
 * Nothing is stored between calls, so the result depends on the arguments alone. An id with no
 * usable number gets a default picture or tint instead of an error.
 */
#include "bubble/ball_art.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Parts that do not start with a number are left out, so "4&52" gives {4, 52} and an empty id
// gives an empty list.
std::vector<int> numbersOf(std::string_view id) {
    std::vector<int> parts;
    size_t start = 0;
    while (start <= id.size()) {
        size_t end = id.find('&', start);
        if (end == std::string_view::npos) end = id.size();
        int value = 0;
        std::string_view part = id.substr(start, end - start);
        if (!part.empty() && std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc())
            parts.push_back(value);
        // After the last part, end is id.size(), so start becomes one past it and the loop ends.
        start = end + 1;
    }
    return parts;
}

// Keeps the order of the id and drops the other parts: "15&2" gives {2} and "4&52" gives {4}.
std::vector<int> coloursOf(std::string_view id) {
    std::vector<int> colours;
    for (int n : numbersOf(id))
        if (n >= 1 && n <= 6) colours.push_back(n);
    return colours;
}

constexpr const char* kColourHex[] = {"#FFFFFF", "#FF4D5A", "#FFD93D", "#2456D6",
                                      "#3DDC84", "#7B3FC4", "#FF9F1C"};

}  // namespace

std::string bubble_art::bodySprite(std::string_view id) {
    // A special number decides the body wherever it stands in the id, before colours are looked
    // at.
    for (int n : numbersOf(id))
        if (n == 12 || n == 13 || n == 14 || (n >= 901 && n <= 904)) return "ball_" + std::to_string(n);
    std::vector<int> colours = coloursOf(id);
    if (colours.empty()) return "ball_1";
    // The size test must come first, as it guards colours[1]. A doubled colour such as "3&3" is
    // drawn as plain "ball_3".
    if (colours.size() == 1 || colours[0] == colours[1]) return "ball_" + std::to_string(colours[0]);
    // Sorting lets "4&1" and "1&4" share the picture "ball_1_4".
    int a = std::min(colours[0], colours[1]), b = std::max(colours[0], colours[1]);
    return "ball_" + std::to_string(a) + "_" + std::to_string(b);
}

std::string bubble_art::propSprite(bubble::BallType kind) {
    switch (kind) {
        case bubble::BallType::universalBall:
            return "ball_901";
        case bubble::BallType::bomb:
            return "ball_902";
        case bubble::BallType::fireBall:
            return "ball_903";
        case bubble::BallType::flashBallBeProactive:
            return "ball_904";
        default:
            return {};
    }
}

std::string bubble_art::coverSprite(bubble::CoverType cover, int stepsLeft) {
    if (stepsLeft <= 0) return {};
    switch (cover) {
        case bubble::CoverType::ironChain:
            return "cover_chain";
        case bubble::CoverType::doubleIronChain:
            return stepsLeft >= 2 ? "cover_chain2" : "cover_chain";
        case bubble::CoverType::mucus:
            return "cover_mucus";
        case bubble::CoverType::glass:
            return "cover_glass";
        case bubble::CoverType::ice:
            return "cover_ice";
        default:
            return {};
    }
}

bool bubble_art::isSnipe(std::string_view id) {
    return id.find("15&") != std::string_view::npos;
}

std::string bubble_art::linePointSprite(std::string_view id) {
    std::vector<int> colours = coloursOf(id);
    return colours.empty() ? "aim_dot" : "linePoint_" + std::to_string(colours[0]);
}

std::string bubble_art::colourHex(std::string_view id) {
    std::vector<int> colours = coloursOf(id);
    // coloursOf yields 1 to 6, which index the table directly; entry 0 is the white for no colour.
    return colours.empty() ? kColourHex[0] : kColourHex[colours[0]];
}
