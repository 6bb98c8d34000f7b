// The built programs of the game, started as a player starts them: without a display, and with no program to show a
// message box with, so no window and no box waits for a hand, and a box returns at once, as on a machine without one:
// where zenity is found, its start gives the game time that hides what the game does meanwhile.
#pragma once

#include <gmock/gmock.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace rummage::startup {

namespace fs = std::filesystem;

constexpr int PATIENCE_MS = 60'000;
/// The status of a child that could not become an unprivileged user.
constexpr int CANNOT_DROP = 120;

inline fs::path Program(std::string_view name)
{
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

/// The variables without those named: "HOME" takes away HOME=....
inline std::vector<std::string> Except(const std::vector<std::string>& variables, const std::vector<std::string>& names)
{
    std::vector<std::string> kept;
    std::ranges::copy_if(variables, std::back_inserter(kept), [&](const std::string& variable) {
        return std::ranges::none_of(names, [&](const std::string& name) { return variable.starts_with(name + "="); });
    });
    return kept;
}

/// The variables with `changes` ("NAME=value") in place of those of the same names.
inline std::vector<std::string> With(std::vector<std::string> variables, const std::vector<std::string>& changes)
{
    for (const std::string& change : changes) {
        variables = Except(variables, {change.substr(0, change.find('='))});
        variables.push_back(change);
    }
    return variables;
}

/// The environment of this process without a display, and with a PATH on which SDL finds no zenity nor any other
/// program, with `changes` made.
inline std::vector<std::string> NoDisplay(const std::vector<std::string>& changes = {})
{
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each)
        variables.emplace_back(*each);
    variables = Except(variables, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    return With(With(variables, {"PATH=/nonexistent/rummage-tests-find-no-programs-here"}), changes);
}

inline std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// A program started with its standard input a pipe that this holds, and its output into another.
class Process {
public:
    /// With `isUnprivileged`, a child of root runs as a user without root's right to write any file. It starts in
    /// `workingFolder`, or else in this process's.
    Process(const fs::path& program, std::vector<std::string> arguments, std::vector<std::string> environment,
        bool isUnprivileged = false, const fs::path& workingFolder = {})
    {
        arguments.insert(arguments.begin(), program.string());
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0 || (m_id = fork()) < 0)
            throw std::runtime_error("cannot start a process");
        if (m_id == 0) {
            constexpr uid_t NOBODY = 65534;
            if (isUnprivileged && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
                _exit(CANNOT_DROP);
            if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
                _exit(127);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            close(input[1]);
            close(output[0]);
            execve(program.c_str(), Pointers(arguments).data(), Pointers(environment).data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        m_output = output[0];
    }
    Process(const Process&) = delete;

    ~Process()
    {
        if (m_id > 0) {
            kill(m_id, SIGKILL);
            waitpid(m_id, nullptr, 0);
        }
        CloseInput();
        close(m_output);
    }

    void Send(std::string_view line) { EXPECT_EQ(write(m_input, line.data(), line.size()), ssize_t(line.size())); }

    /// Ends it at once, as a kill from outside or a phone that turns off does.
    void Kill() { kill(m_id, SIGKILL); }
    /// Asks it to end, as the desktop does when its session closes.
    void Terminate() { kill(m_id, SIGTERM); }

    void CloseInput()
    {
        if (m_input >= 0)
            close(std::exchange(m_input, -1));
    }

    /// The next line of its output that is a JSON object, as a command's answer is, passing over what it logs; empty
    /// if it falls silent for the test's patience or closes its output first.
    std::string ReadAnswer()
    {
        for (std::string line = Read(true);; line = Read(true)) {
            if (line.empty() || line.starts_with('{'))
                return line;
        }
    }

    /// Reads all that it writes until it ends, and answers its exit status, or 128 and the signal that ended it, or
    /// none if it runs on past the test's patience.
    std::optional<int> Wait()
    {
        m_everything += Read(false);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PATIENCE_MS);
        while (waitpid(m_id, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            usleep(10'000);
        }
        m_id = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// All that it wrote, once Wait has answered.
    const std::string& output() const { return m_everything; }

private:
    std::string Read(bool isLineEnough)
    {
        std::string text;
        char byte;
        for (pollfd waiting{m_output, POLLIN, 0};
             poll(&waiting, 1, PATIENCE_MS) > 0 && read(m_output, &byte, 1) == 1;) {
            if (isLineEnough && byte == '\n')
                break;
            text += byte;
        }
        return text;
    }

    pid_t m_id = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_everything;
};

struct Ending {
    std::optional<int> status;
    std::string output;
};

} // namespace rummage::startup
