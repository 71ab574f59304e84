#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

/// Whether strace can be run here.
inline bool CanTrace() {
    return std::system("strace -V >/dev/null 2>&1") == 0;
}

/// How a traced child ended.
struct TracedEnd {
    bool attached = false; ///< The tracer was there before the child began.
    int status = 0;        ///< As waitpid gives it.

    bool Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    /// The child's exit code; -1 where it did not exit.
    int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

/// Whether a process is traced now, as its status tells.
inline bool IsTraced(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:"))
            return std::stoi(line.substr(10)) != 0;
    return false;
}

/// Runs `act` in a child under strace with these options, once the tracer is attached; the child exits with what
/// `act` answers.
inline TracedEnd RunTraced(const std::vector<std::string>& options, const std::function<int()>& act) {
    int go[2];
    if (pipe(go) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        // Where the system lets only a parent trace, the tracer is a sibling.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        char byte = 0;
        _exit(read(go[0], &byte, 1) == 1 ? act() : 127);
    }
    close(go[0]);
    const pid_t tracer = fork();
    if (tracer == 0) {
        std::vector<std::string> words{"strace", "-qq", "-f", "-p", std::to_string(child)};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        execvp("strace", arguments.data());
        _exit(127);
    }
    TracedEnd end;
    // Until the tracer is there, or has given up.
    for (int tries = 0; tries < 2000 && !(end.attached = IsTraced(child)); ++tries) {
        if (int status = 0; waitpid(tracer, &status, WNOHANG) == tracer) {
            kill(child, SIGKILL);
            waitpid(child, &end.status, 0);
            close(go[1]);
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!end.attached)
        kill(child, SIGKILL);
    else if (write(go[1], "g", 1) != 1)
        end.attached = false;
    close(go[1]);
    waitpid(child, &end.status, 0);
    waitpid(tracer, nullptr, 0);
    return end;
}
