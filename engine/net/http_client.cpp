/*
 * Runs HTTP requests as curl easy handles inside one multi handle. send() builds a Transfer and
 * puts it in running_, or in failedToStart_ when it cannot start. poll() lets curl move data,
 * which fills the response through onHeader and onBody, then takes ended transfers out of the
 * lists and passes them to complete(). That settles the error, runs the callback and finishes the
 * op. Caller and transfer share one response state through HttpOp, so the result stays readable
 * after the Transfer is gone.
 */
#include "engine/net/http_client.h"

#include <strings.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/curl_library.h"

namespace eng {
namespace {

// Only called once the client holds a transfer set, which exists only with the library loaded.
const detail::CurlLibrary& lib() {
    return *detail::curlLibrary();
}

// Either character alone counts, since a bare CR or a bare LF may also be read as the end of a
// header line.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Ignores letter case, as HTTP does for header names, so a caller's "content-type" counts as
// Content-Type.
bool namesHeader(const HttpHeaders& headers, const char* name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const HttpHeader& header) { return strcasecmp(header.name.c_str(), name) == 0; });
}

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Get:
            break;
    }
    return "GET";
}

// Strips blanks and line ends from both ends: " text/html\r\n" becomes "text/html". Text of
// nothing but blanks returns early, because substr() would throw when given npos as its start.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Everything one request needs until it ends. curl keeps raw pointers to this object, its error
// buffer, its header list and the request body, so a Transfer must stay at one address; the lists
// hold it by unique_ptr and move only the pointer.
struct HttpClient::Transfer {
    HttpRequest request;
    HttpCallback callback;
    HttpOp op;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    // Set when the request never reached curl; complete() reports it for the result -1.
    std::string startError;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle goes before the header list it still points to. It must already be out of the
    // multi handle by then, which cancel() and poll() see to. Without the library both pointers
    // are null, so lib() is not reached.
    ~Transfer() {
        if (easy) lib().easy_cleanup(easy);
        if (headerList) lib().slist_free_all(headerList);
    }

