#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

/// A real web server on a free port of this machine. A path without a reply answers 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body{};
        std::string location{};
        bool silent = false; ///< Takes the request and says nothing for as long as the server lives.
    };

    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        server.set_keep_alive_max_count(1); // An idle connection would hold up stopping.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        std::unique_lock lock(mutex);
        closing = true;
        lock.unlock();
        closed.notify_all();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void Set(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex);
        replies[path] = std::move(reply);
    }

    int Requests(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return requests[path];
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        closed.wait(lock, [&] { return closing || !reply.silent; });
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
};

/// Calls `step` until the condition holds. The network goes by real time, so that is what patience is measured in.
template <class Step, class Condition>
[[nodiscard]] bool PollUntil(Step step, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
