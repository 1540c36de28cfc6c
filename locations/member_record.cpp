#include "locations/member_record.h"

#include <algorithm>

#include "core/binary_io.h"
#include "shared/real48.h"

namespace {

// Offsets of the station fields.
constexpr int kQth = 1, kCall = 17, kGmt = 26, kLad = 32, kLam = 34, kLod = 36, kLom = 38;
constexpr int kLase = 40, kLose = 42, kLas = 44, kLos = 45;

template <size_t N>
void PutString(uint8_t* at, const PString<N>& s) {
  const auto enc = s.Encode();
  std::copy(enc.begin(), enc.end(), at);
}

}  // namespace

Member DecodeStation(const uint8_t* b) {
  Member m;
  m.RecKind = b[0];
  m.NumMembers = GetInt16(b + 1);
  m.DXQTH = PString<15>::Decode(b + kQth);
  m.DXCALL = PString<8>::Decode(b + kCall);
  m.DXGMT = Real48Decode(b + kGmt);
  m.DXLAD = GetInt16(b + kLad);
  m.DXLAM = GetInt16(b + kLam);
  m.DXLOD = GetInt16(b + kLod);
  m.DXLOM = GetInt16(b + kLom);
  m.DXLase = GetInt16(b + kLase);
  m.DXLose = GetInt16(b + kLose);
  m.DXLAS = static_cast<char>(b[kLas]);
  m.DXLOS = static_cast<char>(b[kLos]);
  std::copy_n(b, MemberSize, m.Raw.begin());
  m.HasRaw = true;
  return m;
}

Member DecodeHeader(const uint8_t* b) { return DecodeStation(b); }

MemberBytes EncodeStation(const Member& m) {
  MemberBytes out{};
  Member was;  // the record as read, to tell changed fields from unchanged
  if (m.HasRaw) {
    out = m.Raw;
    was = DecodeStation(m.Raw.data());
  }
  const bool all = !m.HasRaw;
  uint8_t* b = out.data();
  b[0] = m.RecKind;
  if (all || !(was.DXQTH == m.DXQTH)) PutString(b + kQth, m.DXQTH);
  if (all || !(was.DXCALL == m.DXCALL)) PutString(b + kCall, m.DXCALL);
  if (all || was.DXGMT != m.DXGMT) {
    const auto r = Real48Encode(m.DXGMT);
    std::copy(r.begin(), r.end(), b + kGmt);
  }
  const struct {
    int at;
    int16_t now, before;
  } ints[] = {{kLad, m.DXLAD, was.DXLAD},   {kLam, m.DXLAM, was.DXLAM},
              {kLod, m.DXLOD, was.DXLOD},   {kLom, m.DXLOM, was.DXLOM},
              {kLase, m.DXLase, was.DXLase}, {kLose, m.DXLose, was.DXLose}};
  for (const auto& f : ints)
    if (all || f.now != f.before) PutInt16(b + f.at, f.now);
  b[kLas] = static_cast<uint8_t>(m.DXLAS);
  b[kLos] = static_cast<uint8_t>(m.DXLOS);
  return out;
}

MemberBytes EncodeHeader(const Member& m) {
  MemberBytes out{};
  if (m.HasRaw) out = m.Raw;
  out[0] = m.RecKind;
  PutInt16(out.data() + 1, m.NumMembers);
  return out;
}