    // Called by curl for each piece of the body; self is the Transfer given as CURLOPT_WRITEDATA.
    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        HttpResponse& response = transfer.op.state_->response;
        // Tested before appending, so the stored body never exceeds the limit. With a limit of 100
        // and 90 bytes held, 10 more are accepted, while 20 more set the flag and end the
        // transfer.
        if (response.body.size() + bytes > transfer.maxBodyBytes) {
            transfer.bodyTooLarge = true;
            return 0;  // makes curl abort the transfer with a write error
        }
        response.body.append(data, bytes);
        // Stays -1 or becomes 0 when the server gave no usable length, and progress is then left
        // alone. The length counts bytes as sent while the body holds decoded ones: 4000 decoded
        // bytes of an announced 1000 would give 4.0, hence the cap at 1.
        curl_off_t expected = -1;
        if (lib().easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK &&
            expected > 0)
            transfer.op.op().setProgress(
                std::min(1.0f, static_cast<float>(response.body.size()) / static_cast<float>(expected)));
        return bytes;
    }

    // Called by curl once per complete header line. "Content-Length: 42\r\n" is split at the first
    // colon into "Content-Length" and "42", so a value may itself contain colons. The blank line
    // that ends the headers has no colon and is passed over.
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto& headers = static_cast<Transfer*>(self)->op.state_->response.headers;
        const size_t bytes = size * count;
        const std::string line(data, bytes);
        // Each response of a redirect chain starts with its status line; keep only the last one's headers.
        if (line.starts_with("HTTP/"))
            headers.clear();
        else if (const auto colon = line.find(':'); colon != std::string::npos)
            headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
        // Any other count would make curl abort the transfer.
        return bytes;
    }

    // False with startError set when the request cannot be handed to curl.
    bool configure(const HttpClientOptions& options) {
        easy = lib().easy_init();
        if (!easy) {
            startError = "cannot create a transfer";
            return false;
        }
        // Zero or a negative time-out selects the client's default; a body limit of zero does the
        // same on the next line.
        const auto timeout = request.timeout.count() > 0 ? request.timeout : options.defaultTimeout;
        maxBodyBytes = request.maxBodyBytes > 0 ? request.maxBodyBytes : options.maxBodyBytes;

        lib().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        lib().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        lib().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        lib().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        lib().easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
        // Keeps curl from using signals for its time-outs, which would disturb a program with
        // several threads.
        lib().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        lib().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        lib().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        lib().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) lib().easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
        lib().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the body limit then counts decoded bytes
        lib().easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str());
        // Lets curl refuse a body whose announced length is already too large. A length that is
        // missing, or that grows in decoding, is caught by onBody instead.
        lib().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        // curl writes a detailed message here on failure; the buffer must live as long as the
        // handle.
        lib().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        lib().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        lib().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        lib().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        lib().easy_setopt(easy, CURLOPT_HEADERDATA, this);

        // CURLOPT_POSTFIELDS turns the request into a POST by itself, so PUT sends its body the
        // same way and replaces just the verb.
        if (request.method != HttpMethod::Get) {
            if (request.method == HttpMethod::Post)
                lib().easy_setopt(easy, CURLOPT_POST, 1L);
            else
                lib().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, methodName(request.method));
            // The request owns the body and outlives the transfer, so curl may point at it.
            lib().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            // The explicit size lets a body contain zero bytes; curl would otherwise measure it as
            // a C string.
            lib().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(request.body.size()));
        }

        for (const auto& header : request.headers) {
            // A line break would let a value smuggle in further headers or a second request.
            if (header.name.empty() || hasLineBreak(header.name) || hasLineBreak(header.value)) {
                logWarn("http header '", header.name, "' dropped from ", request.url, ": not a single line");
                continue;
            }
            addHeaderLine(header.name + ": " + header.value);
        }
        // A Content-Type among the caller's headers wins over request.contentType. With neither, a
        // name followed by a bare colon tells curl to leave its own header out.
        if (!namesHeader(request.headers, "Content-Type")) {
            if (!request.contentType.empty()) addHeaderLine("Content-Type: " + request.contentType);
            // Without this curl labels every body as a URL-encoded form.
            else if (request.method != HttpMethod::Get)
                addHeaderLine("Content-Type:");
        }
        addHeaderLine("Expect:");  // no 100-continue round trip before large bodies
        // curl keeps the pointer and does not copy the list, so the list is attached once complete
        // and freed in the destructor.
        lib().easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        return true;
    }

    void addHeaderLine(const std::string& line) {
        // A failed append returns null and leaves the old list intact. Assigning that null would
        // leak the list and lose the headers already added; this way just the one line is missing.
        if (curl_slist* grown = lib().slist_append(headerList, line.c_str())) headerList = grown;
    }
};

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {
    // The library is checked first because lib() dereferences its pointer without a test. A null
    // multi_ marks a client that can only report failures.
    multi_ = detail::curlLibrary() ? lib().multi_init() : nullptr;
    if (!multi_) logError("http client: cannot create the transfer set; every request will fail");
}

// cancelAll() takes the easy handles out of the multi handle, which has to happen before that is
// cleaned up.
HttpClient::~HttpClient() {
    cancelAll();
    if (multi_) lib().multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpOp HttpClient::send(HttpRequest request, HttpCallback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    // Copying an HttpOp shares its state. The copy is taken now because transfer is moved into a
    // list below.
    HttpOp op = transfer->op;
    // Without a multi handle configure() must not run, as it calls lib().
    if (!multi_)
        transfer->startError = "no transfer set";
    else if (transfer->configure(options_)) {
        if (lib().multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy) == CURLM_OK) {
            running_.push_back(std::move(transfer));
            return op;
        }
        transfer->startError = "cannot start the transfer";
    }
    // Reported from the next poll(), so callers see one completion path.
    failedToStart_.push_back(std::move(transfer));
    return op;
}

HttpOp HttpClient::get(const std::string& url, HttpHeaders headers, HttpCallback callback) {
    HttpRequest request;
    request.url = url;
    request.headers = std::move(headers);
    return send(std::move(request), std::move(callback));
}

HttpOp HttpClient::postJson(const std::string& url, std::string jsonBody, HttpHeaders headers,
                            HttpCallback callback) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = url;
    request.headers = std::move(headers);
    request.body = std::move(jsonBody);
    request.contentType = "application/json";
    return send(std::move(request), std::move(callback));
}

HttpOp HttpClient::put(const std::string& url, std::string body, std::string contentType, HttpHeaders headers,
                       HttpCallback callback) {
    HttpRequest request;
    request.method = HttpMethod::Put;
    request.url = url;
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return send(std::move(request), std::move(callback));
}

