#pragma once

#include <memory>
#include <string>

namespace engine {

/// The way out to the web. Transfers move on a little in every frame and never block one.
class Network {
public:
    Network();
    ~Network();

    /// Makes `network` the one that requests go through. With null, every request fails at once.
    static void Attach(Network* network);
    /// Moves the attached network's transfers on.
    static void Update();

private:
    friend class WebRequest;
    struct Transfers;
    std::shared_ptr<Transfers> transfers_;
};

/// One GET, sent when it is made and abandoned when it is destroyed. Only http and https are spoken, also after
/// a redirect, and certificates are checked.
class WebRequest {
public:
    explicit WebRequest(const std::string& url);
    ~WebRequest();

    bool IsDone() const;
    /// Once done: why it failed, an error status included; empty on success.
    const std::string& Error() const;
    /// Once done: the bytes of the reply.
    const std::string& Body() const;

private:
    friend class Network;
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace engine
