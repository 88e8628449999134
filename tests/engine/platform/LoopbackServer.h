/*
 * Answers HTTP requests on the loopback address from a thread of its own, one connection at a
 * time, for as long as the object lives. The constructor has the socket listening before it starts
 * the thread, so a test can connect at once. The thread waits in short polls, reads one request,
 * and replies and closes or, for the silent path, keeps the connection open. The destructor stops
 * and joins the thread before it closes any socket the thread may use.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for the client's tests. "/ok" answers 200 with a body,
// "/missing" 404, and "/silent" takes the connection and never answers.
class LoopbackServer {
public:
    // Holds characters of several bytes, so a length counted in characters would not match.
    static constexpr const char* kBody = "NAA_3_新しいアプリ_今すぐ_1行目+2行目";

    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free one, so test runs side by side do not collide;
        // boundPort then reads which it was.
        sockaddr_in address = loopback(0);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        port_ = boundPort(listener_);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // An idle thread sees the flag after one poll at the latest, within about 50 ms. After the
        // join, the list of silent connections can be read without a lock.
        thread_.join();
        close(listener_);
        for (int fd : silent_)
            close(fd);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // An address where nothing listens: the port was free a moment ago.
    static std::string refusedUrl() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int port = boundPort(fd);
        close(fd);
        return "http://127.0.0.1:" + std::to_string(port) + "/ok";
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static int boundPort(int fd) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The time limit brings the loop back to the stop flag even when no client connects.
            if (poll(&waiting, 1, 50) <= 0)
                continue;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd >= 0)
                answer(fd);
        }
    }

    void answer(int fd) {
        std::string request;
        char chunk[1024];
        // A request can arrive in several pieces, so they are collected until the blank line that
        // ends the header. A GET has no body to wait for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            // Zero means the client closed and a negative value an error; what came so far is then
            // judged as it is.
            ssize_t got = read(fd, chunk, sizeof chunk);
            if (got <= 0)
                break;
            request.append(chunk, static_cast<size_t>(got));
        }
        // The space after the path ends it, so a longer path with the same beginning does not
        // match.
        if (request.starts_with("GET /silent ")) {
            // Kept open on purpose: closing would tell the client that no answer is coming.
            silent_.push_back(fd);
            return;
        }
        bool ok = request.starts_with("GET /ok ");
        std::string body = ok ? kBody : "not here";
        // The length counts bytes, and "Connection: close" announces that this connection is not
        // used again.
        std::string reply = std::string(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                            "\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
        if (write(fd, reply.data(), reply.size()) < 0)
            reply.clear();
        close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> silent_;
    std::thread thread_;
};
