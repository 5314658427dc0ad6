/*
 * Forwards each call to its hook when one is set; with an empty hook, toast writes the text to the
 * log and the other four calls do nothing.
 */
#include "framework/feedback_hooks.h"

#include "engine/core/log.h"

void VoskarSDK_FeedbackHooks::toast(const std::string& text) {
    if (showToast)
        showToast(text);
    else
        eng::logInfo("toast: ", text);
}

void VoskarSDK_FeedbackHooks::loadingShow() {
    if (showLoading) showLoading();
}

void VoskarSDK_FeedbackHooks::loadingHide() {
    if (hideLoading) hideLoading();
}

void VoskarSDK_FeedbackHooks::play(const std::string& name) {
    if (playAudio) playAudio(name);
}

void VoskarSDK_FeedbackHooks::stop(const std::string& name) {
    if (stopAudio) stopAudio(name);
}
