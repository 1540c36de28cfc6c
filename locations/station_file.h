#pragma once
// EME2.DAT, the station database file: whole-file load and save, update of
// one station, deletion of one station, and the error report they share.
// Every write replaces the file atomically, so a failed write leaves the old
// file as it was.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/locations_state.h"

inline constexpr const char* StationFileName = "EME2.DAT";

// Result codes kept in ErrorNum.
enum StationFileResult : int16_t {
  FileOk = 0,
  FileNotFound = 2,      // also any failure to open
  FileFaulty = 100,      // damaged or short file
  FileWriteProtected = 150,
  FileNotReady = 152,
};

using MemberArray = std::array<Member, MaxMembers + 1>;

// Checks and decodes a whole file image. Refuses (FileFaulty) an image
// shorter than one record, a length that is not a whole number of records, a
// header count below 0 or above MaxMembers, and fewer records than the header
// promises; records beyond the promised count are ignored.
StationFileResult ParseStationFile(std::string_view bytes, MemberArray& members, int16_t& membership);

// The file image of members 0 to membership, leaving out station `skip`
// (0: none). The header gets RecKind Sys and the number of stations written.
std::string BuildStationFile(const MemberArray& members, int membership, int skip = 0);

// Loads EME2.DAT into Members and Membership. A missing or faulty file ends
// the program through ErrorReport.
void ReadMembers();

// Writes Members 0 to Membership as the whole file. On a failed write the
// error report lets the user retry or give up; false when given up.
bool WriteMembers();

// Station n (1 to Membership) becomes m in memory and in the file; on a write
// given up, memory keeps the old record and the result is false.
bool UpdateMember(int n, const Member& m);

// Rewrites the file without station n (1 to Membership); the stations after
// it move down one number, in memory too. False when the write was given up
// (file and memory unchanged).
bool DeleteMember(int n);

// Shows the message for ErrorNum. Read failures end the program (exit 0);
// for a write failure it offers a retry: true when the user wants one, false
// after Escape.
bool ErrorReport();
