#pragma once
// Standard output of the command line: buffered, so that a long table
// streams in large writes, and quiet when the reader goes away (a closed
// pipe, as after `| head`): the output then just stops.
#include <string>
#include <string_view>

class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  ~Output() { Flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Write(std::string_view text);
  void Line(std::string_view text);  // the text and a line end
  // Writes what is buffered; false once writing has stopped.
  bool Flush();
  // The reader went away: nothing more needs computing.
  bool Closed() const { return closed_; }
  // A write failed for another reason (a full disk): the error number.
  int Error() const { return error_; }

 private:
  int fd_;
  std::string buffer_;
  bool closed_ = false;
  int error_ = 0;
};

// The command line's standard output.
Output& StandardOutput();
