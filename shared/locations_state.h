#pragma once
// In-memory copy of the station database, its editing buffer, and the
// working values of the grid-square and call-sign entries.
#include <array>
#include <cstdint>

#include "shared/pstring.h"

constexpr int MaxMembers = 500;
constexpr int MemberSize = 46;  // bytes of one record of EME2.DAT

enum FileType : uint8_t { Sys = 0, Active = 1 };

// One 46-byte record of EME2.DAT: the header (record 0) or a station.
struct Member {
  uint8_t RecKind = Sys;
  // Header record: number of stations that follow.
  int16_t NumMembers = 0;
  // Station record.
  PString<15> DXQTH;  // for a heading entry, its heading text
  PString<8> DXCALL;  // exactly "**" marks a heading entry
  double DXGMT = 0;
  int16_t DXLAD = 0, DXLAM = 0, DXLOD = 0, DXLOM = 0, DXLase = 0, DXLose = 0;
  char DXLAS = 0, DXLOS = 0;
  // The record as read from the file, so that fields nobody changed (unused
  // string positions, the header's spare bytes, the exact real bytes) are
  // written back byte for byte. Empty for a record made in memory.
  std::array<uint8_t, MemberSize> Raw{};
  bool HasRaw = false;
};

struct LocationsState {
  std::array<Member, MaxMembers + 1> Members{};
  int16_t Membership = 0;
  int16_t RecordNumber = 0, Number = 0, ErrorNum = 0, TrapNumber = 0;
  PString<15> TempDXQTH;
  PString<8> TempDXCALL;
  double TempDXGMT = 0;
  int16_t TempDXLAD = 0, TempDXLAM = 0, TempDXLase = 0;
  char TempDXLAS = 0;
  int16_t TempDXLOD = 0, TempDXLOM = 0, TempDXLose = 0;
  char TempDXLOS = 0;

  PString<8> EntryText;     // upper-cased text last entered at the list prompt
  PString<6> Grid;          // grid square being worked on, capitals
  PString<255> DataCallSign;  // call sign the live track shows
  bool CallDetails = false;   // the call-sign lookup lists everything it finds
};
