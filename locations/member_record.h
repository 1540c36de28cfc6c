#pragma once
// The 46-byte record form of EME2.DAT: header and station variants.
#include <array>
#include <cstdint>

#include "shared/locations_state.h"

using MemberBytes = std::array<uint8_t, MemberSize>;

// Reads a station record; keeps the bytes for a faithful write-back.
Member DecodeStation(const uint8_t* bytes);
// Reads a header record (RecKind, NumMembers; the spare bytes are kept).
Member DecodeHeader(const uint8_t* bytes);

// Writes a record. Fields equal to what was read are left as their original
// bytes; changed fields, and every field of a record made in memory, are
// written in the file encodings (unused string positions zero).
MemberBytes EncodeStation(const Member& m);
MemberBytes EncodeHeader(const Member& m);

// True for a continent heading entry.
inline bool IsHeading(const Member& m) { return m.DXCALL == "**"; }
