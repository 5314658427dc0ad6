#pragma once
// A request to leave the program, raised by game code or a signal handler and read by the frame loop.
namespace eng {

void requestQuit();
bool quitRequested();
void clearQuitRequest();

}  // namespace eng
