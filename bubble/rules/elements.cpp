/*
 * Holds the tables of ball kinds and covers and answers questions about ids made of "&"-separated
 * parts. getCurTypeByID parses an id once per thread and then serves it from a cache, combining a
 * kind row, a cover row and the id's own colours. The tables are built on first use; Init refills
 * them and raises a generation number that makes each thread drop its cache on its next lookup.
 * Matching works on the colour characters alone, through judgeCanEli or the bit mask of
 * colourMaskOf.
 */
#include "bubble/rules/elements.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <unordered_map>

namespace bubble {

namespace {

using Kind = Q5_07_MoTaVe_originalBallTypeProperty;
using Cover = Q5_07_MoTaVe_coverTypeProperty;

struct Catalogue {
    std::vector<std::string> normalIDArr;
    std::map<std::string, std::string> normalToUrlImg;
    std::map<std::string, std::string> normalToColor;
    std::vector<Kind> originalBallTypeProperty;
    std::vector<Cover> coverTypeProperty;
};

// Sets the fields that differ between kinds; colour, picture flag and skin are filled in later by
// parseId for each id.
Kind kindRow(BallType type, bool canConver, bool isBeInitiative, bool shouldEliOver, std::string url) {
    Kind row;
    row.type = type;
    row.canConver = canConver;
    row.isBeInitiative = isBeInitiative;
    row.shouldEliOver = shouldEliOver;
    row.url = std::move(url);
    return row;
}

// Every cover built here is marked shouldEliOver and not a picture, so those two are not
// parameters.
Cover coverRow(CoverType type, std::string url, int eliTimes, std::vector<float> pos,
               std::vector<std::string> normalAni, std::vector<std::string> brokeAni,
               std::vector<std::string> soundUrl, std::vector<float> soundVal, bool canExtend,
               std::string extendAni, std::string extendSound, float timeScale, bool isNormalLoop,
               bool isCantBeNorEli, bool isInsulate) {
    Cover row;
    row.type = type;
    row.isImg = false;
    row.isDevelopOver = true;
    row.shouldEliOver = true;
    row.url = std::move(url);
    row.eliTimes = eliTimes;
    row.pos = std::move(pos);
    row.normalAni = std::move(normalAni);
    row.brokeAni = std::move(brokeAni);
    row.soundUrl = std::move(soundUrl);
    row.soundVal = std::move(soundVal);
    row.canExtend = canExtend;
    row.extendAni = std::move(extendAni);
    row.extendSound = std::move(extendSound);
    row.extendAniTimeScale = timeScale;
    row.isNormalLoop = isNormalLoop;
    row.isCantBeNorEli = isCantBeNorEli;
    row.isInsulate = isInsulate;
    return row;
}

// Assigns each table whole and does not append, so running it again from Init leaves no duplicate
// rows.
void fill(Catalogue& c) {
    c.normalIDArr = {"1", "2", "3", "4", "5", "6"};
    // Picture numbers differ from ids for some colours: id "3" uses picture "5", "4" uses "3" and
    // "5" uses "4".
    c.normalToUrlImg = {{"1", "1"}, {"2", "2"}, {"3", "5"},    {"4", "3"},
                        {"5", "4"}, {"6", "6"}, {"other", "7"}};
    c.normalToColor = {{"1", "#f92303"}, {"2", "#fded00"}, {"3", "#00daff"},    {"4", "#1a61f4"},
                       {"5", "#00f800"}, {"6", "#d900e3"}, {"other", "#FFFFFF"}};
    c.originalBallTypeProperty = {
        kindRow(BallType::normalBall, true, true, true, ""),
        kindRow(BallType::mixBall, true, true, true, ""),
        kindRow(BallType::metal, false, true, false, "stone"),
        kindRow(BallType::jewel, false, false, false, "38"),
        kindRow(BallType::snipe, false, true, false, "snipe"),
        kindRow(BallType::vortexBall, false, true, false, "43"),
        kindRow(BallType::universalBall, false, true, false, "901"),
        kindRow(BallType::flashBallBeProactive, false, true, false, "904"),
        kindRow(BallType::fireBall, false, false, false, "903"),
        kindRow(BallType::bomb, false, true, false, "902"),
    };
    // The animation lists hold one entry per step of eliTimes. The double chain has 2 steps and
    // two entries in each list, and its second step uses the same animations and sound as the
    // single chain.
    c.coverTypeProperty = {
        coverRow(CoverType::ironChain, "ironChain", 1, {0, 0}, {"animation3"}, {"animation4"}, {"leaf"},
                 {0.4f}, false, "", "", 1, false, false, false),
        coverRow(CoverType::doubleIronChain, "ironChain", 2, {0, 0}, {"animation", "animation3"},
                 {"animation2", "animation4"}, {"toggle", "leaf"}, {1, 0.4f}, false, "", "", 1, false, false,
                 false),
        coverRow(CoverType::glass, "water", 1, {0, 0}, {"animation0"}, {"animation3"}, {}, {0.4f}, true,
                 "animation2", "water", 1, true, false, false),
        coverRow(CoverType::ice, "ice", 1, {0, 2}, {"animation"}, {"animation2"}, {"ice1"}, {0.4f}, true,
                 "animation3", "ice", 2, false, true, false),
        coverRow(CoverType::mucus, "mucus", 1, {0, 0}, {"animation"}, {"animation2"}, {}, {}, false, "", "",
                 1, false, false, true),
    };
}

// Raised by every Init, so cached parses of the old tables are dropped.
std::atomic<unsigned>& catalogueGeneration() {
    static std::atomic<unsigned> generation{0};
    return generation;
}

Catalogue& catalogue() {
    // Built on the first call, so lookups work before Init has run. C++ makes this initialisation
    // happen once even when threads race for it.
    static Catalogue c = [] {
        Catalogue made;
        fill(made);
        return made;
    }();
    return c;
}

std::string lookup(const std::map<std::string, std::string>& table, const std::string& id) {
    auto it = table.find(id);
    // Unknown ids take the "other" row. Both tables must keep that row, since the iterator is
    // dereferenced without another check.
    if (it == table.end()) it = table.find("other");
    return it->second;
}

const char* colourWord(const std::string& colour) {
    // The empty word at index 0 lets the digit serve as the index: '4' gives words[4], "cheng". A
    // mixed picture such as "1&2" is longer than one character and gets an empty word.
    static const std::array<const char*, 7> words = {"", "hong", "huang", "qing", "cheng", "lv", "zi"};
    if (colour.size() != 1 || colour[0] < '1' || colour[0] > '6') return "";
    return words[static_cast<size_t>(colour[0] - '0')];
}

// The colour of one "&"-part, or 0.
char partColour(std::string_view part) {
    if (part.size() == 1) return part[0];
    // A three-character part carries its colour in the last character. Two-character parts give
    // none, which keeps cover codes such as "51" out of the colours.
    if (part.size() == 3) return part[2];
    return 0;
}

}  // namespace

// There is at least one part in the result: empty text gives one empty part, and "1&" gives "1"
// and an empty part.
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

void Q5_07_MoTaVe_newElementData::Init() {
    fill(catalogue());
    // Raised after the refill, so an id parsed again because of the new number is read from the
    // new tables.
    ++catalogueGeneration();
}

const std::vector<std::string>& Q5_07_MoTaVe_newElementData::getNormalID() {
    return catalogue().normalIDArr;
}

std::string Q5_07_MoTaVe_newElementData::normalToUrlImg(const std::string& id) {
    return lookup(catalogue().normalToUrlImg, id);
}

std::string Q5_07_MoTaVe_newElementData::normalToColor(const std::string& id) {
    return lookup(catalogue().normalToColor, id);
}

// Keeps the order of the parts and any repeats, so "1&1" gives two entries, which parseId counts
// as a mixed ball.
std::vector<std::string> Q5_07_MoTaVe_newElementData::GetColorArr(const std::vector<std::string>& idArr) {
    std::vector<std::string> colours;
    for (const auto& part : idArr)
        if (char c = partColour(part)) colours.emplace_back(1, c);
    return colours;
}

Q5_07_MoTaVe_originalBallTypeProperty Q5_07_MoTaVe_newElementData::getCurOriginalProp(BallType type) {
    for (const auto& row : catalogue().originalBallTypeProperty)
        if (row.type == type) return row;
    return {};
}

// CoverType::none has no row in the table, so an uncovered ball gets the default-constructed
// cover. The result is a copy that the caller may change.
Q5_07_MoTaVe_coverTypeProperty Q5_07_MoTaVe_newElementData::getCurOriginalProp(CoverType type) {
    for (const auto& row : catalogue().coverTypeProperty)
        if (row.type == type) return row;
    return {};
}

Q5_07_MoTaVe_CoverAndOriginal Q5_07_MoTaVe_newElementData::getCurTypeByID(std::string_view idView) {
    // Boards and trays ask for the same few ids again and again: each thread keeps what it parsed.
    thread_local std::unordered_map<std::string, Q5_07_MoTaVe_CoverAndOriginal> parsed;
    thread_local unsigned parsedGeneration = 0;
    // Compared on each call, since Init may run on another thread and cannot reach this thread's
    // map. The generation belongs to the whole catalogue, so the map is dropped as a whole.
    if (parsedGeneration != catalogueGeneration()) {
        parsed.clear();
        parsedGeneration = catalogueGeneration();
    }
    std::string key(idView);
    auto found = parsed.find(key);
    if (found != parsed.end()) return found->second;
    return parsed.emplace(key, parseId(key)).first->second;
}

Q5_07_MoTaVe_CoverAndOriginal Q5_07_MoTaVe_newElementData::parseId(const std::string& id) {
    Q5_07_MoTaVe_colorInfo colorInfo;
    std::string skin;
    CoverType cover = CoverType::none;
    bool isImg = true;
    BallType kind = BallType::normalBall;
    std::string picture;
    if (id.find('&') != std::string::npos) {
        auto colours = GetColorArr(splitText(id, '&'));
        if (colours.size() >= 2) {
            kind = BallType::mixBall;
            std::string a = colours[0], b = colours[1];
            // Gives both orders one picture name: "2&1" and "1&2" both become "1&2". Colours after
            // the second are ignored.
            if (b < a) std::swap(a, b);  // single characters: the smaller colour first
            picture = a + "&" + b;
        } else if (colours.size() == 1) {
            kind = BallType::normalBall;
            picture = colours[0];
            colorInfo = {normalToColor(picture), normalToUrlImg(picture)};
        }
        static const std::array<const char*, 5> codes = {"&51", "&52", "&53", "&54", "&55"};
        for (size_t i = 0; i < codes.size(); ++i) {
            if (id.find(codes[i]) != std::string::npos) {
                // The position in codes decides the cover: "&53" is at index 2 and becomes the
                // CoverType with value 3. The order here has to match the enumerators, and "&51"
                // must stay the one with value 1.
                cover = static_cast<CoverType>(i + 1);
                break;
            }
        }
        // A cover code wins over the snipe test. A snipe id replaces the kind chosen from its
        // colours but still uses that colour for the skin, so picture "4" gives "skin_cheng".
        if (cover == CoverType::none && isSnipeId(id)) {
            kind = BallType::snipe;
            skin = std::string("skin_") + colourWord(picture);
            isImg = false;
        }
    } else {
        static const std::array<std::pair<const char*, BallType>, 7> specials = {
            {{"12", BallType::metal},
             {"13", BallType::jewel},
             {"14", BallType::vortexBall},
             {"901", BallType::universalBall},
             {"902", BallType::bomb},
             {"903", BallType::fireBall},
             {"904", BallType::flashBallBeProactive}}};
        // Compares the whole id, so these codes count only when they stand alone without an "&".
        auto special =
            std::find_if(specials.begin(), specials.end(), [&](const auto& s) { return id == s.first; });
        if (special != specials.end()) {
            kind = special->second;
            isImg = false;
        } else {
            // Any other single id becomes a normal ball with itself as the picture; if it is not
            // in the tables, its colour comes from "other".
            picture = id;
            colorInfo = {normalToColor(id), normalToUrlImg(id)};
        }
    }
    Q5_07_MoTaVe_CoverAndOriginal result;
    result.curOriginalInfo = getCurOriginalProp(kind);
    result.curOriginalInfo.colorInfo = colorInfo;
    result.curOriginalInfo.isImg = isImg;
    // Only picture balls replace the row's url. Id "12" is not one, so it keeps "stone" from the
    // catalogue.
    if (isImg) result.curOriginalInfo.url = picture;
    if (!skin.empty()) result.curOriginalInfo.skin = skin;
    result.curcoverInfo = getCurOriginalProp(cover);
    return result;
}

ColourMask Q5_07_MoTaVe_newElementData::colourMaskOf(std::string_view id) {
    ColourMask mask = 0;
    size_t start = 0;
    // The bound includes the end, so an empty last part is visited too; it adds no colour.
    while (start <= id.size()) {
        size_t at = id.find('&', start);
        std::string_view part =
            id.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        char c = partColour(part);
        // Only the six ball colours take part in matching; other characters share nothing.
        if (c >= '1' && c <= '6') mask |= static_cast<ColourMask>(1u << (c - '0'));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return mask;
}

std::optional<std::string> Q5_07_MoTaVe_newElementData::judgeCanEli(std::string_view id1,
                                                                    std::string_view id2,
                                                                    bool isIncludeSnipe) {
    if (!isIncludeSnipe && (isSnipeId(id1) || isSnipeId(id2))) return std::nullopt;
    auto a = GetColorArr(splitText(id1, '&'));
    auto b = GetColorArr(splitText(id2, '&'));
    // Returns the first colour of id1 that id2 also has, so the argument order matters for two
    // mixed balls: "1&2" against "2&1" gives "1", and the other way round gives "2".
    for (const auto& colour : a)
        if (std::find(b.begin(), b.end(), colour) != b.end()) return colour;
    return std::nullopt;
}

// The cover must have used all its steps: a double chain passes at 2, not at 0 or 1. When a prop
// does the clearing, the kind must also have isBeInitiative, which jewel and fireBall lack.
bool Q5_07_MoTaVe_newElementData::jdgEliOv(const Q5_07_MoTaVe_coverTypeProperty& curcoverInfo,
                                           int eliStartueInd, bool isBeInitiative, bool isBeProp) {
    return eliStartueInd == curcoverInfo.eliTimes && (!isBeProp || isBeInitiative);
}

// Ignores the step number, leaving just the prop condition of the overload above.
bool Q5_07_MoTaVe_newElementData::jdgEliOv(int, bool isBeInitiative, bool isBeProp) {
    return !isBeProp || isBeInitiative;
}

// The kind's own flag decides first, so metal never has to be cleared. A normal ball under ice
// does, because coverRow sets shouldEliOver for each cover.
bool Q5_07_MoTaVe_newElementData::jdgEliOverCanEnd(bool curOriginalInfoShouldEliOver,
                                                   const Q5_07_MoTaVe_coverTypeProperty& curcoverInfo) {
    return curOriginalInfoShouldEliOver &&
           (curcoverInfo.type == CoverType::none || curcoverInfo.shouldEliOver);
}

std::string Q5_07_MoTaVe_newElementData::skeletonFolder(std::string_view name) {
    // std::less<> lets find take the string_view directly, without building a string for the
    // lookup.
    static const std::map<std::string, std::string, std::less<>> skeDir = {{"38", "zhangai"},
                                                                           {"39", "caise"},
                                                                           {"43", "xuanwo"},
                                                                           {"901", "wannengqiu"},
                                                                           {"902", "zhadan"},
                                                                           {"903", "huoqiu"},
                                                                           {"904", "shandian_icon"},
                                                                           {"colorBallEliAdd", "caise_xc"},
                                                                           {"ice", "bingkuai"},
                                                                           {"ironChain", "tengman"},
                                                                           {"mucus", "nianye"},
                                                                           {"snipe", "juji_stand"},
                                                                           {"snipeAct", "juji_xiaoguo"},
                                                                           {"stone", "shitou"},
                                                                           {"water", "shuipaopao"}};
    auto it = skeDir.find(name);
    return it == skeDir.end() ? std::string() : it->second;
}

std::string Q5_07_MoTaVe_newElementData::GetBallSkeName(std::string_view name) {
    std::string folder = skeletonFolder(name);
    // An unknown name stays empty and does not become a bare suffix, so callers can test for it;
    // "stone" gives "shitou_SkeletonData".
    return folder.empty() ? folder : folder + "_SkeletonData";
}

}  // namespace bubble
