#pragma once
// Downloads straight into a file (asset bundles, large data): the body is written to a temporary file
// beside the target and renamed over it only when the whole transfer succeeded, so a failed or cut-off
// download never leaves a half file where a good one is expected.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/http_client.h"

namespace eng {

using DownloadCallback = std::function<void(bool saved, const HttpResponse& response)>;

HttpOp downloadToFile(HttpClient& client, const std::string& url, const std::filesystem::path& target,
                      DownloadCallback done = {}, HttpHeaders headers = {});

}  // namespace eng
