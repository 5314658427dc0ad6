#pragma once
// Requests and responses of the HTTP client. Bodies are byte strings: text for JSON and documents, raw bytes
// for images and bundles (the graphics module decodes images from them).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};
// A list, not a map: headers go out in the order the caller gave them.
using HttpHeaders = std::vector<HttpHeader>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;                      // sent for POST and PUT
    std::string contentType;               // sent as Content-Type unless empty or already among the headers
    std::chrono::milliseconds timeout{0};  // whole transfer, connect included; 0 = the client's default
    std::size_t maxBodyBytes = 0;          // response body limit; 0 = the client's default
};

struct HttpResponse {
    // True on a network failure, a time-out, an over-long body or an HTTP status of 400 or more.
    bool isError = true;
    long status = 0;      // 0 when no response arrived
    std::string body;     // as received, also for error statuses
    std::string error;    // what went wrong, empty on success
    HttpHeaders headers;  // of the final response after redirects, names as the server wrote them

    // The error description on failure, else the body: the one text a caller shows or logs.
    const std::string& text() const { return isError ? error : body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    // First header of that name, compared without letter case; empty when absent.
    std::string header(const std::string& name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpClientOptions {
    std::chrono::milliseconds defaultTimeout{30000};
    // Large enough for any document or picture the games fetch; a hostile server cannot exhaust memory.
    std::size_t maxBodyBytes = 16u * 1024u * 1024u;
    long maxRedirects = 5;
    // Extra trust anchors (a PEM file) instead of the system store; for tests and pinned servers.
    std::string caFile;
    std::string userAgent = "eng-http/1";
};

}  // namespace eng
