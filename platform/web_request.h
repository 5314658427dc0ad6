#pragma once
// The SDK's asynchronous HTTP client on the engine's one curl client: requests run side by side and are
// moved along by the frame loop's poll; their callbacks run on the main thread from there, in the order the
// transfers end. No thread is started and no frame waits on the network.
//
// Every request carries the SDK headers ("channel", "platform", "umid", "uuid", "device", collected once at
// the first request) and "Content-Type: application/json", with a 30 s time-out and a reply size limit. A
// callback gets isErr (network failure, time-out, cut-off or over-long reply, or an HTTP error status) and
// the reply text, or the error description on failure. A callback bound to an owner component does not run
// once that owner is gone; none runs once this client's object is gone.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/gfx/texture.h"
#include "engine/net/http_client.h"
#include "framework/singletons.h"
#include "platform/server_api.h"

class VoskarSDK_WebRequest : public VoskarSDK_SingletonAutoMono<VoskarSDK_WebRequest> {
  public:
    using actionResult = std::function<void(bool isErr, const std::string& text)>;
    using bytesResult = std::function<void(bool isErr, const std::string& error, const std::string& bytes)>;
    using textureResult = std::function<void(bool isErr, const std::string& error, eng::TextureRef texture)>;
    using uploadResult = std::function<void(bool isErr)>;

    static constexpr std::size_t kDefaultMaxReplyBytes = 1u << 20;
    static constexpr std::size_t kMaxDownloadBytes = 16u << 20;

    // The API base URL; empty while no API server is set.
    static std::string getUrl();

    // With abs false, url is a path under the API base URL. Without an address to go to the callback gets
    // an error at once.
    void Get(const std::string& url, actionResult callback, bool abs = false);
    void _Get(const std::string& url, actionResult callback, eng::Handle<eng::Component> owner = {});
    void Post(const std::string& url, const sdkapi::FormData& form, actionResult callback, bool abs = false);
    void _Post(const std::string& url, const sdkapi::FormData& form, actionResult callback,
               eng::Handle<eng::Component> owner = {});
    void GetBytes(const std::string& url, bytesResult callback, bool abs = false);
    // Needs the program's renderer (the UI runtime's); without one the picture cannot be decoded: an error.
    void GetTexture(const std::string& url, textureResult callback, bool abs = false);
    void UploadByPut(const std::string& url, std::string contentBytes, uploadResult callback,
                     bool abs = false);

    void checkHttp();
    void setHeader();
    const eng::HttpHeaders& headers() const { return _headers; }
    bool headersFilled() const { return checking; }

    int _timeout = 30000;
    std::string _contenttype = "application/json";
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;

    // Tests point the SDK at a client of their own (a null pointer returns to the engine's).
    static void useClient(eng::HttpClient* client);
    static eng::HttpClient& client();

  private:
    std::string absolute(const std::string& url, bool abs) const;
    eng::HttpRequest prepare(eng::HttpMethod method, const std::string& url);
    void send(eng::HttpRequest request, actionResult callback, eng::Handle<eng::Component> owner);

    eng::HttpHeaders _headers;
    bool checking = false;
};

// A URL without its query, for log lines (queries may carry the device id).
std::string sdkLoggableUrl(const std::string& url);
