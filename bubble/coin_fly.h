#pragma once
// The module's coin flight: seven coins pop up around a start object and fly to a counter. The flight only
// shows a payment that the caller stored before starting it; the coins live under the scene's canvas, so a
// panel that closes mid-flight does not cut the flight short, and leaving the scene simply ends it.
#include <functional>

namespace eng {
class GameObject;
}

namespace bubble_coins {
// Flies from `from` to `to` (any objects of the scene); `landed` runs once after the last coin, also when no
// coin could be shown. `perCoin` runs as each lands.
void fly(const eng::GameObject& from, const eng::GameObject& to, std::function<void()> landed,
         std::function<void()> perCoin = {});
}  // namespace bubble_coins
