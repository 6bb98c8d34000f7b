/*
 * Runs the server binary that lies beside the test program. Its stdout and stderr share one pipe,
 * which FirstLine reads. Stop and ExitStatus both reap the child and set m_id to -1, so a later
 * Stop, including the destructor's, has nothing to signal.
 */
#include "tests/support/ServerProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace rummage {

ServerProcess::ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& arguments)
{
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("rummage-server");
    std::vector<const char*> argv{program.c_str(), "--database", database.c_str()};
    if (std::ranges::find(arguments, "--port") == arguments.end())
        argv.insert(argv.end(), {"--port", "0"});
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0 || (m_id = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (m_id == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execv(argv[0], const_cast<char**>(argv.data()));
        _exit(127);
    }
    // While the parent held a write end, read would never see the end of output after the server
    // exits.
    close(output[1]);
    m_output = output[0];
}

ServerProcess::~ServerProcess()
{
    Stop();
    close(m_output);
}

bool ServerProcess::Stop(int signal)
{
    // A kill with -1 would signal every process that the user may signal.
    if (m_id < 0)
        return false;
    int status = 0;
    kill(m_id, signal);
    waitpid(m_id, &status, 0);
    m_id = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ServerProcess::FirstLine() const
{
    std::string line;
    char byte;
    // Byte by byte, so that what follows the newline stays in the pipe for the next call. The
    // patience starts anew at each byte.
    for (pollfd waiting{m_output, POLLIN}; poll(&waiting, 1, PATIENCE_MS) > 0 && read(m_output, &byte, 1) == 1;) {
        if (byte == '\n')
            break;
        line += byte;
    }
    return line;
}

std::optional<int> ServerProcess::ExitStatus() const
{
    for (int waited = 0; waited < PATIENCE_MS; waited += 10) {
        int status = 0;
        if (waitpid(m_id, &status, WNOHANG) == m_id) {
            m_id = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        usleep(10'000);
    }
    return std::nullopt;
}

} // namespace rummage
