#include "server/RequestGatherer.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace rummage::server {

namespace {

using Clock = std::chrono::steady_clock;

/// Bytes taken from one connection in one turn, so that a fast sender cannot keep the others waiting.
constexpr size_t READ_BYTES = 64 << 10;
/// Body bytes kept here for one connection; a worker reads the rest of a larger body within its own time limit.
constexpr size_t GATHERED_BODY_BYTES = 256 << 10;
constexpr std::string_view HEAD_END = "\r\n\r\n";

constexpr std::string_view TOO_SLOW = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view HEAD_TOO_LARGE
    = "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view TOO_MANY
    = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

/// The value of a header in `head`, whatever the case of its name; empty without it.
std::string_view HeaderIn(std::string_view head, std::string_view name)
{
    const auto sameLetter = [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); };
    for (size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
        const std::string_view rest = head.substr(line + 2);
        if (rest.size() > name.size() && rest[name.size()] == ':'
            && std::ranges::equal(rest.substr(0, name.size()), name, sameLetter)) {
            const std::string_view value = rest.substr(name.size() + 1, rest.find("\r\n") - name.size() - 1);
            return value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
        }
    }
    return {};
}

/// The body bytes to gather after `head`: all of a body of a given length, up to GATHERED_BODY_BYTES. A chunked
/// body, or a length that is no number, is left for the worker, which reads or refuses it.
size_t BodyToGather(std::string_view head)
{
    const std::string_view length = HeaderIn(head, "Content-Length");
    size_t bodySize = 0;
    if (!HeaderIn(head, "Transfer-Encoding").empty()
        || std::from_chars(length.data(), length.data() + length.size(), bodySize).ec != std::errc())
        return 0;
    return std::min(bodySize, GATHERED_BODY_BYTES);
}

/// Says why a connection is closed, if it can take that at once, and closes it.
void Refuse(int socket, std::string_view answer)
{
    send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// A connection whose request is still arriving.
struct Waiting {
    enum class Progress { PARTIAL, ENOUGH, HEAD_TOO_LARGE };

    int socket;
    Clock::time_point deadline;
    std::string received;
    /// The size of the request's line and headers, once their end has arrived.
    std::optional<size_t> headSize;

    /// Adds bytes from the client and says whether a worker can take the request now.
    Progress Append(std::string_view bytes)
    {
        // The end of the head may straddle two reads; a trickling client is not searched from the start each time.
        const size_t searchFrom = received.size() - std::min(received.size(), HEAD_END.size() - 1);
        received.append(bytes);
        if (!headSize) {
            const size_t end = received.find(HEAD_END, searchFrom);
            if (end != std::string::npos)
                headSize = end + HEAD_END.size();
        }
        if (headSize.value_or(received.size()) > RequestGatherer::MAX_HEAD_BYTES)
            return Progress::HEAD_TOO_LARGE;
        if (!headSize)
            return Progress::PARTIAL;
        const size_t body = received.size() - *headSize;
        return body >= BodyToGather(std::string_view(received).substr(0, *headSize)) ? Progress::ENOUGH
                                                                                     : Progress::PARTIAL;
    }
};

} // namespace

struct RequestGatherer::State {
    Serve serve;
    std::chrono::milliseconds limit;
    httplib::ThreadPool workers;
    /// Written to wake the gathering thread for a new connection or the stop.
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::mutex mutex;
    std::vector<int> added;
    bool isStopping = false;
    std::vector<Waiting> waiting;
    std::vector<char> block = std::vector<char>(READ_BYTES);
    std::thread thread;

    State(Serve serve, size_t workers, std::chrono::milliseconds limit)
        : serve(std::move(serve)), limit(limit), workers(workers)
    {
    }

    void Wake() const
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t size = write(wake, &one, sizeof one);
    }

    void Run()
    {
        for (;;) {
            std::vector<pollfd> watch = Watched();
            poll(watch.data(), watch.size(), TimeToNextDeadline());
            if (!TakeAdded())
                return;
            // From the last, because a connection that leaves takes the place of the last one.
            for (size_t i = watch.size() - 1; i > 0; --i) {
                if (watch[i].revents != 0)
                    Read(i - 1);
            }
            CloseOverdue();
        }
    }

    /// The wake-up first, then each waiting connection in its place.
    std::vector<pollfd> Watched() const
    {
        std::vector<pollfd> watch{{wake, POLLIN, 0}};
        for (const Waiting& connection : waiting)
            watch.push_back({connection.socket, POLLIN, 0});
        return watch;
    }

    /// In milliseconds, for poll: -1 while nothing waits.
    int TimeToNextDeadline() const
    {
        if (waiting.empty())
            return -1;
        const auto next = std::ranges::min(waiting, {}, &Waiting::deadline).deadline;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        return static_cast<int>(std::clamp<int64_t>(left + 1, 0, limit.count() + 1));
    }

    /// Moves the new connections to the waiting ones; false once the gatherer stops.
    bool TakeAdded()
    {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t size = ::read(wake, &count, sizeof count);
        const std::lock_guard lock(mutex);
        for (const int socket : added) {
            if (waiting.size() < MAX_WAITING)
                waiting.push_back({socket, Clock::now() + limit, {}, {}});
            else
                Refuse(socket, TOO_MANY);
        }
        added.clear();
        return !isStopping;
    }

    /// Takes what the connection at `place` has sent, and hands it on or closes it once that is decided.
    void Read(size_t place)
    {
        const ssize_t count = recv(waiting[place].socket, block.data(), block.size(), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        const auto progress = waiting[place].Append({block.data(), static_cast<size_t>(std::max<ssize_t>(count, 0))});
        if (progress == Waiting::Progress::ENOUGH)
            HandOn(place);
        else if (progress == Waiting::Progress::HEAD_TOO_LARGE)
            Drop(place, HEAD_TOO_LARGE);
        else if (count <= 0)
            Drop(place, {});
    }

    void HandOn(size_t place)
    {
        workers.enqueue(
            [this, socket = waiting[place].socket, received = std::move(waiting[place].received)]() mutable {
                serve(socket, std::move(received));
            });
        Forget(place);
    }

    void Drop(size_t place, std::string_view answer)
    {
        Refuse(waiting[place].socket, answer);
        Forget(place);
    }

    void Forget(size_t place)
    {
        std::swap(waiting[place], waiting.back());
        waiting.pop_back();
    }

    void CloseOverdue()
    {
        const auto now = Clock::now();
        for (size_t place = waiting.size(); place-- > 0;) {
            if (waiting[place].deadline <= now)
                Drop(place, TOO_SLOW);
        }
    }
};

RequestGatherer::RequestGatherer(Serve serve, size_t workers, std::chrono::milliseconds limit)
    : m_state(std::make_unique<State>(std::move(serve), workers, limit))
{
    m_state->thread = std::thread([state = m_state.get()] { state->Run(); });
}

RequestGatherer::~RequestGatherer()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->isStopping = true;
    }
    m_state->Wake();
    m_state->thread.join();
    for (const Waiting& connection : m_state->waiting)
        close(connection.socket);
    for (const int socket : m_state->added)
        close(socket);
    m_state->workers.shutdown();
    close(m_state->wake);
}

void RequestGatherer::Add(int socket)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->added.push_back(socket);
    }
    m_state->Wake();
}

} // namespace rummage::server
