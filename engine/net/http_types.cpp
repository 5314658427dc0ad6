/*
 * Scans the headers in arrival order, so the earliest of several equal names gives the answer.
 */
#include "engine/net/http_types.h"

#include <strings.h>

namespace eng {

std::string HttpResponse::header(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.name.c_str(), name.c_str()) == 0) return entry.value;
    return {};
}

}  // namespace eng
