/*
 * Makes sure there is an X display to open windows on. If DISPLAY is unset or empty, it forks an
 * Xvfb, which picks a free display number and writes it to a pipe; the number goes into the
 * environment, so windows must be opened afterwards. The destructor stops only a server started
 * here.
 */
#include "bench/Desktop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

/// Reads what the child writes until it closes its end: the number of the display it serves.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[64];
    for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0)
            throw std::runtime_error("Cannot hear from Xvfb");
        text.append(buffer, static_cast<size_t>(got));
        // The newline ends the number, so there is no need to wait for the server to close its
        // end.
        if (text.find('\n') != std::string::npos)
            break;
    }
    return text;
}

} // namespace

Desktop::Desktop() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        return;

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("Cannot make a pipe for Xvfb");
    server_ = fork();
    if (server_ < 0)
        throw std::runtime_error("Cannot start Xvfb");
    if (server_ == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        // Big enough for the largest window measured, and for the window manager's usable area around it.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held this end open, a failed exec would never show as end of file, and the
    // read would hang.
    close(pipeEnds[1]);
    const std::string number = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty() || number.front() == '\n') {
        waitpid(server_, nullptr, 0);
        server_ = 0;
        throw std::runtime_error("DISPLAY is unset and Xvfb cannot be started: install xvfb, or run it on a desktop");
    }
    // "7\n" becomes ":7".
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

Desktop::~Desktop() {
    if (server_ <= 0)
        return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}
