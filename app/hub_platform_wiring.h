#pragma once
// Connects the hub's service hooks to the platform layer: rewarded videos, the video switch, analytics
// events, the banner and interstitials go through the block games' facade, review mode through the SDK
// manager. Sounds and toasts keep the hub's own services.
namespace app {

void wireHubToPlatform();

}  // namespace app
