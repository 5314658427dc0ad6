/*
 * Sends GET and POST requests through one routine, perform, which assembles the headers, waits for
 * the answer and reduces it to success, body, error and cookie text. HttpGet and HttpPost add the
 * cookies of a successful answer to the helper's list, and perform sends that list with the next
 * request, so a session lives as long as its helper object. VoskarSDK_HttpTool puts a base address
 * and a fixed set of headers in front of the same helper.
 */
#include "platform/http_helper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/http_blocking.h"
#include "platform/config_data.h"
#include "platform/sdk_manager.h"
#include "platform/server_api.h"

namespace {

std::string trim(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    // For text made only of blanks the forward search ends past the backward one, and building a
    // string from that reversed range would be undefined. The test turns this case, and empty
    // text, into an empty result.
    return begin >= end.base() ? std::string() : std::string(begin, end.base());
}

std::string lower(std::string text) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Keeps empty parts, so the result has at least one element: "" gives one empty part, and "a="
// split at '=' gives "a" and "". ConvertCookieString relies on that to accept a cookie with an
// empty value.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

const std::vector<std::string>& VoskarSDK_HttpHelper::userAgents() {
    static const std::vector<std::string> agents = {
        "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.90 "
        "Safari/537.36",
        "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; WOW64; Trident/7.0; SLCC2; .NET CLR 2.0.50727; "
        ".NET "
        "CLR 3.5.30729; .NET CLR 3.0.30729; Media Center PC 6.0)",
        "Mozilla/5.0 (Windows NT 6.1; rv:36.0) Gecko/20100101 Firefox/36.0",
        "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:31.0) Gecko/20130401 Firefox/31.0"};
    return agents;
}

VoskarSDK_HttpHelper::VoskarSDK_HttpHelper() {
    RandUserAgent();
}

void VoskarSDK_HttpHelper::RandUserAgent() {
    const auto& agents = userAgents();
    // Relies on range leaving out its upper bound; an index equal to size() would read past the
    // end of the list.
    _useragent = agents[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(agents.size())))];
}

// Clears the headers set through AddHeader as well as the cookies, so a caller who still needs
// them has to add them again.
void VoskarSDK_HttpHelper::InitCookie() {
    _cookies.clear();
    _cookiecollection.clear();
    _headers.clear();
}

VoskarSDK_HttpHelper::Answer VoskarSDK_HttpHelper::perform(bool post, const std::string& url,
                                                           const std::string& body,
                                                           const std::string& refer) {
    eng::HttpRequest request;
    request.method = post ? eng::HttpMethod::Post : eng::HttpMethod::Get;
    request.url = url;
    request.timeout = std::chrono::milliseconds(_timeout);
    request.headers = {{"User-Agent", _useragent},
                       {"Accept", _accept},
                       {"Referer", refer},
                       {"Connection", "keep-alive"},
                       {"Content-Type", _contenttype}};
    std::string cookieLine;
    // Joins the pairs into one header line, with the separator before all but the first: {a,1} and
    // {b,2} become "a=1; b=2". An empty list sends no Cookie header.
    for (const auto& [name, value] : _cookiecollection)
        cookieLine += (cookieLine.empty() ? "" : "; ") + name + "=" + value;
    if (!cookieLine.empty()) request.headers.push_back({"Cookie", cookieLine});
    for (const auto& [key, value] : _headers) request.headers.push_back({key, value});
    if (post) request.body = body;
    eng::HttpClientOptions options;
    options.userAgent = _useragent;
    eng::HttpResponse response = eng::httpPerformBlocking(std::move(request), options);
    Answer answer;
    answer.ok = !response.isError;
    answer.body = response.body;
    answer.error = response.error;
    answer.setCookie = response.header("Set-Cookie");
    return answer;
}

std::string VoskarSDK_HttpHelper::HttpGet(const std::string& url, const std::string& refer) {
    Answer answer = perform(false, url, {}, refer);
    if (!answer.ok) {
        eng::logWarn("HttpGet Error: ", answer.error);
        return {};
    }
    // Reached only after a successful answer, so a failed request leaves the cookie list as it
    // was.
    for (auto& cookie : ConvertCookieString(answer.setCookie)) _cookiecollection.push_back(std::move(cookie));
    return answer.body;
}

// Blanks and line breaks around the data are trimmed before sending. A failure is not logged here,
// so to the caller it looks the same as an empty answer.
std::string VoskarSDK_HttpHelper::HttpPost(const std::string& url, const std::string& data,
                                           const std::string& refer) {
    Answer answer = perform(true, url, trim(data), refer);
    if (!answer.ok) return {};
    for (auto& cookie : ConvertCookieString(answer.setCookie)) _cookiecollection.push_back(std::move(cookie));
    return answer.body;
}

// Stores the raw "Set-Cookie" text, replacing the previous one, and leaves the parsed cookie list
// alone, unlike HttpGet.
std::string VoskarSDK_HttpHelper::HttpGetMine(const std::string& url) {
    Answer answer = perform(false, url, {}, url);
    if (!answer.ok) return {};
    _cookies = answer.setCookie;
    return answer.body;
}

std::vector<VoskarSDK_HttpHelper::Cookie> VoskarSDK_HttpHelper::ConvertCookieString(const std::string& ck) {
    std::vector<Cookie> cookies;
    for (const auto& piece : split(ck, ';')) {
        // Commas separate cookies but also occur inside dates. "expires=Wed, 21 Oct" falls into
        // "expires=Wed", dropped by its name, and "21 Oct", dropped because it has no '='. Flags
        // such as "HttpOnly" go the same way.
        for (const auto& part : split(piece, ',')) {
            std::string trimmed = trim(part);
            if (trimmed.empty()) continue;
            auto halves = split(trimmed, '=');
            if (halves.size() != 2) continue;
            std::string name = trim(halves[0]);
            std::string key = lower(name);
            if (key == "domain" || key == "path" || key == "expires") continue;
            cookies.emplace_back(name, trim(halves[1]));
        }
    }
    return cookies;
}

std::string VoskarSDK_HttpHelper::UrlEncode(const std::string& str) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(str.size() * 3);
    // The byte must be unsigned, since a negative one would index outside kHex. For 'A', 0x41, the
    // high half is 4 and the low half 1, giving "%41".
    for (unsigned char c : str) {
        out.push_back('%');
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    return out;
}

// Fills in the headers once, with the values that hold at the first request; both request methods
// call it before sending.
void VoskarSDK_HttpTool::checkHttp() {
    if (checking) return;
    checking = true;
    http.AddHeader("channel", "huawei_int");
    http.AddHeader("platform", "2");
    http.AddHeader("umid", VoskarSDK_ConfigData::getOnlineDataId());
    http.AddHeader("uuid", VoskarSDKManager::GetInstance().openid_uuid);
    http.AddHeader("device", sdkapi::kDeviceHeader);
}

std::string VoskarSDK_HttpTool::getUrl() {
    return sdkapi::apiBaseUrl();
}

std::string VoskarSDK_HttpTool::httpGet(const std::string& route, bool abs) {
    checkHttp();
    std::string url = abs ? route : getUrl() + route;
    // With abs the route is the complete address; otherwise the base is put in front. Nothing is
    // sent for an empty address or when the base is empty, since a bare route names no host.
    return url.empty() || (!abs && getUrl().empty()) ? std::string() : http.HttpGet(url);
}

std::string VoskarSDK_HttpTool::httpPost(const std::string& route, const std::string& data, bool abs) {
    checkHttp();
    if (!abs && getUrl().empty()) return {};
    return http.HttpPost(abs ? route : getUrl() + route, data);
}
