/*
 * Pointer handlers with empty bodies: press, release and drag change no state.
 */
#include "numbermerge/board_touch.h"

void Q5_3_2048_3_TouchListen::onPointerDown(eng::PointerEventData&) {}
void Q5_3_2048_3_TouchListen::onPointerUp(eng::PointerEventData&) {}
void Q5_3_2048_3_TouchListen::onDrag(eng::PointerEventData&) {}
