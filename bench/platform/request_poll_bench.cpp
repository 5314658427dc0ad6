// What the SDK's network work costs a frame: the frame loop's one poll of the shared curl client while
// requests wait on a slow loopback server. Goal: with 20 requests in flight the poll stays under 0.1 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "platform/sdk_settings.h"
#include "platform/web_request.h"

namespace {

// Holds every request until released, so the transfers stay in flight for the whole measurement.
class HoldingServer {
  public:
    HoldingServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            while (!released_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            response.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HoldingServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> released_{false};
    int port_ = 0;
};

void BM_FramePollWithRequestsInFlight(benchmark::State& state) {
    const int requests = static_cast<int>(state.range(0));
    HoldingServer server;
    eng::World world;
    eng::HttpClient client;
    VoskarSDK_WebRequest::useClient(&client);
    VoskarSDK_Settings::apply("api=" + server.address());
    auto& web = VoskarSDK_WebRequest::GetInstance();
    for (int i = 0; i < requests; ++i) web.Get("/events/pending", [](bool, const std::string&) {});
    // Let the connections open before measuring the steady state.
    for (int i = 0; i < 50; ++i) {
        client.poll();
        client.wait(std::chrono::milliseconds(2));
    }
    for (auto _ : state) client.poll();
    state.counters["in_flight"] = static_cast<double>(client.inFlight());
    client.cancelAll();
    VoskarSDK_WebRequest::useClient(nullptr);
    VoskarSDK_Settings::reset();
}

BENCHMARK(BM_FramePollWithRequestsInFlight)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
