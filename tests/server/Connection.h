// A client's end of a connection to a server on the loopback interface, made by hand so that it can misbehave.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rummage::server {

class Connection {
public:
    /// No wait for the server outlasts `patience`.
    explicit Connection(int port, std::chrono::seconds patience = std::chrono::seconds(30))
        : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        const timeval wait{.tv_sec = patience.count()};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(m_socket); }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) { return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// Tells the server that nothing more will come.
    void CloseSending() { shutdown(m_socket, SHUT_WR); }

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