// Collects what has ended into a local list first, then completes it. Requests that could not
// start come before the transfers that ended in this call.
void HttpClient::poll() {
    std::vector<std::pair<std::unique_ptr<Transfer>, int>> finished;
    // -1 stands for "never started"; curl's own result codes are not negative.
    for (auto& transfer : failedToStart_) finished.emplace_back(std::move(transfer), -1);
    failedToStart_.clear();

    if (multi_ && !running_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int stillRunning = 0;
        lib().multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = lib().multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::find_if(running_.begin(), running_.end(), [&](const auto& transfer) {
                return transfer->easy == message->easy_handle;
            });
            // Skips a message whose handle belongs to no listed transfer.
            if (found == running_.end()) continue;
            lib().multi_remove_handle(multi, message->easy_handle);
            finished.emplace_back(std::move(*found), static_cast<int>(message->data.result));
            running_.erase(found);
        }
    }
    // Callbacks run after the bookkeeping so that they may send or cancel requests freely.
    for (auto& [transfer, result] : finished) complete(*transfer, result);
}

// Turns a curl result into the caller's response. Start failures, an over-long body and transport
// errors are settled first; an HTTP status counts as the error only when none of those applies.
void HttpClient::complete(Transfer& transfer, int curlResult) {
    HttpResponse& response = transfer.op.state_->response;
    const std::string& url = transfer.request.url;
    if (curlResult < 0) {
        response.error = transfer.startError;
    } else if (transfer.bodyTooLarge || curlResult == CURLE_FILESIZE_EXCEEDED) {
        response.error = cat("response body larger than ", transfer.maxBodyBytes, " bytes");
        // A cut-off body is of no use to the caller and is dropped.
        response.body.clear();
        logError("http ", methodName(transfer.request.method), " ", url, ": ", response.error);
    } else if (curlResult != CURLE_OK) {
        const auto code = static_cast<CURLcode>(curlResult);
        // The error buffer usually says more than the generic text, but curl may leave it empty.
        response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : lib().easy_strerror(code);
    }
    // A transfer that never started may have no handle to ask.
    if (curlResult >= 0) lib().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // A 404 that arrived whole becomes "HTTP status 404" and keeps its body, so the caller can
    // still read the server's explanation.
    if (response.error.empty() && response.status >= 400)
        response.error = cat("HTTP status ", response.status);
    response.isError = !response.error.empty();
    if (response.isError && !transfer.bodyTooLarge)
        logWarn("http ", methodName(transfer.request.method), " ", url, " failed: ", response.error);

    if (transfer.callback) transfer.callback(response);
    transfer.op.op().finish();
}

// Returns at once when nothing is running, even if failed starts are queued: the next poll()
// completes those without waiting. With transfers running, multi_poll sleeps even when curl has no
// socket to watch yet, so a loop of poll() and wait() does not spin.
void HttpClient::wait(std::chrono::milliseconds atMost) {
    if (!multi_ || running_.empty()) return;
    lib().multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

// Finds the transfer by its shared state, so any copy of the HttpOp will do.
void HttpClient::cancel(const HttpOp& op) {
    auto matches = [&](const auto& transfer) { return transfer->op.state_ == op.state_; };
    // Keeps the transfer alive to the end of the function. cancelAll() passes a reference to the
    // op inside that very transfer, which would dangle if it were destroyed earlier.
    std::unique_ptr<Transfer> cancelled;
    if (auto found = std::find_if(running_.begin(), running_.end(), matches); found != running_.end()) {
        // The handle must leave the multi handle before the Transfer's destructor cleans it up.
        lib().multi_remove_handle(static_cast<CURLM*>(multi_), (*found)->easy);
        cancelled = std::move(*found);
        running_.erase(found);
    } else if (auto queued = std::find_if(failedToStart_.begin(), failedToStart_.end(), matches);
               queued != failedToStart_.end()) {
        cancelled = std::move(*queued);
        failedToStart_.erase(queued);
    }
    // An op that has already ended, or that belongs to another client, is in neither list and
    // keeps its response.
    if (!cancelled) return;
    // Body bytes that had arrived stay in the response, but text() gives "cancelled" because
    // isError is set.
    HttpResponse& response = cancelled->op.state_->response;
    response.isError = true;
    response.error = "cancelled";
    cancelled->op.op().finish();
}

// Takes the last entry until each list is empty, since cancel() erases from the lists and would
// invalidate an iterator.
void HttpClient::cancelAll() {
    while (!running_.empty()) cancel(running_.back()->op);
    while (!failedToStart_.empty()) cancel(failedToStart_.back()->op);
}

// Requests that failed to start count until poll() reports them. A transfer whose callback is
// running is no longer counted.
std::size_t HttpClient::inFlight() const {
    return running_.size() + failedToStart_.size();
}

}  // namespace eng
