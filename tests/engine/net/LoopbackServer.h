#pragma once
// A tiny HTTP server on 127.0.0.1 with a port of the system's choosing, one request at a time,
// for the tests. Paths: "/hello" → 200 "hello", "/redirect-to-file" → 302 to a file:// address,
// "/big" → 200 with a body just over 1 MiB, "/empty-table" → 200 "{}",
// "/slow" → never answers (until the server stops), anything else → 404 "not here".
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace Engine::Testing {

class LoopbackServer {
public:
    LoopbackServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_listener, 8) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "could not start the loopback server";
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stop = true;
        _thread.join();
        ::close(_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The size of the answer to "/big": over the default cap of an HTTP answer.
    static constexpr size_t BIG_BODY_BYTES = (1u << 20) + 1;

    std::string Url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(_port) + std::string(path); }

    // A port nothing listens on (bound once, then closed).
    static int UnusedPort() {
        int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    bool WaitReadable(int socket) {
        pollfd watch{socket, POLLIN, 0};
        while (!_stop)
            if (::poll(&watch, 1, 20) > 0) return true;
        return false;
    }

    void Serve() {
        while (WaitReadable(_listener)) {
            int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
                ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
                if (count <= 0) break;
                request.append(buffer, static_cast<size_t>(count));
            }
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string answer;
            if (path == "/hello")
                answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
            else if (path == "/redirect-to-file")
                answer = "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            else if (path == "/big")
                answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(BIG_BODY_BYTES) +
                         "\r\nConnection: close\r\n\r\n" + std::string(BIG_BODY_BYTES, 'x');
            else if (path == "/empty-table")
                answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            else if (path == "/slow")
                WaitReadable(-1);  // until the server stops
            else
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\nConnection: close\r\n\r\nnot here";
            if (!answer.empty()) ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

}  // namespace Engine::Testing
