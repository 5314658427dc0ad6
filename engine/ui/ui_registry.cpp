// Template names and fields of every UI component (see engine/core/template_builder.cpp for the format).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/line_graphic.h"
#include "engine/ui/physics_raycaster_2d.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/sorting_layers.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/ui_styles.h"
#include "engine/ui/widget_registry.h"

namespace eng {

namespace {

using namespace ui_fields;

// A layer may be given as a name or as whatever decodeField takes for an int. Canvas,
// SpriteRenderer and LineRenderer all read sortingLayer through here, so they accept the same
// spellings.
void decodeSortingLayer(const Json& v, int& out, TemplateContext& ctx) {
    if (v.is_string())
        out = sortingLayerFromName(v.get<std::string>());
    else
        decodeField(v, out, ctx);
}

// Works in two stages: the entries become persistentCalls at once, and their target paths are
// resolved after the build, when objects further down the template exist too. Entries are
// appended, so calls already on the button stay.
void decodeCalls(Button& button, const Json& v, TemplateContext& ctx) {
    if (!v.is_array()) {
        ctx.warn("onClick must be an array of {target, method, argument}");
        return;
    }
    for (const Json& entry : v) {
        // A bad entry is dropped with a warning and the loop goes on: a list of a good entry, an
        // empty object and another good entry gives two calls.
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string()) {
            ctx.warn("onClick entry without a method");
            continue;
        }
        PersistentCall call;
        // Stands when the entry names no target, and later goes through ctx.resolve just as a
        // written path does.
        call.target = ".";
        if (auto target = entry.find("target"); target != entry.end()) decodeField(*target, call.target, ctx);
        call.method = entry["method"].get<std::string>();
        if (auto arg = entry.find("argument"); arg != entry.end()) decodeField(*arg, call.argument, ctx);
        button.persistentCalls.push_back(call);
    }
    Button* target = &button;
    // ctx is held by reference and the button by plain pointer, so both must still exist when this
    // runs. The place is taken now, because by then the build has moved on and a warning could no
    // longer name this field.
    ctx.afterBuild.push_back([target, &ctx, where = ctx.here()] {
        // Goes through the whole list, not just the entries read above, so calls that were on the
        // button before are resolved as well.
        for (PersistentCall& call : target->persistentCalls) {
            GameObject* object = ctx.resolve(call.target);
            if (!object) ctx.warnAt(where, "onClick target missing: " + call.target);
            // A missing target leaves an empty handle. The call itself stays in the list with its
            // method and argument, so the order of the others is unchanged.
            call.resolved = object ? object->handle() : Handle<GameObject>();
        }
    });
}

// A Text field a style also sets: marked as set by hand, so a style applied later leaves it.
template <class V>
std::function<void(Text&, const Json&, TemplateContext&)> lookField(V Text::*field, uint32_t bit) {
    // The member pointer and the bit are captured by value, as the reader is stored in the
    // component's definition and outlives this call.
    return [field, bit](Text& text, const Json& v, TemplateContext& ctx) {
        decodeField(v, text.*field, ctx);
        // Set whatever decodeField made of the value. lookFieldWithin differs here: it leaves the
        // bit clear when the value is not a number.
        text.lookFieldsSet |= bit;
    };
}

// The same for a size or spacing, kept within [low, high] with a line naming the template and field.
template <class V>
std::function<void(Text&, const Json&, TemplateContext&)> lookFieldWithin(V Text::*field, uint32_t bit,
                                                                          double low, double high) {
    // Clamps instead of rejecting: with fontSize's range of 1..512, a value of 900 logs a warning
    // and gives 512, and 0 gives 1. Either way the field counts as set by hand.
    return [field, bit, low, high](Text& text, const Json& v, TemplateContext& ctx) {
        // Returns before the field and its bit are touched, so a style can still supply the value.
        if (!v.is_number()) {
            ctx.warn("expected a number");
            return;
        }
        const double value = v.get<double>();
        // Written as a negated range test so that NaN, which fails both comparisons, gets the
        // warning too.
        if (!(value >= low && value <= high))
            ctx.warn(cat(value, " is outside ", low, "..", high, "; clamped"));
        // std::clamp would pass NaN through, and converting that to an int is undefined, so NaN
        // becomes the lower bound. Clamping before the cast makes sure the number fits; for int
        // fields the cast then drops the fraction, so 24.7 gives 24.
        text.*field = static_cast<V>(std::isnan(value) ? low : std::clamp(value, low, high));
        text.lookFieldsSet |= bit;
    };
}

// An empty result means the warning has already been logged, so callers simply return. Text and
// button styles share this check.
std::optional<std::string> styleName(const Json& v, TemplateContext& ctx) {
    if (v.is_string()) return v.get<std::string>();
    ctx.warn("\"style\" must be a style name, not " + v.dump());
    return std::nullopt;
}

// Applied at once, since only the Text itself changes. The order of fields in a template does not
// matter: a fontSize read earlier has its bit set and is left alone by the style, and one read
// later overwrites what the style put there.
void decodeTextStyle(Text& text, const Json& v, TemplateContext& ctx) {
    auto name = styleName(v, ctx);
    if (!name) return;
    const StyleSheet& sheet = uiStyles(ctx.world.resources());
    const TextLook* look = sheet.text(*name);
    // Checked before anything is cleared, so an unknown name leaves both the fields and text.style
    // as they were.
    if (!look) {
        ctx.warn("unknown text style \"" + *name + "\"; the text keeps its defaults");
        return;
    }
    // Restyled (an instance naming another style than its template's): nothing of the old look stays
    // unless the new one sets it too.
    if (!text.style.empty() && text.style != *name)
        if (const TextLook* previous = sheet.text(text.style)) previous->clearFrom(text);
    // Has to follow clearFrom: going from a look that sets size and colour to one that sets size
    // alone, the colour is reset and the size replaced. Clearing last could wipe the new size.
    look->applyTo(text);
    // Remembered so that the next style knows which look to clear.
    text.style = *name;
}

// Applied once the subtree exists, so the label below the button and the Image beside it are there.
void decodeButtonStyle(Button& button, const Json& v, TemplateContext& ctx) {
    auto name = styleName(v, ctx);
    if (!name) return;
    // The name is checked while the field is being read, so a bad one is reported here and no
    // callback is queued.
    if (!uiStyles(ctx.world.resources()).button(*name)) {
        ctx.warn("unknown button style \"" + *name + "\"; the button keeps its look");
        return;
    }
    Button* target = &button;
    // The name is copied out of the local optional, which is gone by the time the callback runs.
    // The button is held by plain pointer and must live until then.
    ctx.afterBuild.push_back([target, style = *name] { applyButtonStyle(*target, style); });
}

// Defines the camera, canvas and sprite components. Fields that decode by their type are given as
// member pointers; those that need a table of names get a function. A .within bounds the field
// registered just before it, so the two must stay together when lines are moved.
void registerRendering() {
    defineComponent<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", std::function<void(Camera&, const Json&, TemplateContext&)>(
                                 [](Camera& c, const Json& v, TemplateContext& ctx) {
                                     // "Depth" is a second spelling of "Nothing": both give
                                     // CameraClear::Nothing, so templates using either name get
                                     // the same camera.
                                     decodeEnum(v, c.clearFlags, ctx,
                                                {{"SolidColor", CameraClear::SolidColor},
                                                 {"Nothing", CameraClear::Nothing},
                                                 {"Depth", CameraClear::Nothing}});
                                 }));
    defineComponent<Canvas>("Canvas")
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("sortingLayer", std::function<void(Canvas&, const Json&, TemplateContext&)>(
                                   [](Canvas& c, const Json& v, TemplateContext& ctx) {
                                       decodeSortingLayer(v, c.sortingLayer, ctx);
                                   }))
        .field("renderMode", std::function<void(Canvas&, const Json&, TemplateContext&)>(
                                 [](Canvas& c, const Json& v, TemplateContext& ctx) {
                                     // The strings are what templates contain. An enumerator can
                                     // be renamed in the code freely, but changing a string here
                                     // breaks the templates that use it.
                                     decodeEnum(v, c.renderMode, ctx,
                                                {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                 {"WorldSpace", RenderMode::WorldSpace}});
                                 }));
    // This scaleFactor belongs to the scaler and is separate from the Canvas field of the same
    // name, so a template can set both.
    defineComponent<CanvasScaler>("CanvasScaler")
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("uiScaleMode", std::function<void(CanvasScaler&, const Json&, TemplateContext&)>(
                                  [](CanvasScaler& s, const Json& v, TemplateContext& ctx) {
                                      decodeEnum(v, s.uiScaleMode, ctx,
                                                 {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                  {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
                                  }));
    defineComponent<GraphicRaycaster>("GraphicRaycaster")
        .field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    // sortingOrder is declared in the WorldGraphic base, so its pointer has the base's type;
    // member turns it into one for SpriteRenderer. size may be 0, while pixelsPerUnit is held at
    // 0.01 or more and so never reaches zero.
    defineComponent<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", member<SpriteRenderer>(&WorldGraphic::sortingOrder))
        .field("material", &SpriteRenderer::material)
        .field("size", &SpriteRenderer::size)
        .within(0, kMaxFieldExtent)
        .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .within(0.01, kMaxFieldExtent)
        .field("sortingLayer", std::function<void(SpriteRenderer&, const Json&, TemplateContext&)>(
                                   [](SpriteRenderer& s, const Json& v, TemplateContext& ctx) {
                                       decodeSortingLayer(v, s.sortingLayer, ctx);
                                   }));
}

// Shared by Line and LineRenderer, which both inherit LineShape, so a new shape field added here
// reaches both. The definition is passed by value but refers to the registered component: the
// caller goes on adding fields to its own copy afterwards.
template <class T>
void lineFields(ComponentDefinition<T> def) {
    // dotPhase has no bounds of its own; the 0..64 at the end belongs to endScale.
    def.field("points", member<T>(&LineShape::points))
        .field("width", member<T>(&LineShape::width))
        .within(0, kMaxFieldExtent)
        .field("closed", member<T>(&LineShape::closed))
        .field("fill", member<T>(&LineShape::fill))
        .field("dotSpacing", member<T>(&LineShape::dotSpacing))
        .within(0, kMaxFieldExtent)
        .field("dotRadius", member<T>(&LineShape::dotRadius))
        .within(0, kMaxFieldExtent)
        .field("dotPhase", member<T>(&LineShape::dotPhase))
        .field("endScale", member<T>(&LineShape::endScale))
        .within(0, 64);
}

// Defines the components that draw inside canvases, along with LineRenderer, which shares its
// shape fields with Line. The fields common to graphics come from graphicFields, and each type
// then adds its own.
void registerGraphics() {
    auto line = defineComponent<LineGraphic>("Line");
    graphicFields(line);
    lineFields(line);
    auto worldLine = defineComponent<LineRenderer>("LineRenderer");
    lineFields(worldLine);
    // LineRenderer is a WorldGraphic and does not go through graphicFields, so its colour and
    // sorting fields are listed here.
    worldLine.field("color", &LineRenderer::color)
        .field("sortingOrder", member<LineRenderer>(&WorldGraphic::sortingOrder))
        .field("sortingLayer", std::function<void(LineRenderer&, const Json&, TemplateContext&)>(
                                   [](LineRenderer& l, const Json& v, TemplateContext& ctx) {
                                       decodeSortingLayer(v, l.sortingLayer, ctx);
                                   }));
    auto image = defineComponent<UiImage>("Image");
    graphicFields(image);
    image.field("sprite", &UiImage::sprite)
        .field("preserveAspect", &UiImage::preserveAspect)
        .field("alphaHitTestMinimumThreshold", &UiImage::alphaHitTestMinimumThreshold)
        .field("greyOut", &UiImage::greyOut)
        .field("fillAmount", std::function<void(UiImage&, const Json&, TemplateContext&)>(
                                 [](UiImage& i, const Json& v, TemplateContext& ctx) {
                                     // A member pointer cannot reach into the nested fill struct,
                                     // so each fill field has a small function. The amount is
                                     // stored as written: UiImage::draw skips zero and below, and
                                     // the radial cut clamps it.
                                     decodeField(v, i.fill.amount, ctx);
                                 }))
        .field("fillOrigin", std::function<void(UiImage&, const Json&, TemplateContext&)>(
                                 [](UiImage& i, const Json& v, TemplateContext& ctx) {
                                     decodeField(v, i.fill.origin, ctx);
                                 }))
        .field("fillClockwise", std::function<void(UiImage&, const Json&, TemplateContext&)>(
                                    [](UiImage& i, const Json& v, TemplateContext& ctx) {
                                        decodeField(v, i.fill.clockwise, ctx);
                                    }))
        .field("fillMethod", std::function<void(UiImage&, const Json&, TemplateContext&)>(
                                 [](UiImage& i, const Json& v, TemplateContext& ctx) {
                                     // Takes effect only with imageType "Filled". With the other
                                     // types UiImage ignores the whole fill, so a template that
                                     // gives fillMethod alone still shows the full picture.
                                     decodeEnum(v, i.fill.method, ctx,
                                                {{"Horizontal", FillMethod::Horizontal},
                                                 {"Vertical", FillMethod::Vertical},
                                                 {"Radial360", FillMethod::Radial360}});
                                 }))
        .field("imageType", std::function<void(UiImage&, const Json&, TemplateContext&)>(
                                [](UiImage& i, const Json& v, TemplateContext& ctx) {
                                    // Sliced and Simple differ in UiImage::draw only in the pixel
                                    // size: a Simple image may be baked again at its settled
                                    // on-screen size, while a Sliced one keeps the size at rest.
                                    decodeEnum(v, i.type, ctx,
                                               {{"Simple", ImageType::Simple},
                                                {"Sliced", ImageType::Sliced},
                                                {"Filled", ImageType::Filled}});
                                }));
    graphicFields(defineComponent<RawImage>("RawImage"));
    auto text = defineComponent<Text>("Text");
    graphicFields(text);
    // text and wrap are plain members without a TextLook bit. The other fields below record one,
    // which is why color is registered through lookField as well: a plain member field would not
    // mark it, and a style applied later would replace the colour. A new field that styles can set
    // needs its bit here too.
    text.field("text", &Text::text)
        .field("wrap", &Text::wrap)
        .field("fontSize", lookFieldWithin(&Text::fontSize, TextLook::FontSize, 1, TextLimits::kMaxSize))
        .field("bold", lookField(&Text::bold, TextLook::Bold))
        .field("color", lookField(member<Text>(&Graphic::color), TextLook::TextColor))
        .field("bestFit", lookField(&Text::bestFit, TextLook::BestFit))
        .field("minSize", lookFieldWithin(&Text::minSize, TextLook::MinSize, 1, TextLimits::kMaxSize))
        .field("maxSize", lookFieldWithin(&Text::maxSize, TextLook::MaxSize, 1, TextLimits::kMaxSize))
        .field("lineSpacing",
               lookFieldWithin(&Text::lineSpacing, TextLook::LineSpacing, 0, TextLimits::kMaxLineSpacing))
        .field("letterSpacing",
               lookFieldWithin(&Text::letterSpacing, TextLook::LetterSpacing, -TextLimits::kMaxLetterSpacing,
                               TextLimits::kMaxLetterSpacing))
        .field("outlineColor", lookField(&Text::outlineColor, TextLook::OutlineColor))
        .field("outlineWidth",
               lookFieldWithin(&Text::outlineWidth, TextLook::OutlineWidth, 0, TextLimits::kMaxOutline))
        .field("alignment", std::function<void(Text&, const Json&, TemplateContext&)>(
                                [](Text& t, const Json& v, TemplateContext& ctx) {
                                    // The anchor has its own decoder, so the bit is set by hand in
                                    // the next step, as lookField does for the other fields.
                                    decodeTextAnchor(v, t.alignment, ctx);
                                    t.lookFieldsSet |= TextLook::Alignment;
                                }))
        .field("style", std::function<void(Text&, const Json&, TemplateContext&)>(decodeTextStyle));
    // The distance may be negative on either axis, as in the default of 1, -1, because its larger
    // magnitude becomes the outline width. The bounds are therefore the width limit taken in both
    // directions.
    defineComponent<Outline>("Outline")
        .field("effectColor", &Outline::effectColor)
        .field("effectDistance", &Outline::effectDistance)
        .within(-TextLimits::kMaxOutline, TextLimits::kMaxOutline);
    auto hole = defineComponent<HoleMask>("HoleMask");
    graphicFields(hole);
    hole.field("holeCenter", &HoleMask::holeCenter)
        .field("holeSize", &HoleMask::holeSize)
        .field("shape",
               std::function<void(HoleMask&, const Json&, TemplateContext&)>([](HoleMask& h, const Json& v,
                                                                                TemplateContext& ctx) {
                   decodeEnum(v, h.shape, ctx, {{"Rect", HoleShape::Rect}, {"Circle", HoleShape::Circle}});
               }));
    defineComponent<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // One class under two names: templates may say "RectMask2D" or "Mask" and get the same
    // component. A field added to one definition must be added to the other, or it will work under
    // one name only.
    defineComponent<RectMask>("RectMask2D").field("showMaskGraphic", &RectMask::showMaskGraphic);
    defineComponent<RectMask>("Mask").field("showMaskGraphic", &RectMask::showMaskGraphic);
}

// Defines the colliders, the physics raycaster and the basic widgets. Button, Toggle and Slider
// take their common fields from selectableFields, so a field meant for all three belongs there.
void registerInputAndWidgets() {
    // offset and isTrigger sit in the Collider2D base and are listed for the box and the circle
    // separately, so another collider type has to list them again.
    defineComponent<BoxCollider2D>("BoxCollider2D")
        .field("size", &BoxCollider2D::size)
        .within(0, kMaxFieldExtent)
        .field("offset", member<BoxCollider2D>(&Collider2D::offset))
        .field("isTrigger", member<BoxCollider2D>(&Collider2D::isTrigger));
    defineComponent<CircleCollider2D>("CircleCollider2D")
        .field("radius", &CircleCollider2D::radius)
        .within(0, kMaxFieldExtent)
        .field("offset", member<CircleCollider2D>(&Collider2D::offset))
        .field("isTrigger", member<CircleCollider2D>(&Collider2D::isTrigger));
    defineComponent<PhysicsRaycaster2D>("PhysicsRaycaster2D")
        .field("eventMask", &PhysicsRaycaster2D::eventMask);
    auto button = defineComponent<Button>("Button");
    selectableFields(button);
    // Both readers leave work for after the build: decodeCalls resolves its targets then, and
    // decodeButtonStyle applies the look.
    button.field("onClick", std::function<void(Button&, const Json&, TemplateContext&)>(decodeCalls))
        .field("style", std::function<void(Button&, const Json&, TemplateContext&)>(decodeButtonStyle));
    auto toggle = defineComponent<Toggle>("Toggle");
    selectableFields(toggle);
    // isOn fills initialIsOn, not the live state. Toggle::awake copies it over without running
    // listeners, so writing it after awake has no effect on a toggle already in use.
    toggle.field("isOn", &Toggle::initialIsOn)
        .field("graphic", &Toggle::checkGraphic)
        .field("group", &Toggle::group);
    defineComponent<ToggleGroup>("ToggleGroup").field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    auto slider = defineComponent<Slider>("Slider");
    selectableFields(slider);
    // The numbers are only stored while the template is read, with value going to initialValue, so
    // minValue, maxValue and value may come in any order.
    slider.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::initialValue)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("direction", std::function<void(Slider&, const Json&, TemplateContext&)>(
                                [](Slider& s, const Json& v, TemplateContext& ctx) {
                                    decodeEnum(v, s.direction, ctx,
                                               {{"LeftToRight", SliderDirection::LeftToRight},
                                                {"RightToLeft", SliderDirection::RightToLeft},
                                                {"BottomToTop", SliderDirection::BottomToTop},
                                                {"TopToBottom", SliderDirection::TopToBottom}});
                                }));
}

}  // namespace

// Makes the UI component names known to templates, so it has to run before a template that uses
// them is built. Repeated calls do nothing, which lets several start-up paths call it. The flag is
// a plain bool, so the first call must not overlap with one from another thread.
void registerUiComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from within one of the functions below would
    // return at once instead of registering everything twice.
    done = true;
    registerRendering();
    registerGraphics();
    registerInputAndWidgets();
    registerUiWidgetComponents();
}

}  // namespace eng
