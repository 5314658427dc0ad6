/*
 * Sends the SDK's HTTP requests through one client and guards their callbacks. The public calls
 * resolve an address, prepare adds headers and limits, and send hands the request over and decides
 * on arrival whether the callback may still run. Get and Post resolve a path and pass it to _Get
 * and _Post, which take a complete address and an optional owner. GetBytes talks to the client
 * itself, because it needs the raw body and a larger limit, and GetTexture decodes what GetBytes
 * brings.
 */
#include "platform/web_request.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/net/shared_client.h"
#include "engine/ui/ui_runtime.h"
#include "platform/config_data.h"
#include "platform/sdk_manager.h"

namespace {

// Null selects the engine's client. The pointer is not owned, so a client set here must stay alive
// while it is in use.
eng::HttpClient* clientOverride = nullptr;

const char* methodName(eng::HttpMethod method) {
    switch (method) {
        case eng::HttpMethod::Get:
            return "GET";
        case eng::HttpMethod::Post:
            return "POST";
        case eng::HttpMethod::Put:
            return "PUT";
    }
    return "?";
}

}  // namespace

std::string sdkLoggableUrl(const std::string& url) {
    return url.substr(0, url.find('?'));
}

void VoskarSDK_WebRequest::useClient(eng::HttpClient* client) {
    clientOverride = client;
}

eng::HttpClient& VoskarSDK_WebRequest::client() {
    return clientOverride ? *clientOverride : eng::httpClient();
}

std::string VoskarSDK_WebRequest::getUrl() {
    return sdkapi::apiBaseUrl();
}

std::string VoskarSDK_WebRequest::absolute(const std::string& url, bool abs) const {
    if (abs) return url;
    std::string base = getUrl();
    return base.empty() ? base : base + url;
}

// Fills the headers once; later changes to the platform values or the uuid reach requests only
// through a direct setHeader call.
void VoskarSDK_WebRequest::checkHttp() {
    if (!checking) setHeader();
}

void VoskarSDK_WebRequest::setHeader() {
    auto& manager = VoskarSDKManager::GetInstance();
    _headers = {{"channel", manager.platformString},
                {"platform", manager.platform},
                {"umid", VoskarSDK_ConfigData::getOnlineDataId()},
                {"uuid", manager.openid_uuid},
                {"device", sdkapi::kDeviceHeader}};
    checking = true;
}

eng::HttpRequest VoskarSDK_WebRequest::prepare(eng::HttpMethod method, const std::string& url) {
    checkHttp();
    eng::HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = _headers;
    // Added to the request's copy, not to _headers, so it does not pile up and a changed
    // _contenttype counts from the next request.
    request.headers.push_back({"Content-Type", _contenttype});
    request.timeout = std::chrono::milliseconds(_timeout);
    request.maxBodyBytes = maxReplyBytes;
    return request;
}

void VoskarSDK_WebRequest::send(eng::HttpRequest request, actionResult callback,
                                eng::Handle<eng::Component> owner) {
    // Noted now because a null owner later could mean either that none was given or that it has
    // since gone. Only the second case may suppress the callback; without this flag, requests sent
    // with no owner would never report back.
    const bool bound = static_cast<bool>(owner.get());
    if (request.url.empty()) {
        eng::logWarn("web request ", methodName(request.method), ": no server address is set");
        // Runs before send returns, so a caller must be ready for its callback in the middle of
        // its own call.
        if (callback) callback(true, "no server address");
        return;
    }
    auto self = handleAs<VoskarSDK_WebRequest>();
    // Taken before the request is moved away, and without the query, since it goes into the log.
    std::string shown = sdkLoggableUrl(request.url);
    const char* method = methodName(request.method);
    client().send(std::move(request), [self, owner, bound, shown, method,
                                       callback = std::move(callback)](const eng::HttpResponse& response) {
        // Logged ahead of the lifetime test, so a failure leaves a trace even when nobody is left
        // to be told.
        if (response.isError) eng::logWarn("web request ", method, " ", shown, " failed: ", response.error);
        if (!self.get() || (bound && !owner.get())) return;
        if (callback) callback(response.isError, response.text());
    });
}

// Takes no owner, so only this client's lifetime guards the callback; whatever else the callback
// captures it must check itself.
void VoskarSDK_WebRequest::Get(const std::string& url, actionResult callback, bool abs) {
    _Get(absolute(url, abs), std::move(callback));
}

void VoskarSDK_WebRequest::_Get(const std::string& url, actionResult callback,
                                eng::Handle<eng::Component> owner) {
    send(prepare(eng::HttpMethod::Get, url), std::move(callback), std::move(owner));
}

void VoskarSDK_WebRequest::Post(const std::string& url, const sdkapi::FormData& form, actionResult callback,
                                bool abs) {
    _Post(absolute(url, abs), form, std::move(callback));
}

void VoskarSDK_WebRequest::_Post(const std::string& url, const sdkapi::FormData& form, actionResult callback,
                                 eng::Handle<eng::Component> owner) {
    eng::HttpRequest request = prepare(eng::HttpMethod::Post, url);
    // An empty form still sends a body, "{}".
    request.body = sdkapi::formJson(form);
    send(std::move(request), std::move(callback), std::move(owner));
}

void VoskarSDK_WebRequest::GetBytes(const std::string& url, bytesResult callback, bool abs) {
    eng::HttpRequest request = prepare(eng::HttpMethod::Get, absolute(url, abs));
    // Replaces the ordinary reply limit set by prepare: 16u << 20 is 16,777,216 bytes, against
    // 1,048,576 by default.
    request.maxBodyBytes = kMaxDownloadBytes;
    auto self = handleAs<VoskarSDK_WebRequest>();
    if (request.url.empty()) {
        if (callback) callback(true, "no server address", {});
        return;
    }
    client().send(std::move(request),
                  [self, callback = std::move(callback)](const eng::HttpResponse& response) {
                      if (!self.get() || !callback) return;
                      // Exactly one of the two strings is meaningful: the error on failure, the
                      // bytes on success.
                      if (response.isError)
                          callback(true, response.error, {});
                      else
                          callback(false, {}, response.body);
                  });
}

void VoskarSDK_WebRequest::GetTexture(const std::string& url, textureResult callback, bool abs) {
    GetBytes(
        url,
        [callback = std::move(callback)](bool isErr, const std::string& error, const std::string& bytes) {
            if (!callback) return;
            if (isErr) return callback(true, error, nullptr);
            // Looked up when the bytes arrive, not when the request is made, so a renderer is
            // needed only at that point.
            eng::UiRuntime* ui = eng::UiRuntime::find(eng::World::current());
            eng::Renderer* renderer = ui ? ui->services().renderer : nullptr;
            eng::TextureRef texture;
            if (renderer)
                texture = renderer->decodeTexture(
                    {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            // Covers both a missing renderer and bytes that do not decode; the caller sees the
            // same error for either.
            if (!texture) return callback(true, "not a picture", nullptr);
            callback(false, {}, std::move(texture));
        },
        abs);
}

void VoskarSDK_WebRequest::UploadByPut(const std::string& url, std::string contentBytes,
                                       uploadResult callback, bool abs) {
    eng::HttpRequest request = prepare(eng::HttpMethod::Put, absolute(url, abs));
    // The bytes go out as given, without formJson; the reply text is dropped and only the error
    // flag is passed on.
    request.body = std::move(contentBytes);
    send(std::move(request),
         [callback = std::move(callback)](bool isErr, const std::string&) {
             if (callback) callback(isErr);
         },
         {});
}
