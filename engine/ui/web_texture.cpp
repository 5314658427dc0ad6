/*
 * Starts a GET whose callback decodes the body and passes the texture on with the raw response, so
 * the receiver can tell a failed request from bytes that did not decode.
 */
#include "engine/ui/web_texture.h"

#include "engine/core/log.h"
#include "engine/gfx/renderer.h"

namespace eng {

HttpOp downloadTexture(HttpClient& client, Renderer& renderer, const std::string& url, TextureCallback done,
                       HttpHeaders headers) {
    return client.get(url, std::move(headers),
                      [&renderer, done = std::move(done), url](const HttpResponse& response) {
                          // Stays null on a failed request; done still runs.
                          TextureRef texture;
                          if (response.isError)
                              logWarn("picture download of ", url, " failed: ", response.text());
                          else
                              texture = renderer.decodeTexture(response.bytes());
                          if (done) done(texture, response);
                      });
}

}  // namespace eng
