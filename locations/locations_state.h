#pragma once
// In-memory copy of the station database and its editing buffer.
#include <array>
#include <cstdint>

#include "core/pstring.h"

constexpr int MaxMembers = 500;

// One 46-byte record of EME2.DAT: the header (record 0) or a station.
struct Member {
  uint8_t RecKind = 0;  // 0 Sys, 1 Active
  // Header record: number of stations; the other 43 bytes as read.
  int16_t NumMembers = 0;
  std::array<uint8_t, 43> HeaderRest{};
  // Station record.
  PString<15> DXQTH;
  PString<8> DXCALL;  // "**" marks a heading entry
  double DXGMT = 0;
  int16_t DXLAD = 0, DXLAM = 0, DXLOD = 0, DXLOM = 0, DXLase = 0, DXLose = 0;
  char DXLAS = 0, DXLOS = 0;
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
};
