#pragma once
// "host:port" of a hamlib network daemon.
#include <optional>
#include <string>

struct Endpoint {
  std::string host;
  int port = 0;
};

// Accepts "host:port" and "[v6-address]:port"; nullopt for anything else.
std::optional<Endpoint> ParseEndpoint(const std::string& text);
