/*
 * Fetches a URL through the client and writes the body to the target from inside the completion
 * callback, so the file write happens during poll() and before the op finishes.
 */
#include "engine/net/http_download.h"

#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace eng {

namespace {

bool writeWhole(const std::filesystem::path& target, const std::string& bytes) {
    std::error_code ec;
    // An error here is not reported, as the write below then fails and gives its own.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    auto written = writeFileAtomic(target, bytes);
    if (!written) logError("download: ", written.error);
    return written.ok();
}

}  // namespace

HttpOp downloadToFile(HttpClient& client, const std::string& url, const std::filesystem::path& target,
                      DownloadCallback done, HttpHeaders headers) {
    // Target and URL are captured by copy, because the callback runs after the caller's references
    // may have gone.
    return client.get(url, std::move(headers),
                      [target, done = std::move(done), url](const HttpResponse& response) {
                          bool saved = false;
                          if (response.isError)
                              logWarn("download of ", url, " failed: ", response.text());
                          else
                              saved = writeWhole(target, response.body);
                          if (done) done(saved, response);
                      });
}

}  // namespace eng
