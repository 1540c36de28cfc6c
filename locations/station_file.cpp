#include "locations/station_file.h"

#include <unistd.h>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "core/atomic_file.h"
#include "core/binary_io.h"
#include "core/notice.h"
#include "locations/member_record.h"
#include "shared/state.h"

StationFileResult ParseStationFile(std::string_view bytes, MemberArray& members, int16_t& membership) {
  if (bytes.size() < MemberSize || bytes.size() % MemberSize != 0) return FileFaulty;
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
  const int16_t count = GetInt16(b + 1);
  if (count < 0 || count > MaxMembers) return FileFaulty;
  if (bytes.size() / MemberSize < static_cast<size_t>(count) + 1) return FileFaulty;
  members[0] = DecodeHeader(b);
  for (int i = 1; i <= count; ++i) members[i] = DecodeStation(b + i * MemberSize);
  membership = count;
  return FileOk;
}

std::string BuildStationFile(const MemberArray& members, int membership, int skip) {
  const bool skipping = skip >= 1 && skip <= membership;
  Member header = members[0];
  header.RecKind = Sys;
  header.NumMembers = static_cast<int16_t>(membership - (skipping ? 1 : 0));
  std::string out;
  out.reserve(static_cast<size_t>(membership + 1) * MemberSize);
  const auto put = [&out](const MemberBytes& r) { out.append(reinterpret_cast<const char*>(r.data()), r.size()); };
  put(EncodeHeader(header));
  for (int i = 1; i <= membership; ++i)
    if (i != skip) put(EncodeStation(members[i]));
  return out;
}

namespace {

// A whole-file write; on failure the error report decides between retry and
// giving up.
bool WriteImage(const std::string& image) {
  for (;;) {
    if (WriteFileAtomic(StationFileName, image)) {
      state.ErrorNum = FileOk;
      return true;
    }
    const bool locked = access(".", W_OK) != 0 || access(StationFileName, W_OK) != 0;
    state.ErrorNum = locked ? FileWriteProtected : FileNotReady;
    if (!ErrorReport()) return false;
  }
}

}  // namespace

void ReadMembers() {
  std::string bytes;
  if (!ReadWholeFile(StationFileName, bytes)) {
    state.ErrorNum = FileNotFound;
    ErrorReport();
    return;
  }
  state.ErrorNum = ParseStationFile(bytes, state.Members, state.Membership);
  if (state.ErrorNum != FileOk) {
    ErrorReport();
    return;
  }
  if (state.DXSelected == 0) state.DXCALL = "..Nil";
}

bool WriteMembers() {
  state.Members[0].RecKind = Sys;
  state.Members[0].NumMembers = state.Membership;
  return WriteImage(BuildStationFile(state.Members, state.Membership));
}

bool UpdateMember(int n, const Member& m) {
  if (n < 1 || n > state.Membership) return false;
  const Member before = state.Members[n];
  state.Members[n] = m;
  if (WriteMembers()) return true;
  state.Members[n] = before;
  return false;
}

bool DeleteMember(int n) {
  if (n < 1 || n > state.Membership) return false;
  if (!WriteImage(BuildStationFile(state.Members, state.Membership, n))) return false;
  for (int i = n; i < state.Membership; ++i) state.Members[i] = state.Members[i + 1];
  state.Members[state.Membership] = Member{};
  --state.Membership;
  state.Members[0].NumMembers = state.Membership;
  return true;
}

bool ErrorReport() {
  TextRole(Role::Text);
  const auto fatal = [](const char* text) { StopWithMessage(text, 2000); };
  switch (state.ErrorNum) {
    case FileWriteProtected:
    case FileNotReady: {
      DoubleBox(25, 18, 54, 20, Role::Box);
      XYstring(27, 19, state.ErrorNum == FileWriteProtected ? " Disk is Write Protected !" : "  Drive is Not Ready !    ",
               Role::Error);
      Delay(2000);
      // The old file is still intact: offer another try or giving up.
      XYstring(25, 21, "[Esc]", Role::Key);
      XYstring(30, 21, " Give up  ", Role::KeyAction);
      XYstring(40, 21, "[CR]", Role::Key);
      XYstring(44, 21, " Retry    ", Role::KeyAction);
      char ch;
      bool fk;
      KeyType k = NullKey;  // a key the decoder does not know reads as no key
      InKey(ch, fk, k);
      HorStr(25, 18, 30, Role::Text, ' ');
      HorStr(25, 19, 30, Role::Text, ' ');
      HorStr(25, 20, 30, Role::Text, ' ');
      HorStr(25, 21, 30, Role::Text, ' ');
      return k != EscapeKey;
    }
    case FileFaulty:
      fatal("  Data File is Faulty !   ");
      break;
    default:
      fatal("Data File was Not Found !!");
      break;
  }
  return false;
}
