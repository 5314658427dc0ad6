/*
 * Holds the process-wide random source, built on the first call.
 */
#include "engine/core/random.h"

namespace eng {
Random& random() {
    static Random source;
    return source;
}
}  // namespace eng
