/*
 * Turns a skeleton's JSON into a SkeletonData and computes part poses from its animations. Parsing
 * runs parts first, then skins, then animations, because the later two name parts that findPart()
 * must already be able to resolve. Errors have two levels: a broken part list gives up the whole
 * skeleton, since indices and parents depend on it, while a bad skin entry, key or event is logged
 * and left out. At run time setupPose() supplies a pose with one entry per part, and
 * applyAnimation() overwrites the channels that have keys, using the part index shared by both.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

namespace {

using nlohmann::json;

// Reads [x, y] or a single number (uniform) into out; false for anything else.
bool readVec2(const json& value, Vec2& out, bool numberIsUniform) {
    // A lone number is accepted only where the caller asks for it: 0.5 becomes {0.5, 0.5} for a
    // scale, but is refused for a position or size.
    if (value.is_number() && numberIsUniform) {
        float v = value.get<float>();
        out = {v, v};
        return true;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        out = {value[0].get<float>(), value[1].get<float>()};
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
    return false;
}

// These two overloads let readKeys() serve both Vec2 and float tracks: the type of the key's value
// picks the reader. The float one has no use for the uniform flag and takes it only to match the
// call.
bool readValue(const json& value, Vec2& out, bool uniform) {
    return readVec2(value, out, uniform);
}
bool readValue(const json& value, float& out, bool) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return std::isfinite(out);
}

// Appends the usable keys of one channel to track and sorts them by time. A bad key costs only
// itself, and a value that is not an array leaves the track as it was.
template <class V>
void readKeys(const json& keys, KeyTrack<V>& track, bool uniform, const std::string& where) {
    if (!keys.is_array()) {
        logWarn("skeleton ", where, ": keys must be an array; channel skipped");
        return;
    }
    for (const auto& key : keys) {
        Keyframe<V> frame;
        // The default of -1 marks a missing time, so the test for negative times below rejects it
        // too.
        frame.time = jsonGet<float>(key, "time", -1.0f);
        // A key that is not an object gets end() here, the same result as an object without
        // "value". The test below checks for end() before it dereferences the iterator.
        auto value = key.is_object() ? key.find("value") : key.end();
        if (frame.time < 0 || !std::isfinite(frame.time) || value == key.end() ||
            !readValue(*value, frame.value, uniform)) {
            logWarn("skeleton ", where, ": key without a time >= 0 and a value; skipped");
            continue;
        }
        std::string curve = jsonGet(key, "curve", "linear");
        if (auto parsed = keyCurveFromName(curve))
            frame.curve = *parsed;
        else
            logWarn("skeleton ", where, ": unknown curve \"", curve, "\"; linear used");
        track.keys.push_back(frame);
    }
    // Keys may be listed in any order in the file. The sort is stable, so keys with equal times
    // keep their file order.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Returns false when the list cannot be used at all. Null stands for an absent list and is
// accepted, giving a skeleton without parts.
bool readParts(const json& parts, SkeletonData& out) {
    if (!parts.is_array()) return parts.is_null();
    for (const auto& entry : parts) {
        PartData part;
        part.name = jsonGet(entry, "name", "");
        // Names must be unique because parents, skins and timelines refer to parts by name, and
        // findPart() stops at the first match.
        if (part.name.empty() || out.findPart(part.name) >= 0) {
            logError("skeleton ", out.name, ": a part without a name, or a repeated name \"", part.name,
                     "\"");
            return false;
        }
        std::string parent = jsonGet(entry, "parent", "");
        if (!parent.empty()) {
            // The part itself is appended only at the end of the loop, so this search sees earlier
            // parts alone. A parent index is therefore lower than the part's own, which rules out
            // cycles and a part being its own parent; rebuildParts() in the component depends on
            // that order.
            part.parent = out.findPart(parent);
            if (part.parent < 0) {
                logError("skeleton ", out.name, ": part \"", part.name, "\" names parent \"", parent,
                         "\" that is not listed before it");
                return false;
            }
        }
        part.sprite = jsonGet(entry, "sprite", "");
        if (auto it = entry.find("size"); it != entry.end() && !readVec2(*it, part.size, false))
            logWarn("skeleton ", out.name, ": part \"", part.name, "\" has a bad size");
        if (auto it = entry.find("position"); it != entry.end() && !readVec2(*it, part.setup.position, false))
            logWarn("skeleton ", out.name, ": part \"", part.name, "\" has a bad position");
        if (auto it = entry.find("scale"); it != entry.end() && !readVec2(*it, part.setup.scale, true))
            logWarn("skeleton ", out.name, ": part \"", part.name, "\" has a bad scale");
        part.setup.rotation = jsonGet<float>(entry, "rotation", 0.0f);
        part.setup.alpha = std::clamp(jsonGet<float>(entry, "alpha", 1.0f), 0.0f, 1.0f);
        std::string color = jsonGet(entry, "color", "");
        if (!color.empty()) {
            if (auto parsed = Color::fromHex(color))
                part.color = *parsed;
            else
                logWarn("skeleton ", out.name, ": part \"", part.name, "\" has a bad colour \"", color, "\"");
        }
        out.parts.push_back(std::move(part));
    }
    return true;
}

void readSkins(const json& skins, SkeletonData& out) {
    if (skins.is_null()) return;
    if (!skins.is_object()) {
        logWarn("skeleton ", out.name, ": \"skins\" must be an object; none read");
        return;
    }
    for (const auto& [skinName, entries] : skins.items()) {
        if (!entries.is_object()) {
            logWarn("skeleton ", out.name, ": skin \"", skinName, "\" must be an object; skipped");
            continue;
        }
        SkinData skin;
        for (const auto& [partName, sprite] : entries.items()) {
            // Only the type of the sprite is checked: an empty string is a valid entry and is
            // stored, as it hides the part.
            if (out.findPart(partName) < 0 || !sprite.is_string()) {
                logWarn("skeleton ", out.name, ": skin \"", skinName, "\" entry \"", partName,
                        "\" names no part or no sprite; skipped");
                continue;
            }
            skin[partName] = sprite.get<std::string>();
        }
        out.skins[skinName] = std::move(skin);
    }
}

// Builds one animation and stores it under its name. lastKey collects the latest time among
// channels and events, to serve as the duration when the file gives none or a bad one.
void readAnimation(const std::string& name, const json& entry, SkeletonData& out) {
    if (!entry.is_object()) {
        logWarn("skeleton ", out.name, ": animation \"", name, "\" must be an object; skipped");
        return;
    }
    AnimationData animation;
    animation.name = name;
    float lastKey = 0;
    if (auto parts = entry.find("parts"); parts != entry.end() && parts->is_object()) {
        for (const auto& [partName, channels] : parts->items()) {
            PartTimeline timeline;
            timeline.part = out.findPart(partName);
            std::string where = cat(out.name, " ", name, "/", partName);
            if (timeline.part < 0 || !channels.is_object()) {
                logWarn("skeleton ", where, ": no such part, or its channels are not an object; skipped");
                continue;
            }
            for (const auto& [channel, keys] : channels.items()) {
                if (channel == "move")
                    readKeys(keys, timeline.move, false, where + "/move");
                else if (channel == "scale")
                    readKeys(keys, timeline.scale, true, where + "/scale");
                else if (channel == "rotate")
                    readKeys(keys, timeline.rotate, false, where + "/rotate");
                else if (channel == "alpha")
                    readKeys(keys, timeline.alpha, false, where + "/alpha");
                else
                    logWarn("skeleton ", where, ": unknown channel \"", channel, "\"; skipped");
            }
            // With a last move key at 0.4 and an event at 0.6, lastKey ends at 0.6, so the default
            // duration still reaches the event.
            lastKey = std::max({lastKey, timeline.move.endTime(), timeline.scale.endTime(),
                                timeline.rotate.endTime(), timeline.alpha.endTime()});
            animation.timelines.push_back(std::move(timeline));
        }
    }
    if (auto events = entry.find("events"); events != entry.end() && events->is_array()) {
        for (const auto& event : *events) {
            AnimationEventKey key{jsonGet<float>(event, "time", -1.0f), jsonGet(event, "name", "")};
            if (key.time < 0 || key.name.empty()) {
                logWarn("skeleton ", out.name, " ", name, ": event without a time or name; skipped");
                continue;
            }
            lastKey = std::max(lastKey, key.time);
            animation.events.push_back(std::move(key));
        }
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    // A valid duration from the file wins even when it is shorter than lastKey; keys and events
    // beyond it are kept.
    animation.duration = jsonGet<float>(entry, "duration", lastKey);
    // Written as a negated comparison so that NaN fails it as well as negative numbers.
    if (!(animation.duration >= 0) || !std::isfinite(animation.duration)) {
        logWarn("skeleton ", out.name, " ", name, ": bad duration; the last key's time used");
        animation.duration = lastKey;
    }
    out.animations[name] = std::move(animation);
}

}  // namespace

// Gives the index shared by parts, timelines and poses, or -1 for an unknown name. It is a linear
// search, so the loaders resolve names once and timelines keep the index.
int SkeletonData::findPart(std::string_view partName) const {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == partName) return static_cast<int>(i);
    }
    return -1;
}

// Null when there is no such animation. The pointer refers into this skeleton's map, so it must
// not outlive the skeleton. The lookup builds a std::string because the map is keyed by one.
const AnimationData* SkeletonData::findAnimation(std::string_view animationName) const {
    auto it = animations.find(std::string(animationName));
    return it == animations.end() ? nullptr : &it->second;
}

const SkinData* SkeletonData::findSkin(std::string_view skinName) const {
    auto it = skins.find(std::string(skinName));
    return it == skins.end() ? nullptr : &it->second;
}

// Entry i belongs to parts[i]; the component and applyAnimation() both index the result that way.
std::vector<PartPose> SkeletonData::setupPose() const {
    std::vector<PartPose> pose;
    pose.reserve(parts.size());
    for (const auto& part : parts) pose.push_back(part.setup);
    return pose;
}

SkeletonData parseSkeletonData(const json& document, std::string_view name) {
    SkeletonData out;
    out.name = std::string(name);
    if (!document.is_object()) {
        logError("skeleton ", name, ": the file is not a JSON object; empty skeleton used");
        return out;
    }
    // The JSON library reports a wrong value type by throwing. The handler discards whatever was
    // filled in so far and returns a skeleton with just its name, so a half-read one never gets
    // out.
    try {
        auto parts = document.find("parts");
        // A missing "parts" is passed on as null, which readParts() accepts, so only a malformed
        // list ends in the empty skeleton.
        if (!readParts(parts == document.end() ? json() : *parts, out)) {
            logError("skeleton ", name, ": unusable part list; empty skeleton used");
            return SkeletonData{out.name, {}, {}, {}};
        }
        auto skins = document.find("skins");
        readSkins(skins == document.end() ? json() : *skins, out);
        if (auto animations = document.find("animations"); animations != document.end()) {
            if (animations->is_object()) {
                for (const auto& [animationName, entry] : animations->items())
                    readAnimation(animationName, entry, out);
            } else {
                logWarn("skeleton ", name, ": \"animations\" must be an object; none read");
            }
        }
    } catch (const json::exception& error) {
        logError("skeleton ", name, ": ", error.what(), "; empty skeleton used");
        return SkeletonData{out.name, {}, {}, {}};
    }
    return out;
}

// The result is never null, so callers can use it without a check; after a failed load it has a
// name but no parts, skins or animations. The path doubles as the skeleton's name in log lines.
SkeletonDataPtr loadSkeletonData(const Resources& resources, std::string_view path) {
    auto document = resources.loadJson(path);
    if (!document) {
        logError("skeleton ", path, ": missing or malformed file; empty skeleton used");
        auto empty = std::make_shared<SkeletonData>();
        empty->name = std::string(path);
        return empty;
    }
    return std::make_shared<const SkeletonData>(parseSkeletonData(*document, path));
}

// Expects pose to be laid out like skeleton.parts, as setupPose() makes it. Channels without keys
// are not written, so their values in pose stay as the caller left them.
void applyAnimation(const SkeletonData& skeleton, const AnimationData& animation, float time,
                    std::vector<PartPose>& pose) {
    for (const auto& timeline : animation.timelines) {
        if (timeline.part < 0 || static_cast<size_t>(timeline.part) >= pose.size()) continue;
        const PartPose& setup = skeleton.parts[static_cast<size_t>(timeline.part)].setup;
        PartPose& out = pose[static_cast<size_t>(timeline.part)];
        // Computed from the setup pose and not from the present value, so repeated calls do not
        // add up: a setup x of 10 with a sampled offset of 5 gives 15 each time.
        if (!timeline.move.empty()) out.position = setup.position + timeline.move.sample(time);
        if (!timeline.scale.empty()) {
            Vec2 factor = timeline.scale.sample(time);
            // A factor on the setup scale, for each axis: setup 2 with a sampled 0.5 gives 1, and
            // a key value of 1 leaves the setup size.
            out.scale = {setup.scale.x * factor.x, setup.scale.y * factor.y};
        }
        if (!timeline.rotate.empty()) out.rotation = setup.rotation + timeline.rotate.sample(time);
        // Clamped because key values are not limited when read: a setup alpha of 0.5 with a key of
        // 3 would otherwise give 1.5.
        if (!timeline.alpha.empty())
            out.alpha = std::clamp(setup.alpha * timeline.alpha.sample(time), 0.0f, 1.0f);
    }
}

}  // namespace eng
