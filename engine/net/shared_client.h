#pragma once
// The process's HTTP client, which the program polls once a frame; game code sends its requests here so
// that their callbacks run on the main thread in the frame loop.
#include "engine/net/http_client.h"

namespace eng {

HttpClient& httpClient();

}  // namespace eng
