#pragma once

#include <sys/types.h>

/// A desktop to open windows on: the one in DISPLAY, or else a virtual one of our own for as long as this lives.
class Desktop {
public:
    /// Throws when DISPLAY is unset and Xvfb cannot be started.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    /// True when no screen was there and a virtual one was started.
    bool IsVirtual() const { return server_ > 0; }

private:
    pid_t server_ = 0;
};
