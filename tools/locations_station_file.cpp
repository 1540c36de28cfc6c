// Makes the shipped station database EME2.DAT from its text source:
//   locations_station_file data/src/stations.txt data/EME2.DAT
#include <iostream>
#include <memory>
#include <string>

#include "core/atomic_file.h"
#include "locations/station_source.h"

// Parses the station text into a member array and a count, then builds the file image from both
// and writes it; a parse error exits with 1 before the output is touched.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: locations_station_file <stations.txt> <EME2.DAT>\n";
    return 2;
  }
  std::string text;
  if (!ReadWholeFile(argv[1], text)) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  // The unique_ptr keeps the array off the stack and frees it on each return.
  auto members = std::make_unique<MemberArray>();
  int16_t count = 0;
  std::string error;
  if (!ParseStationSource(text, *members, count, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (!WriteFileAtomic(argv[2], BuildStationFile(*members, count))) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << count << " stations written to " << argv[2] << "\n";
  return 0;
}
