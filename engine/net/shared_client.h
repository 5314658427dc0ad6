#pragma once
// The process's HTTP client, which the program polls once a frame; game code sends its requests here so
// that their callbacks run on the main thread in the frame loop.
#include "engine/net/http_client.h"

namespace eng {

// Made on first use, so a run that sends nothing never starts the transfer library (and its TLS).
HttpClient& httpClient();
// The client if anything has used it yet, else null: the frame loop polls only a client that exists.
HttpClient* httpClientIfMade();

}  // namespace eng
