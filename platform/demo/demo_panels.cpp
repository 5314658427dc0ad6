/*
 * Runs the SDK's demo panels for time and angle helpers and for stored values. Text from the input
 * fields passes through one strict parser, so a half-typed or wrong entry leaves the results and
 * the store as they were. Each panel's buttons share one ButtonClick that branches on the event
 * name, and a name it does not know has no effect. The panels work from templates only after
 * registerSdkDemoPanels has bound their fields and methods by name.
 */
#include "platform/demo/demo_panels.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/template_fields.h"
#include "framework/storage_mgr.h"
#include "framework/time_tool.h"
#include "framework/ui_manager.h"

namespace {

// A field missing from the template reads as empty text, which the parser then refuses like any
// other non-number.
std::string fieldText(const eng::Handle<eng::InputField>& field) {
    const auto* input = field.get();
    return input ? input->text() : std::string();
}

// Whole text as a number of type T, or nothing.
template <class T>
std::optional<T> parsed(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so stop must reach the end: "12"
    // gives 12, while "12a", " 12" and "+12" give nothing. A number too large for T sets error.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types; they are refused here so that no
        // conversion or stored value gets them.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

void setText(const eng::Handle<eng::Text>& label, std::string text) {
    if (auto* t = label.get()) t->setText(std::move(text));
}

}  // namespace

void VoskarSDKExa_MathToolTest::start() {
    eng::logInfo("qomt测试面板打开时间---打开完成:", world().time().time);
    if (auto* input = angleInput.get()) {
        // Runs at each change of the text. While it is no number, such as a lone "-", the last
        // result stays on the label.
        input->addValueChangedListener([this](const std::string& text) {
            if (auto angle = parsed<float>(text))
                setText(angleResult,
                        "得到弧度:" + std::to_string(VoskarSDK_MathTool::AngleToRadians(*angle)));
        });
    }
    if (auto* input = radianInput.get()) {
        input->addValueChangedListener([this](const std::string& text) {
            if (auto radians = parsed<float>(text))
                setText(radianResult,
                        "得到角度:" + std::to_string(VoskarSDK_MathTool::RadiansToAngle(*radians)));
        });
    }
}

void VoskarSDKExa_MathToolTest::show(const std::string& text) {
    setText(resultLab, text);
    eng::logInfo(text);
}

void VoskarSDKExa_MathToolTest::ButtonClick(const std::string& eveName) {
    // Without a toggle in the template the language counts as not Chinese.
    const bool chinese = langToggle.get() && langToggle.get()->isOn();
    if (eveName == "getTimeStemp") {
        show(std::to_string(VoskarSDK_TimeTool::GetTimeStamp()));
        return;
    }
    if (eveName == "close") {
        CloseMe();
        return;
    }
    // Parsed only after the two events that need no stamp, so these work with empty fields.
    const auto first = parsed<std::int64_t>(fieldText(stampInput1));
    if (eveName == "intervalDay") {
        const auto second = parsed<std::int64_t>(fieldText(stampInput2));
        // Both stamps must parse; otherwise nothing is shown and the old result stays.
        if (first && second) show(std::to_string(VoskarSDK_TimeTool::GetIntervalDaysDir(*first, *second)));
        return;
    }
    // The events below all need the first stamp, so one check here covers their use of *first.
    if (!first) return;
    if (eveName == "normalize") {
        show(VoskarSDK_TimeTool::NormalizeStrTimpstamp(*first));
    } else if (eveName == "intervalTimeToNow") {
        show(VoskarSDK_TimeTool::DateStringFromNow(VoskarSDK_TimeTool::NormalizeStrTimpstamp(*first)));
    } else if (eveName == "getMonth" || eveName == "changeLangue") {
        // Both events do the same: the toggle is read afresh at each click, so changeLangue shows
        // the month again in the language now chosen.
        show(VoskarSDK_TimeTool::GetCurMonth(chinese ? "zh" : "en-us", *first));
    }
}

void VoskarSDKExa_storageTestPanel::ButtonClick(const std::string& eveName) {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    if (eveName == "save") {
        // A missing toggle leaves the stored bool alone instead of writing false.
        if (const auto* toggle = boolToggle.get()) store.SetBool("vyr_TestBool", toggle->isOn());
        // A field that does not hold a number of its kind is left out, not stored as 0.
        if (auto number = parsed<int>(fieldText(intInput))) store.SetInt("vyr_TestInt", *number);
        if (auto number = parsed<float>(fieldText(floatInput))) store.SetFloat("vyr_TestFloat", *number);
        // A text has no wrong form, so it is always written; an empty or missing field replaces
        // the stored string with an empty one.
        store.SetString("vyr_TestString", fieldText(stringInput));
    } else if (eveName == "read") {
        // Keys that were never saved show the defaults given here, so a first read gives true for
        // the bool and 0 for both numbers.
        std::string shown = std::string("bool: ")
                                .append(store.GetBool("vyr_TestBool", true) ? "true" : "false")
                                .append("\nint: ")
                                .append(std::to_string(store.GetInt("vyr_TestInt", 0)))
                                .append("\nfloat: ")
                                .append(std::to_string(store.GetFloat("vyr_TestFloat", 0)))
                                .append("\nstring: ")
                                .append(store.GetString("vyr_TestString", ""));
        setText(resultLab, shown);
        eng::logInfo(shown);
    } else if (eveName == "close") {
        CloseMe();
    }
}

// The names given here are what templates and buttons refer to, so renaming a C++ member is
// harmless but changing its text breaks the link.
void registerSdkDemoPanels() {
    using eng::ui_fields::member;
    SetPanelFields(eng::defineComponent<VoskarSDKExa_SetPanel>("VoskarSDKExa_SetPanel"));
    CheckPanelFields(eng::defineComponent<VoskarSDKExa_CheckPanel>("VoskarSDKExa_CheckPanel"));
    CheckCellFields(eng::defineComponent<VoskarSDKExa_CheckCell>("VoskarSDKExa_CheckCell"));

    auto math = eng::defineComponent<VoskarSDKExa_MathToolTest>("VoskarSDKExa_MathToolTest");
    // The fields of the shared base panel are added to the same definition, next to the panel's
    // own.
    VoskarSDK_BasePanelFields(math);
    math.field("angleInput", &VoskarSDKExa_MathToolTest::angleInput)
        .field("angleResult", &VoskarSDKExa_MathToolTest::angleResult)
        .field("radianInput", &VoskarSDKExa_MathToolTest::radianInput)
        .field("radianResult", &VoskarSDKExa_MathToolTest::radianResult)
        .field("stampInput1", &VoskarSDKExa_MathToolTest::stampInput1)
        .field("stampInput2", &VoskarSDKExa_MathToolTest::stampInput2)
        .field("langToggle", &VoskarSDKExa_MathToolTest::langToggle)
        .field("resultLab", &VoskarSDKExa_MathToolTest::resultLab)
        .method("ButtonClick", &VoskarSDKExa_MathToolTest::ButtonClick);

    auto storage = eng::defineComponent<VoskarSDKExa_storageTestPanel>("VoskarSDKExa_storageTestPanel");
    VoskarSDK_BasePanelFields(storage);
    storage.field("boolToggle", &VoskarSDKExa_storageTestPanel::boolToggle)
        .field("intInput", &VoskarSDKExa_storageTestPanel::intInput)
        .field("floatInput", &VoskarSDKExa_storageTestPanel::floatInput)
        .field("stringInput", &VoskarSDKExa_storageTestPanel::stringInput)
        .field("resultLab", &VoskarSDKExa_storageTestPanel::resultLab)
        .method("ButtonClick", &VoskarSDKExa_storageTestPanel::ButtonClick);
}
