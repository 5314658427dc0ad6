#pragma once
// Small components that templates carry to fit the UI to the screen or to decorate it. None is called by
// other code: the engine creates them with their objects and calls their hooks.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"

// Screen adaptation from the integer quotient of the screen height by its width: at 2 or more canvases
// keep the reference width and backgrounds grow by (height / 1280) / (width / 720); otherwise canvases keep
// the reference height and backgrounds stay.
struct VoskarSDK_ScreenFit {
    static int Quotient(int width, int height) { return width > 0 ? height / width : 0; }
    static float CanvasMatch(int width, int height) { return Quotient(width, height) >= 2 ? 0.0f : 1.0f; }
    // 1 when nothing changes.
    static float BackgroundScale(int width, int height);
};

class VoskarSDK_ScalerInit : public eng::Component {
  protected:
    void start() override;
};

class VoskarSDK_BgFitScale : public eng::Component {
  protected:
    void awake() override;
};
class BgFitScale : public VoskarSDK_BgFitScale {};

// Empty on purpose: the log panel has no behaviour.
class VoskarSDK_ShowLogManager : public eng::Component {};
class ShowLogManager : public eng::Component {};

// A vertex range of one line of a text mesh (6 vertices a character).
class Line {
  public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + length * 6 - 1),
          _vertexCount(length * 6) {}
    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

  private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};

// Extra space between letters. The engine's text draws the spacing itself (Text::letterSpacing); the
// vertex rule is kept for meshes of one quad per character (newlines included).
class TextSpacing : public eng::Component {
  public:
    float _textSpacing = 1;
    bool offsetX = true;

    // Moves the k-th character of every line right by k x spacing in a triangle list of 6 vertices a
    // character.
    static void ModifyVertices(std::vector<eng::Vec2>& vertices, const std::string& text, float spacing);
    // The local x that re-centres a text of `characters` characters (newlines included).
    static float CentreOffset(int characters, float spacing) { return -spacing * (characters - 1) / 2; }

  protected:
    void start() override;
};

// A repeating shine: the flow-light material for `time` seconds, then the default for `duration` seconds.
class FlowLightShaderCtrl : public eng::Component {
  public:
    std::string flowLight = "shine";
    float time = 1;
    float duration = 1;
    bool autoPlay = true;

  protected:
    void start() override;

  private:
    eng::Routine cycle();
};

// A pressed look for buttons whose face is made of children: they sink by offsetY while pressed.
class ButtonMoveChild : public eng::Component,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
  public:
    float offsetY = 0;
    std::vector<eng::Handle<eng::GameObject>> ignoreList;

    void onPointerDown(eng::PointerEventData& data) override;
    void onPointerUp(eng::PointerEventData& data) override;

  private:
    void moveChildren(float by);
};

// A button that plays a sound (buttonName, "btn" unless the template names another) after its click.
class SuperButton : public eng::Button {
  public:
    std::string buttonName = "btn";
    void click() override;
};

// Logging shorthands: every item followed by one blank, all on one line.
class console {
  public:
    template <class... Args>
    static void str(const Args&... args) {
        std::string line;
        ((line += std::string(args) + " "), ...);
        log(line);
    }
    template <class... Args>
    static void num(const Args&... args) {
        std::string line;
        ((line += number(static_cast<double>(args)) + " "), ...);
        log(line);
    }

  private:
    static std::string number(double value);
    static void log(const std::string& line);
};

// The look of an on/off switch: the track's sprite and the knob's place follow the Toggle on the object.
class VoskarSDK_SwitchLook : public eng::Component {
  public:
    eng::Handle<eng::GameObject> knob;
    float knobOnX = 24;
    float knobOffX = -24;
    std::string onSprite = "button_primary";
    std::string offSprite = "button_disabled";

  protected:
    void lateUpdate() override;

  private:
    int shown_ = -1;
};
