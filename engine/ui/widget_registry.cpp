/*
 * Binds the names used in templates to members and methods of the layout, scroll, input and effect
 * components. registerUiWidgetComponents runs three register functions once; they open definitions
 * with defineComponent and chain field, within and method calls onto them. Plain members go in as
 * member pointers, while enums, padding and input text go through functions that decode the JSON
 * value. The quoted names are what templates contain, so they must stay as they are when a C++
 * member is renamed.
 */
#include "engine/ui/widget_registry.h"

#include <initializer_list>
#include <utility>

#include "engine/core/registry.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/trail.h"

namespace eng {

namespace {

using namespace ui_fields;

// An enum written as its name or its number.
template <class E>
std::function<void(const Json&, E&, TemplateContext&)> enumCodec(
    std::initializer_list<std::pair<const char*, E>> names) {
    // The list's backing array ends with the calling expression, but the returned function is
    // called later, so the names are copied into strings it owns.
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    return [table](const Json& v, E& out, TemplateContext& ctx) { decodeEnumFrom(v, out, ctx, table); };
}

// Pairs a member pointer with a decoder that writes straight into that member. Base is separate
// from T so that an inherited member fits: for childAlignment of a HorizontalLayoutGroup, T is
// given at the call and Base is deduced as LayoutGroup.
template <class T, class Base, class E>
std::function<void(T&, const Json&, TemplateContext&)> enumField(
    E Base::*m, std::function<void(const Json&, E&, TemplateContext&)> codec) {
    return [m, codec](T& c, const Json& v, TemplateContext& ctx) { codec(v, c.*m, ctx); };
}

// Wrapped in a std::function because enumField deduces E from its codec argument too, and a bare
// function would not match that parameter. It is filled during static initialisation, so
// registration has to run after that.
const std::function<void(const Json&, TextAnchor&, TemplateContext&)> kAnchors = decodeTextAnchor;

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
void decodePadding(const Json& v, RectPadding& out, TemplateContext& ctx) {
    if (v.is_array() && v.size() == 4) {
        // Values are collected here first, so one bad entry leaves the padding as it was: [4, 8,
        // "x", 6] warns at the third entry and changes nothing, while [4, 8, 2, 6] gives left 4,
        // right 8, top 2 and bottom 6.
        float f[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!v[i].is_number()) {
                ctx.warn("padding: expected numbers");
                return;
            }
            f[i] = v[i].get<float>();
        }
        out = {f[0], f[1], f[2], f[3]};
        return;
    }
    if (v.is_object()) {
        // The slots point into out, so a number is written as soon as it is found, and a side that
        // is absent or not a number keeps its value. {"left": 10} changes left alone.
        for (auto [key, slot] : {std::pair{"left", &out.left}, std::pair{"right", &out.right},
                                 std::pair{"top", &out.top}, std::pair{"bottom", &out.bottom}}) {
            auto it = v.find(key);
            if (it != v.end() && it->is_number()) *slot = it->get<float>();
        }
        return;
    }
    // Reached by a string, a plain number or an array without exactly four entries; out is left
    // alone.
    ctx.warn("padding: expected [left, right, top, bottom]");
}

// Adds what the linear groups and the grid share. T is the concrete component, because the
// functions stored in its definition take a T&.
template <class T>
void groupFields(ComponentDefinition<T>& def) {
    def.field("padding",
              std::function<void(T&, const Json&, TemplateContext&)>(
                  [](T& c, const Json& v, TemplateContext& ctx) { decodePadding(v, c.padding, ctx); }))
        .field("childAlignment", enumField<T>(&LayoutGroup::childAlignment, kAnchors));
}

template <class T>
void linearGroup(const char* name) {
    auto def = defineComponent<T>(name);
    groupFields(def);
    // within applies to the field named just before it, so a new field must not be slipped in
    // between the two. Spacing may be negative here, unlike the grid's cellSize.
    def.field("spacing", member<T>(&LinearLayoutGroup::spacing))
        .within(-kMaxFieldExtent, kMaxFieldExtent)
        .field("childControlWidth", member<T>(&LinearLayoutGroup::childControlWidth))
        .field("childControlHeight", member<T>(&LinearLayoutGroup::childControlHeight))
        .field("childForceExpandWidth", member<T>(&LinearLayoutGroup::childForceExpandWidth))
        .field("childForceExpandHeight", member<T>(&LinearLayoutGroup::childForceExpandHeight))
        .field("reverseArrangement", member<T>(&LinearLayoutGroup::reverseArrangement));
}

void registerLayout() {
    // The minimum and preferred sizes accept values down to -1, so raising that bound to 0 would
    // shut out templates that write -1.
    defineComponent<LayoutElement>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .within(-1, kMaxFieldExtent)
        .field("minHeight", &LayoutElement::minHeight)
        .within(-1, kMaxFieldExtent)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .within(-1, kMaxFieldExtent)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .within(-1, kMaxFieldExtent)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight)
        .field("layoutPriority", &LayoutElement::layoutPriority);
    linearGroup<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    linearGroup<VerticalLayoutGroup>("VerticalLayoutGroup");

