// A client's end of a connection to a server on the loopback interface, made by hand so that it can misbehave.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace rummage::server {

class Connection {
public:
    explicit Connection(int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        // No wait below can outlast the test.
        const timeval patience{.tv_sec = 30};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(m_socket); }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) { return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// All that the server sends until it closes the connection.
    std::string Receive()
    {
        std::string bytes;
        char block[4096];
        for (ssize_t count; (count = recv(m_socket, block, sizeof block, 0)) > 0;)
            bytes.append(block, static_cast<size_t>(count));
        return bytes;
    }

private:
    int m_socket;
};

} // namespace rummage::server
