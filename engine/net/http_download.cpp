#include "engine/net/http_download.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace {

bool writeWhole(const std::filesystem::path& target, const std::string& bytes) {
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    auto temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            logError("download: cannot write ", temporary.string());
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        logError("download: cannot move ", temporary.string(), " into place: ", ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

HttpOp downloadToFile(HttpClient& client, const std::string& url, const std::filesystem::path& target,
                      DownloadCallback done, HttpHeaders headers) {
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