    auto grid = defineComponent<GridLayoutGroup>("GridLayoutGroup");
    groupFields(grid);
    // constraintCount starts at 1, so a fixed count of zero columns or rows is out of range.
    grid.field("cellSize", &GridLayoutGroup::cellSize)
        .within(0, kMaxFieldExtent)
        .field("spacing", &GridLayoutGroup::spacing)
        .within(-kMaxFieldExtent, kMaxFieldExtent)
        .field("startCorner",
               enumField<GridLayoutGroup>(&GridLayoutGroup::startCorner,
                                          enumCodec<GridCorner>({{"UpperLeft", GridCorner::UpperLeft},
                                                                 {"UpperRight", GridCorner::UpperRight},
                                                                 {"LowerLeft", GridCorner::LowerLeft},
                                                                 {"LowerRight", GridCorner::LowerRight}})))
        .field("startAxis",
               enumField<GridLayoutGroup>(&GridLayoutGroup::startAxis,
                                          enumCodec<GridAxis>({{"Horizontal", GridAxis::Horizontal},
                                                               {"Vertical", GridAxis::Vertical}})))
        .field("constraint",
               enumField<GridLayoutGroup>(
                   &GridLayoutGroup::constraint,
                   enumCodec<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                              {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                              {"FixedRowCount", GridConstraint::FixedRowCount}})))
        .field("constraintCount", &GridLayoutGroup::constraintCount)
        .within(1, 1000);

    // One codec serves both axes; enumField copies it into each field's function, so nothing
    // refers to this local after the return.
    auto fit = enumCodec<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                                   {"MinSize", FitMode::MinSize},
                                   {"PreferredSize", FitMode::PreferredSize}});
    defineComponent<ContentSizeFitter>("ContentSizeFitter")
        .field("horizontalFit", enumField<ContentSizeFitter>(&ContentSizeFitter::horizontalFit, fit))
        .field("verticalFit", enumField<ContentSizeFitter>(&ContentSizeFitter::verticalFit, fit));
}

void registerScrollAndInput() {
    defineComponent<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType",
               enumField<ScrollRect>(&ScrollRect::movementType,
                                     enumCodec<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                                              {"Elastic", MovementType::Elastic},
                                                              {"Clamped", MovementType::Clamped}})))
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("clipViewport", &ScrollRect::clipViewport)
        .method("StopMovement", &ScrollRect::stopMovement);

    // InputField is defined in two goes: selectableFields gets the definition first, then a second
    // call with the same type and name carries on with the component's own fields. The two names
    // must stay equal.
    selectableFields(defineComponent<InputField>("InputField"));
    defineComponent<InputField>("InputField")
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("text", std::function<void(InputField&, const Json&, TemplateContext&)>(
                           [](InputField& field, const Json& v, TemplateContext& ctx) {
                               // Starts empty, so a value that decodeField leaves unset clears the
                               // text.
                               std::string value;
                               decodeField(v, value, ctx);
                               field.setTextWithoutNotify(value);
                           }))
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType",
               enumField<InputField>(&InputField::contentType,
                                     enumCodec<ContentType>({{"Standard", ContentType::Standard},
                                                             {"IntegerNumber", ContentType::IntegerNumber},
                                                             {"DecimalNumber", ContentType::DecimalNumber},
                                                             {"Alphanumeric", ContentType::Alphanumeric}})))
        .field("readOnly", &InputField::readOnly)
        .field("caretBlinkRate", &InputField::caretBlinkRate)
        .field("caretWidth", &InputField::caretWidth)
        .within(0, 1000)
        .field("caretColor", &InputField::caretColor)
        .method("ActivateInputField", &InputField::activate)
        .method("DeactivateInputField", &InputField::deactivate);
}

void registerEffects() {
    // Each effect is kept in a variable so that graphicFields can add the common fields before the
    // effect's own.
    auto shine = defineComponent<ShineEffect>("ShineEffect");
    graphicFields(shine);
    shine.field("width", &ShineEffect::width)
        .within(0, kMaxFieldExtent)
        .field("angle", &ShineEffect::angle)
        .field("duration", &ShineEffect::duration)
        .field("interval", &ShineEffect::interval)
        .field("loop", &ShineEffect::loop)
        .field("autoPlay", &ShineEffect::autoPlay)
        .field("additive", &ShineEffect::additive)
        .field("useUnscaledTime", &ShineEffect::useUnscaledTime)
        .method("Play", &ShineEffect::play)
        .method("Stop", &ShineEffect::stop);

    auto trail = defineComponent<Trail>("Trail");
    graphicFields(trail);
    trail.field("time", &Trail::time)
        .field("startWidth", &Trail::startWidth)
        .within(0, kMaxFieldExtent)
        .field("endWidth", &Trail::endWidth)
        .within(0, kMaxFieldExtent)
        .field("startColor", &Trail::startColor)
        .field("endColor", &Trail::endColor)
        .field("minVertexDistance", &Trail::minVertexDistance)
        .field("emitting", &Trail::emitting)
        .field("sprite", &Trail::sprite)
        .method("Clear", &Trail::clear);
}

}  // namespace

void registerUiWidgetComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made while registration is running returns at once instead of
    // defining the components again.
    done = true;
    registerLayout();
    registerScrollAndInput();
    registerEffects();
}

}  // namespace eng
