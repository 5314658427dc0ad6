/*
 * Checks the picture download over real HTTP: pngBytes makes a PNG, PictureServer hands it out
 * from a thread of its own, and fetch drives the client on the test's thread until the operation
 * is done. A picture must arrive as a texture of its size; a body that is no picture, or a path
 * without a handler, must give none.
 */
#include "engine/ui/web_texture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"

namespace {

namespace fs = std::filesystem;

// Serves one picture and one non-picture on loopback.
class PictureServer {
  public:
    explicit PictureServer(std::string png) : png_(std::move(png)) {
        server_.Get("/pic.png", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(png_, "image/png");
        });
        server_.Get("/junk.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("not a picture", "image/png");
        });
        // Binding before the thread starts fixes port_ before url() can be called; taking any free
        // port lets several test runs work side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, so join() can finish; destroying a thread that is
    // still joinable would end the program.
    ~PictureServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    std::string png_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The PNG takes a detour through a temporary file, read back as binary; the process id in its name
// keeps parallel runs apart.
std::string pngBytes(int width, int height) {
    fs::path file = fs::temp_directory_path() / ("pb_webtex_" + std::to_string(::getpid()) + ".png");
    eng::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set(x, y, {20, 200, 90, 255});
    EXPECT_TRUE(eng::savePng(image, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    fs::remove(file);
    return bytes.str();
}

eng::TextureRef fetch(eng::HttpClient& client, eng::Renderer& renderer, const std::string& url) {
    eng::TextureRef got;
    // Tells a download that failed, where the callback hands over an empty texture, from a
    // callback that did not run.
    bool called = false;
    auto op =
        eng::downloadTexture(client, renderer, url, [&](eng::TextureRef texture, const eng::HttpResponse&) {
            got = std::move(texture);
            called = true;
        });
    for (int i = 0; i < 500 && !op.isDone(); ++i) {
        client.wait(std::chrono::milliseconds(10));
        client.poll();
    }
    EXPECT_TRUE(called);
    return got;
}

TEST(WebTextureTest, DownloadedPictureBecomesATextureOfItsSize) {
    auto renderer = eng::Renderer::create({});
    ASSERT_TRUE(renderer);
    PictureServer server(pngBytes(24, 16));
    eng::HttpClient client;
    auto texture = fetch(client, *renderer, server.url("/pic.png"));
    // Width and height differ, so swapping them would show.
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 24);
    EXPECT_EQ(texture->height(), 16);
    EXPECT_FALSE(fetch(client, *renderer, server.url("/junk.png")));
    EXPECT_FALSE(fetch(client, *renderer, server.url("/missing.png")));
}

}  // namespace
