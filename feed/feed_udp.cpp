#include "feed/feed_udp.h"

#include <netdb.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

UdpSender::UdpSender(const Endpoint& to) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(to.port);
  const int rc = ::getaddrinfo(to.host.c_str(), port.c_str(), &hints, &found);
  if (rc != 0 || !found) {
    why_ = "no such address " + to.host + " (" + ::gai_strerror(rc) + ")";
    if (found) ::freeaddrinfo(found);
    return;
  }
  fd_ = ::socket(found->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    why_ = std::strerror(errno);
  } else {
    std::memcpy(&address_, found->ai_addr, found->ai_addrlen);
    addressLength_ = found->ai_addrlen;
  }
  ::freeaddrinfo(found);
}

UdpSender::~UdpSender() {
  if (fd_ >= 0) ::close(fd_);
}

bool UdpSender::Send(std::string_view datagram) {
  if (fd_ < 0) return false;
  const ssize_t n = ::sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&address_), addressLength_);
  if (n == static_cast<ssize_t>(datagram.size())) return true;
  why_ = n < 0 ? std::strerror(errno) : "datagram cut short";
  return false;
}
