#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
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
    bool attached = false; ///< The tracer followed the child's calls before the child began to act.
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

/// The call by which a traced child learns that the tracer follows its calls, and the path it names: a path that can
/// never be a folder, so that untraced the call always fails, and the tracer makes it answer 0.
inline constexpr const char* kTracedProbe = "chdir";
inline constexpr const char* kTracedProbePath = "/dev/null/traced";

/// Runs `act` in a child under strace with these options, once the tracer follows the child's calls; the child exits
/// with what `act` answers. The probe's call stands in a log of the calls too.
///
/// The tracer stands in the child's status as soon as it has seized the child, a moment before it follows its calls;
/// calls made in that moment would be neither counted nor failed. So the child makes the probe's call until the tracer
/// answers it, and only then acts.
inline TracedEnd RunTraced(std::vector<std::string> options, const std::function<int()>& act) {
    constexpr int kNeverFollowed = 126;
    // The probe must be among the traced calls, and its path among the traced paths, to be answered.
    bool pathsChosen = false;
    for (std::size_t word = 1; word < options.size(); ++word) {
        if (options[word - 1] == "-e" && options[word].starts_with("trace="))
            options[word] += std::string(",") + kTracedProbe;
        pathsChosen = pathsChosen || options[word - 1] == "-P";
    }
    if (pathsChosen)
        options.insert(options.end(), {"-P", kTracedProbePath});
    options.insert(options.end(), {"-e", std::string("inject=") + kTracedProbe + ":retval=0"});
    int go[2];
    if (pipe(go) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(go[1]);
        // Where the system lets only a parent trace, the tracer is a sibling.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        char byte = 0;
        if (read(go[0], &byte, 1) != 1)
            _exit(127);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (syscall(SYS_chdir, kTracedProbePath) != 0)
            if (std::chrono::steady_clock::now() > giveUp)
                _exit(kNeverFollowed);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _exit(act());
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
    if (end.ExitCode() == kNeverFollowed)
        end.attached = false;
    return end;
}
