/*
 * Runs the hooks of several independent UI components: screen fitting, letter spacing, a looping
 * shine, sinking button children, a click sound and a switch's look. They share no state; a hook
 * that drives another component looks it up on its own object and tolerates its absence. The two
 * fitting components use the same height-by-width quotient, so canvas matching and background
 * scale change over at the same screen shape.
 */
#include "framework/ui_widgets.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/audio_mgr.h"
#include "framework/text_number.h"

float VoskarSDK_ScreenFit::BackgroundScale(int width, int height) {
    // Integer division makes the cut. A 720 by 1600 screen has quotient 2 and gets (1600 / 1280) /
    // (720 / 720) = 1.25, while 720 by 1280 has quotient 1 and keeps scale 1.
    if (Quotient(width, height) < 2) return 1;
    return (static_cast<float>(height) / 1280.0f) / (static_cast<float>(width) / 720.0f);
}

void VoskarSDK_ScalerInit::start() {
    if (auto* scaler = gameObject().getComponent<eng::CanvasScaler>())
        scaler->matchWidthOrHeight =
            VoskarSDK_ScreenFit::CanvasMatch(eng::Screen::width(), eng::Screen::height());
}

void VoskarSDK_BgFitScale::awake() {
    int w = eng::Screen::width(), h = eng::Screen::height();
    if (VoskarSDK_ScreenFit::Quotient(w, h) < 2) return;
    float s = VoskarSDK_ScreenFit::BackgroundScale(w, h);
    gameObject().transform().setLocalScale({s, s, s});
}

void TextSpacing::ModifyVertices(std::vector<eng::Vec2>& vertices, const std::string& text, float spacing) {
    std::vector<std::size_t> lineLengths{0};
    for (char c : text) {
        if (c == '\n')
            lineLengths.push_back(0);
        else
            ++lineLengths.back();
    }
    int start = 0;
    for (std::size_t i = 0; i < lineLengths.size(); ++i) {
        bool last = i + 1 == lineLengths.size();
        // Every line but the last also holds its newline character's quad.
        Line line(start, static_cast<int>(lineLengths[i]) + (last ? 0 : 1));
        // Starting 6 vertices in leaves the line's first character in place. With spacing 2, the
        // third character's vertices, 12 to 17 from the line start, move right by 4.
        for (int j = line.StartVertexIndex() + 6; j <= line.EndVertexIndex(); ++j) {
            if (j < 0 || j >= static_cast<int>(vertices.size())) continue;
            vertices[static_cast<std::size_t>(j)].x +=
                spacing * static_cast<float>((j - line.StartVertexIndex()) / 6);
        }
        // In "ab\ncd" the first line takes three quads, vertices 0 to 17, so the second line
        // starts at 18.
        start = line.EndVertexIndex() + 1;
    }
}

void TextSpacing::start() {
    auto* text = gameObject().getComponent<eng::Text>();
    if (!text) {
        eng::logError("Missing Text component");
        return;
    }
    text->letterSpacing = _textSpacing;
    // Empty text is skipped because CentreOffset would give it half a spacing to the right. Five
    // characters at spacing 1 give x = -2; that replaces the old x, y is kept and z becomes 0.
    if (offsetX && !text->text.empty()) {
        eng::Vec3 at = gameObject().transform().localPosition();
        int characters = static_cast<int>(text->text.size());
        gameObject().transform().setLocalPosition({CentreOffset(characters, _textSpacing), at.y, 0});
    }
}

void FlowLightShaderCtrl::start() {
    if (autoPlay) startRoutine(cycle());
}

eng::Routine FlowLightShaderCtrl::cycle() {
    for (;;) {
        auto* graphic = gameObject().getComponent<eng::Graphic>();
        if (graphic) graphic->material = flowLight;
        co_await eng::waitSeconds(time);
        // Looked up again after the wait, because the pointer from before it may no longer be
        // valid.
        graphic = gameObject().getComponent<eng::Graphic>();
        if (graphic) graphic->material.clear();
        co_await eng::waitSeconds(duration);
    }
}

void ButtonMoveChild::moveChildren(float by) {
    auto* button = gameObject().getComponent<eng::Button>();
    if (!button || !button->enabled()) return;
    eng::Transform& t = gameObject().transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        eng::GameObject& child = t.child(i)->gameObject();
        bool ignored = false;
        for (const auto& skip : ignoreList) ignored = ignored || skip.get() == &child;
        // Press and release ask for opposite relative moves, so the pair adds up to zero wherever
        // the child started.
        if (!ignored) eng::tweenBlendLocalMoveBy(child.handle(), {0, by, 0}, 0.05f);
    }
}

void ButtonMoveChild::onPointerDown(eng::PointerEventData&) {
    moveChildren(offsetY);
}
void ButtonMoveChild::onPointerUp(eng::PointerEventData&) {
    moveChildren(-offsetY);
}

void SuperButton::click() {
    eng::Button::click();
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(buttonName);
}

std::string console::number(double value) {
    return framework_text::floatText(static_cast<float>(value));
}
void console::log(const std::string& line) {
    eng::logInfo(line);
}

void VoskarSDK_SwitchLook::lateUpdate() {
    auto* toggle = gameObject().getComponent<eng::Toggle>();
    if (!toggle) return;
    int on = toggle->isOn() ? 1 : 0;
    // shown_ starts at -1, which matches neither state, so the first update that finds a Toggle
    // sets the look; later ones touch the sprite and knob only after a change.
    if (on == shown_) return;
    shown_ = on;
    if (auto* track = gameObject().getComponent<eng::UiImage>()) track->sprite = on ? onSprite : offSprite;
    if (eng::GameObject* k = knob.get()) {
        eng::Vec2 at = k->transform().anchoredPosition();
        k->transform().setAnchoredPosition({on ? knobOnX : knobOffX, at.y});
    }
}
