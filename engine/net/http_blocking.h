#pragma once
// Performs one request and returns only when it has ended, bounded by the request's time-out. It blocks the
// calling thread, so the frame loop must not use it; it suits tools and start-up checks.
#include "engine/net/http_types.h"

namespace eng {

HttpResponse httpPerformBlocking(HttpRequest request, const HttpClientOptions& options = {});

}  // namespace eng
