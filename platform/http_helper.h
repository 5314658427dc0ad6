#pragma once
// Blocking HTTP clients for tools and the SDK's demonstration: each call returns when the answer is complete
// or the time-out passed, so the frame waits. Game code uses VoskarSDK_WebRequest instead.
//
// VoskarSDK_HttpHelper sends a desktop browser's user agent, an accept value, a referrer, its headers and the
// cookies it holds (those of the last answer plus the ones parsed from its "Set-Cookie"). Failures return an
// empty text (HttpGet logs one line). Certificates are checked as everywhere else.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/singletons.h"

class VoskarSDK_HttpHelper {
  public:
    static constexpr int ConnectionLimit = 100;
    using Cookie = std::pair<std::string, std::string>;

    VoskarSDK_HttpHelper();

    void SetEncoding(const std::string& en) { _encoding = en; }
    void SetUserAgent(const std::string& ua) { _useragent = ua; }
    void RandUserAgent();
    void SetCookiesString(const std::string& c) { _cookies = c; }
    void SetTimeOut(int msec) { _timeout = msec; }
    void SetContentType(const std::string& type) { _contenttype = type; }
    void SetAccept(const std::string& accept) { _accept = accept; }
    void AddHeader(const std::string& key, const std::string& ctx) { _headers[key] = ctx; }
    void ClearHeader() { _headers.clear(); }
    void InitCookie();
    void DebugCookies() const {}

    std::string HttpGet(const std::string& url) { return HttpGet(url, url); }
    std::string HttpGet(const std::string& url, const std::string& refer);
    std::string HttpPost(const std::string& url, const std::string& data) { return HttpPost(url, data, url); }
    std::string HttpPost(const std::string& url, const std::string& data, const std::string& refer);
    std::string HttpGetMine(const std::string& url);

    // "a=1; path=/, b=2" -> {a,1}, {b,2}: domain, path and expires (any case) are attributes, not cookies.
    static std::vector<Cookie> ConvertCookieString(const std::string& ck);
    // Every byte as "%" and two hexadecimal digits.
    static std::string UrlEncode(const std::string& str);

    const std::vector<Cookie>& cookies() const { return _cookiecollection; }
    const std::string& userAgent() const { return _useragent; }
    static const std::vector<std::string>& userAgents();

  private:
    struct Answer {
        bool ok = false;
        std::string body;
        std::string setCookie;
        std::string error;
    };
    Answer perform(bool post, const std::string& url, const std::string& body, const std::string& refer);

    std::string _encoding = "UTF-8";
    std::string _useragent;
    std::string _accept = "text/html, application/xhtml+xml, application/xml, */*";
    int _timeout = 30000;
    std::string _contenttype = "application/json";
    std::string _cookies;
    std::vector<Cookie> _cookiecollection;
    std::map<std::string, std::string> _headers;
};

// The blocking client with the SDK's headers; nothing in the games uses it.
class VoskarSDK_HttpTool : public VoskarSDK_SingletonAutoMono<VoskarSDK_HttpTool> {
  public:
    void checkHttp();
    std::string httpGet(const std::string& route, bool abs = false);
    std::string httpPost(const std::string& route, const std::string& data, bool abs = false);
    static std::string getUrl();

  private:
    bool checking = false;
    VoskarSDK_HttpHelper http;
};
