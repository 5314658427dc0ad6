#pragma once
// Template names and fields of the framework's components, and the start-up hooks the framework fills
// itself (the audio manager, the developer panel's opener). The program calls both once at start.
void VoskarSDK_RegisterFrameworkComponents();
void VoskarSDK_InstallFrameworkServices();
