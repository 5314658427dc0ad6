#pragma once
// The real-name verification dialog (template "prefab/other/verifiedDia"): the player types a legal name and
// a national identity number; the number's form is checked here, then the pair goes to the API server's
// real-name service. Name and number are never logged or stored, and travel only over HTTPS with the
// server's certificate checked; the dialog closes once the server reports the player verified.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/input_field.h"

class VoskarSDK_verified : public eng::Component {
  public:
    eng::Handle<eng::InputField> nickName;
    eng::Handle<eng::InputField> verNumber;

    static bool CheckIDCard(const std::string& Id);
    static bool CheckIDCard18(const std::string& Id);
    static bool CheckIDCard15(const std::string& Id);
    static void registerType();

    void confirmCall();
    void checkFun();
    // Requests sent and not answered yet.
    int inFlight() const { return inFlight_; }

  private:
    void onReply(bool isErr, const std::string& text);
    int inFlight_ = 0;
};

// An input field's helper that only templates carry.
class VoskarSDK_WXGameInputs : public eng::Component {
  public:
    eng::Handle<eng::InputField> input;

  protected:
    void awake() override;
};
