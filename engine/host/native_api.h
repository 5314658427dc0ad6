#pragma once
// The Android host's vocabulary: its two Java classes, their static methods, the object and method its
// answers are sent to, and the action codes it understands. Spellings are the host's own (including
// "getIngterValue"), since a stand-in must answer the very names the bridge calls.
namespace eng::native {

inline constexpr char kJsUtil[] = "com.util.JsUtil";
// Each static method of this class, called without arguments, answers one online-data text.
inline constexpr char kJniUtil[] = "com.util.JniUtil";

// com.util.JsUtil answers (argument types -> result type).
inline constexpr char kGetStringValue[] = "getStringValue";    // String -> String
inline constexpr char kGetValue2[] = "getValue2";              // String -> int
inline constexpr char kGetBooleanValue[] = "getBooleanValue";  // String -> boolean
inline constexpr char kGetIntegerValue[] = "getIngterValue";   // String -> int
inline constexpr char kGetHeader[] = "getHeader";              // () -> String (JSON object)

// com.util.JsUtil fire-and-forget calls.
inline constexpr char kCallAndroid[] = "callAndroid";            // int action code
inline constexpr char kCallPay[] = "callPay";                    // int action code; answered by message
inline constexpr char kShowPauseAd[] = "showPauseAd";            // boolean, float
inline constexpr char kShowResultAd[] = "showResultAd";          // boolean, float (or boolean, int)
inline constexpr char kShowOtherSpotsAd[] = "showOtherSpotsAd";  // String
inline constexpr char kGameEvent[] = "gameEvent";                // String
inline constexpr char kJniLevel[] = "jniLevel";                  // String mode, int level, int state
inline constexpr char kVibrate[] = "Vibrate";                    // int
inline constexpr char kShowNativeView[] = "showNativeView";      // float
inline constexpr char kCloseNativeView[] = "closeNativeView";    // ()

// Where the host sends its answers: {"code":<action>,"flag":<1 success>,"action_id":<id>}.
inline constexpr char kReceiverObject[] = "androidReceiverObj";
inline constexpr char kReceiverMethod[] = "ReceiverResult";

namespace action {
inline constexpr int kStatePause = 10;
inline constexpr int kStateResume = 20;
inline constexpr int kStateFinish = 30;
inline constexpr int kShare = 1100;
inline constexpr int kShareSuccess = 1101;
inline constexpr int kShareFail = 1102;
inline constexpr int kFeedback = 1110;
inline constexpr int kRate = 1201;
inline constexpr int kRateSys = 1202;
inline constexpr int kExit = 1301;
inline constexpr int kExitBack = 1302;
inline constexpr int kAdWatchNew = 1999;
inline constexpr int kAdPause = 2000;
inline constexpr int kAdResult = 2001;
inline constexpr int kMore = 2002;
inline constexpr int kToApp = 2003;
inline constexpr int kToWechat = 2004;
inline constexpr int kToWechatAuto = 2005;
inline constexpr int kAttentionWechat = 2006;
inline constexpr int kExchangeCode = 2007;
inline constexpr int kToAppRandom = 2008;
inline constexpr int kBannerShow = 2102;
inline constexpr int kBannerHide = 2103;
inline constexpr int kAdPauseClose = 2106;
inline constexpr int kAdWatch = 2200;
inline constexpr int kRanks = 3000;
inline constexpr int kRanksLogin = 3001;
inline constexpr int kRanksSubmit = 3002;
}  // namespace action

// Flag values of an answer.
inline constexpr int kFlagSuccess = 1;
inline constexpr int kFlagFailure = 0;

}  // namespace eng::native
