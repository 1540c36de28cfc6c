#pragma once
// The feed's datagrams: one JSON object each, to one listener. Sending never
// waits: a listener that is not there, or a full buffer, costs that second's
// datagram and nothing else.
#include <sys/socket.h>

#include <string>
#include <string_view>

#include "station/endpoint.h"

class UdpSender {
 public:
  // Looks the address up once (a name through the resolver, so the first
  // second may take its time) and opens the socket.
  explicit UdpSender(const Endpoint& to);
  ~UdpSender();
  UdpSender(const UdpSender&) = delete;
  UdpSender& operator=(const UdpSender&) = delete;

  // The address was found and a socket is open.
  bool Ready() const { return fd_ >= 0; }
  // Why it is not ready, or why the last send failed.
  const std::string& Why() const { return why_; }
  // False when the datagram could not be handed to the system.
  bool Send(std::string_view datagram);

 private:
  int fd_ = -1;
  std::string why_;
  sockaddr_storage address_{};
  socklen_t addressLength_ = 0;
};
