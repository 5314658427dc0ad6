#pragma once
// A stand-in for the maker's API and data servers on 127.0.0.1 (plain HTTP, or HTTPS with the test
// certificate for "localhost"). It records every request and answers each path with a reply the test sets;
// unknown paths answer 404. Special replies: a delay, a body cut off mid-way, an over-long body.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdktest {

inline const std::string kCertFile = std::string(TEST_SOURCE_DIR) + "/tests/engine/net/data/localhost.crt";
inline const std::string kKeyFile = std::string(TEST_SOURCE_DIR) + "/tests/engine/net/data/localhost.key";

struct Seen {
    std::string method;
    std::string path;
    std::string query;  // "a=1&b=2" as received, params sorted by name
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
        }
        return {};
    }
};

struct Reply {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    int delayMs = 0;
    bool cutMidway = false;  // promises twice the body, sends it, then drops the connection
};

class SdkServer {
  public:
    explicit SdkServer(bool https = false) : https_(https) {
        if (https)
            server_ = std::make_unique<httplib::SSLServer>(kCertFile.c_str(), kKeyFile.c_str());
        else
            server_ = std::make_unique<httplib::Server>();
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        // One request a connection: a client that outlives the server then holds no connection that stop()
        // would wait out.
        server_->set_keep_alive_max_count(1);
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        server_->Put(".*", handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SdkServer() {
        released_ = true;
        server_->stop();
        thread_.join();
    }

    // Scheme, host and port: what the `api=` and `data=` settings take.
    std::string address() const {
        return std::string(https_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
    }
    void reply(const std::string& path, Reply answer) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(answer);
    }
    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::size_t count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : seen()) n += request.path == path ? 1 : 0;
        return n;
    }

  private:
    void serve(const httplib::Request& request, httplib::Response& response) {
        Reply answer;
        {
            std::lock_guard lock(mutex_);
            Seen record{request.method, request.path, {}, {}, request.body};
            for (const auto& [key, value] : request.params)
                record.query += (record.query.empty() ? "" : "&") + key + "=" + value;
            for (const auto& [key, value] : request.headers) record.headers.emplace_back(key, value);
            seen_.push_back(std::move(record));
            auto found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                response.set_content("not found", "text/plain");
                return;
            }
            answer = found->second;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMs);
        while (!released_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        response.status = answer.status;
        if (!answer.cutMidway) {
            response.set_content(answer.body, answer.contentType);
            return;
        }
        std::string body = answer.body;
        response.set_content_provider(body.size() * 2, answer.contentType,
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          sink.write(body.data(), body.size());
                                          return true;
                                      });
    }

    bool https_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> released_{false};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Seen> seen_;
};

}  // namespace sdktest
