#pragma once
// Plugs the platform layer into the program: its component types, the framework's start-up hooks (native
// switches, the receiver object, the SDK manager), the services the framework's facades forward to, and the
// SDK's demonstration scenes ("mainScene", "scene2"). Call once, before the first scene is built.
#include <string>
#include <vector>

namespace eng {
class World;
}

void VoskarSDK_InstallPlatform(eng::World& world);

// Host values a desktop run starts from, before the program's own `--host` settings: the privacy switch on
// and the age rating 8+, so that the compliance screens show as on a device.
std::vector<std::string> VoskarSDK_DesktopHostDefaults();
