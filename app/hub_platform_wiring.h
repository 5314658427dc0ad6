#pragma once
// Connects the hub's service hooks to the platform layer: rewarded videos, the video switch, analytics
// events, the banner and interstitials go through the block games' facade, review mode through the SDK
// manager; the facade's sounds play through the hub's player until an audio manager takes them.
namespace app {

void wireHubToPlatform();

}  // namespace app
