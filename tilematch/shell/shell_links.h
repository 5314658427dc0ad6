#pragma once
// The module's scene changes as the shell's screens and tools use them.
namespace zapi_shell {

// Sets the level to play and goes to the game scene behind the curtain.
void playLevel(int mapID, int level);

}  // namespace zapi_shell
