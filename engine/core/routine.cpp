#include "engine/core/routine.h"

#include "engine/core/log.h"

namespace eng {
// Exceptions are not part of this code base's error handling; one escaping a routine is a bug, but it
// must not take the frame loop down. The routine ends at its final suspension.
void Routine::promise_type::unhandled_exception() {
    logError("a routine ended with an exception");
}
}  // namespace eng
