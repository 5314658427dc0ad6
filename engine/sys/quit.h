#pragma once
// A request to leave the program, raised by game code or a signal handler and read by the frame loop.
namespace eng {

void requestQuit();
bool quitRequested();
void clearQuitRequest();
// SIGTERM and SIGINT raise the request (replacing any earlier handler, SDL's included, which would only post
// a quit event that a loop without a window never reads). Call once the video system is up.
void installQuitSignals();

}  // namespace eng
