/*
 * Codes go out to the attached host at once, while the calls it makes back wait in its queue until
 * Update passes them to the receivers, which are shared by all hosts.
 */
#include "engine/system/Host.h"

#include <utility>

namespace engine {
namespace {

// Not owned, so another host or null must be attached before this one is destroyed.
Host* attached = nullptr;
std::map<std::string, Host::Receiver> receivers;

} // namespace

void Host::Attach(Host* host) {
    attached = host;
}

void Host::Send(int code) {
    if (!attached)
        return;
    attached->onCode.Raise(code);
    attached->OnCode(code);
}

void Host::SetReceiver(const std::string& name, Receiver receiver) {
    receivers[name] = std::move(receiver);
}

void Host::Update() {
    if (!attached)
        return;
    // The queue is emptied before the walk, so a call that a receiver causes, as by sending a code
    // answered at once, waits for the next Update.
    for (const PendingCall& call : std::exchange(attached->pendingCalls_, {})) {
        if (const auto found = receivers.find(call.receiver); found != receivers.end()) {
            const Receiver receiver = found->second; // A copy, since a receiver may replace itself.
            receiver(call.argument);
        }
    }
}

void Host::Call(std::string receiver, std::string argument) {
    pendingCalls_.push_back({std::move(receiver), std::move(argument)});
}

void DesktopHost::OnCode(int code) {
    if (const auto answer = answers_.find(code); answer != answers_.end())
        Call(answer->second);
}

} // namespace engine
