#pragma once
// One line-based conversation with a hamlib network daemon (rotctld or
// rigctld) over TCP: one command at a time, and never blocking the caller,
// so that a slow or dead daemon cannot stall a live screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "station/endpoint.h"

struct LinkTiming {
  int connectTimeoutMs = 300;
  int replyTimeoutMs = 500;
  int backoffFirstMs = 1000;  // wait after a failure, doubled each time
  int backoffMaxMs = 30000;
};

struct LinkReply {
  std::string command;  // empty: the daemon hung up between commands
  std::vector<std::string> lines;  // the answer lines (without "RPRT 0")
  bool ok = false;
  // "no answer", "refused", "closed", "garbage" (no answer to the command),
  // "flood" (more than the answer, or words unasked), "too long" (a line
  // longer than any answer's), "RPRT -n"
  std::string error;
};

class HamlibLink {
 public:
  explicit HamlibLink(Endpoint endpoint, LinkTiming timing = {});
  ~HamlibLink();
  HamlibLink(const HamlibLink&) = delete;
  HamlibLink& operator=(const HamlibLink&) = delete;

  // Starts a command (without its line end) whose answer has `answerLines`
  // lines (0: only "RPRT n"). False while busy or backing off after a failure.
  // A question (answerLines > 0) answered "RPRT -n" is refused, not failed:
  // the link stays up and does not back off.
  bool Send(const std::string& command, int answerLines);
  // Moves the conversation on without waiting; returns the outcome of the
  // command in flight once it is known, or, with no command in flight, the
  // loss of the connection (an empty command, "closed").
  std::optional<LinkReply> Poll();
  bool Ready() const;  // a command can be sent now
  bool InFlight() const { return inFlight_; }  // a command waits for its answer

 private:
  enum class Conn { Closed, Connecting, Open };
  bool StartConnect();
  LinkReply Fail(const std::string& why);
  LinkReply Refused(int code);
  std::optional<LinkReply> ParseAnswer();
  void Close();

  Endpoint endpoint_;
  LinkTiming timing_;
  Conn conn_ = Conn::Closed;
  int fd_ = -1;
  bool inFlight_ = false;
  std::string command_;
  int answerLines_ = 0;
  std::string out_;  // bytes still to send
  std::string in_;   // bytes received, not yet parsed: at most a line
  std::vector<std::string> lines_;  // the answer's lines so far
  int64_t deadline_ = 0;
  int64_t retryAt_ = 0;
  int backoffMs_ = 0;
  bool answered_ = false;  // this connection has answered a command
};

// Milliseconds of a steady clock.
int64_t SteadyMillis();

// Milliseconds of the clock the links time answers and back-offs by: the
// steady clock, unless a test or a dry run faster than real time put a
// clock of its own in its place (nullptr puts the steady clock back).
int64_t LinkMillis();
void UseLinkClock(int64_t (*millis)());
