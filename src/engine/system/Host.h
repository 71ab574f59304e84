#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// The Android activity that the game runs inside. Integer codes go out to it; it answers by calling named receivers.
class Host {
public:
    /// A receiver's one argument arrives as text, also when it is a number.
    using Receiver = std::function<void(const std::string& argument)>;

    virtual ~Host() = default;

    /// Makes `host` (which may be null) the one the game talks to.
    static void Attach(Host* host);
    /// Sends a code to the host; without one nothing happens.
    static void Send(int code);
    /// Sets the function that the host reaches under `name`, replacing an earlier one.
    static void SetReceiver(const std::string& name, Receiver receiver);
    /// Delivers the calls the host has made since the last frame.
    static void Update();

    /// The host's side: calls a receiver at the start of the next frame. An unknown name is ignored.
    void Call(std::string receiver, std::string argument = {});

    /// Raised for each code that reaches this host.
    Event<int> onCode;

protected:
    /// The host's side: the game has sent a code.
    virtual void OnCode(int code) = 0;

private:
    struct PendingCall {
        std::string receiver;
        std::string argument;
    };
    std::vector<PendingCall> pendingCalls_;
};

/// Stands in for the activity on a desktop. It shows nothing and answers some codes straight away.
class DesktopHost : public Host {
public:
    /// `answers` names, for each code that gets one, the receiver to call.
    explicit DesktopHost(std::map<int, std::string> answers) : answers_(std::move(answers)) {}

protected:
    void OnCode(int code) override;

private:
    std::map<int, std::string> answers_;
};

} // namespace engine
