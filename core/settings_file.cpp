#include "core/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "console/crt.h"
#include "console/screen.h"
#include "core/atomic_file.h"
#include "core/binary_io.h"
#include "core/notice.h"
#include "core/station_setup.h"
#include "shared/real48.h"

namespace {

// One overload pair per field type: reading from a const record into the
// state, writing from the state into the record.
template <size_t N>
void Field(const uint8_t* rec, size_t& at, PString<N>& v) {
  v = PString<N>::Decode(rec + at);
  at += N + 1;
}
template <size_t N>
void Field(uint8_t* rec, size_t& at, const PString<N>& v) {
  const auto bytes = v.Encode();
  std::copy(bytes.begin(), bytes.end(), rec + at);
  at += N + 1;
}
void Field(const uint8_t* rec, size_t& at, char& v) { v = static_cast<char>(rec[at++]); }
void Field(uint8_t* rec, size_t& at, const char& v) { rec[at++] = static_cast<uint8_t>(v); }
void Field(const uint8_t* rec, size_t& at, double& v) {
  v = Real48Decode(rec + at);
  at += 6;
}
void Field(uint8_t* rec, size_t& at, const double& v) {
  const auto bytes = Real48Encode(v);
  std::copy(bytes.begin(), bytes.end(), rec + at);
  at += 6;
}
void Field(const uint8_t* rec, size_t& at, int16_t& v) {
  v = GetInt16(rec + at);
  at += 2;
}
void Field(uint8_t* rec, size_t& at, const int16_t& v) {
  PutInt16(rec + at, v);
  at += 2;
}

// The fields of the record in file order. Rec is const uint8_t* (reading
// into a mutable state) or uint8_t* (writing from a const state).
template <typename Rec, typename S>
size_t Fields(Rec rec, S& s) {
  size_t at = 0;
  Field(rec, at, s.QTH);
  Field(rec, at, s.CALL);
  Field(rec, at, s.LAS);
  Field(rec, at, s.LOS);
  Field(rec, at, s.ColorValue);
  Field(rec, at, s.ComputerTime);
  Field(rec, at, s.GMT);
  Field(rec, at, s.Tx_Feed);
  Field(rec, at, s.Rx_NF);
  Field(rec, at, s.Rx_Feed);
  Field(rec, at, s.Ant_Gain);
  Field(rec, at, s.BTx_Feed);
  Field(rec, at, s.BRx_NF);
  Field(rec, at, s.BRx_Feed);
  Field(rec, at, s.BAnt_Gain);
  Field(rec, at, s.Tx_Output);
  Field(rec, at, s.BTx_Output);
  Field(rec, at, s.Rx_BW);
  Field(rec, at, s.BRx_BW);
  Field(rec, at, s.BW);
  Field(rec, at, s.LAD);
  Field(rec, at, s.LAM);
  Field(rec, at, s.LOD);
  Field(rec, at, s.LOM);
  Field(rec, at, s.Lase);
  Field(rec, at, s.Lose);
  Field(rec, at, s.TopMargin);
  Field(rec, at, s.BottomMargin);
  Field(rec, at, s.PageLength);
  Field(rec, at, s.MaxGHA);
  Field(rec, at, s.MinDec);
  Field(rec, at, s.MaxDec);
  Field(rec, at, s.DT);
  Field(rec, at, s.PP);
  Field(rec, at, s.T);
  Field(rec, at, s.B);
  Field(rec, at, s.AntennaeMount);
  Field(rec, at, s.Period);
  Field(rec, at, s.Tx);
  Field(rec, at, s.Sequence);
  Field(rec, at, s.SoundKey);
  return at;
}

// Reads a file that could be opened. Open failures and read failures are
// told apart: the first means "not there", the second "damaged".
SettingsLoad ReadSettingsBytes(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return SettingsLoad::Missing;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular) return SettingsLoad::Damaged;
  if (!ReadWholeFile(path, bytes)) return SettingsLoad::Damaged;
  if (bytes.size() % SettingsRecordSize != 0) return SettingsLoad::Damaged;
  return SettingsLoad::Loaded;
}

}  // namespace

SettingsRecord EncodeSettings(const CoreState& s) {
  SettingsRecord rec{};
  Fields(rec.data(), s);
  return rec;
}

void DecodeSettings(const uint8_t* record, CoreState& s) { Fields(record, s); }

SettingsLoad LoadSettingsFile(const std::string& path) {
  std::string bytes;
  const SettingsLoad result = ReadSettingsBytes(path, bytes);
  if (result != SettingsLoad::Loaded) return result;

  // An empty file leaves the record all zero: empty texts, zero numbers.
  SettingsRecord datain{};
  for (size_t at = 0; at + SettingsRecordSize <= bytes.size(); at += SettingsRecordSize)
    std::copy_n(reinterpret_cast<const uint8_t*>(bytes.data()) + at, SettingsRecordSize,
                datain.begin());
  DecodeSettings(datain.data(), state);
  HomePositionFromDms();
  Local();
  Freq_Band();
  state.TempGMT = state.GMT;
  return SettingsLoad::Loaded;
}

bool SaveSettingsFile(const std::string& path) {
  const SettingsRecord datain = EncodeSettings(state);
  return WriteFileAtomic(
      path, std::string_view(reinterpret_cast<const char*>(datain.data()), datain.size()));
}

void HOMEDATA() {
  switch (LoadSettingsFile(SettingsFileName)) {
    case SettingsLoad::Loaded:
      return;
    case SettingsLoad::Missing:
      StopWithMessage("File EME0.DAT not found on Disk !!", 3000);
    case SettingsLoad::Damaged:
      StopWithMessage("File EME0.DAT is damaged !!", 3000);
  }
}

bool HomeSave() {
  if (SaveSettingsFile(SettingsFileName)) return true;
  // The old file is still there; tell the operator that nothing was saved.
  const std::string text = " EME0.DAT could not be written - settings NOT saved ";
  DoubleBox(12, 18, 68, 20, Role::ErrorFrame);
  HorStr(13, 19, 55, Role::Error, ' ');
  Center(19, text, Role::Error);
  Beep();
  Delay(3000);
  return false;
}
