#pragma once
// Downloads a picture (PNG or JPEG) and hands it over as a texture, on the main thread from the client's
// poll. A failed request or bytes that are not a picture give a null texture and a log line.
#include <functional>
#include <string>

#include "engine/gfx/texture.h"
#include "engine/net/http_client.h"

namespace eng {

class Renderer;

using TextureCallback = std::function<void(TextureRef texture, const HttpResponse& response)>;

// The renderer must outlive the request (cancel it, or keep the client shorter-lived, otherwise).
HttpOp downloadTexture(HttpClient& client, Renderer& renderer, const std::string& url, TextureCallback done,
                       HttpHeaders headers = {});

}  // namespace eng
