#pragma once
// The screens name what a cell shows (its role); this table gives each role
// its attribute in two sets. The colour set is the screens' own palette; the
// monochrome set keeps to what a display without colours shows: normal,
// bright and reverse text, blinking where the colour set blinks. One flag
// picks the set for every screen at once.
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/colors.h"

enum class Role : uint8_t {
  // Running text, prompts and blanks; the current colours of most screens.
  Text,
  // A screen's or a box's title.
  Title,
  // A section heading in the light green of the labels.
  Heading,
  // The name beside a figure or a field; a column heading.
  Label,
  // A figure or a stored value shown on its own.
  Value,
  // Text while it is typed.
  Entry,
  // The key of a key hint ("[Esc]").
  Key,
  // What the key does (" to Exit").
  KeyAction,
  // The choices of a closing question: the key and what it does.
  ChoiceKey,
  ChoiceAction,
  // A note addressed to the operator.
  Note,
  // A hint to the operator on the main screen.
  Hint,
  // An example given in a notice.
  Example,
  // A line picked out from the text around it.
  Highlight,
  // The author's lines under a welcome.
  Signature,
  // The version line under a title.
  Version,
  // A hint set aside in grey.
  Aside,
  // A warning or a refusal.
  Warning,
  // A notice that something was done.
  Done,
  // The text of a failure notice.
  Error,
  // A question to the operator.
  Question,
  // A warning that blinks.
  Alarm,
  // Frames, rules and bars of the forms and tables.
  Frame,
  // A label inside a green frame.
  FormLabel,
  // A form's own heading inside its green frame.
  FormHeading,
  // The title of a form of the station database.
  FormTitle,
  // The title of a small box ("DX STATION").
  BoxTitle,
  // A yellow box drawn round a group of fields or a message.
  Box,
  // The grey double frame of a set-up box.
  SetupFrame,
  // A light green frame round a panel of figures.
  PanelFrame,
  // The frame round a question to the operator.
  QuestionFrame,
  // The frame round a failure notice.
  ErrorFrame,
  // The frame round a notice that something was done.
  NoticeFrame,
  // The field the cursor is on.
  Selection,
  // The part of the date or time being adjusted.
  ClockSelection,
  // The home station's call, position and name.
  HomeStation,
  // The DX station's call, position and name.
  DxStation,
  // The DX station's position beside the home station's.
  DxPosition,
  // An arrow from one station's panel to the other's.
  Pointer,
  // The distance and the bearing between the stations.
  Distance,
  // The state of a setting (the printer's "On", "Off").
  Setting,
  // A result worked out from the entries.
  Result,
  // A figure the program supplies (the band's path loss).
  Supplied,
  // A column heading in the text's yellow.
  ColumnHeading,
  // A grey frame, and a label or key set into it.
  DimFrame,
  FrameLabel,
  // The clock of a live screen, and the clock moved away from the present
  // moment.
  Clock,
  ShiftedClock,
  // A live figure written on a frame (the home station's Moon position).
  LiveFigure,
  // The planning tables: a figure of a row, the letter of a local time's
  // zone, a local time, the Sun's columns, the sky temperature and its
  // eclipse mark, the progress note of a running table.
  Figure,
  ZoneMark,
  LocalTime,
  Sun,
  Sky,
  Eclipse,
  Progress,
  // The window planner: a column's shade by the lowest common elevation,
  // the mark of a column with few common minutes, the Sun mark of the
  // legend, the columns where only one station sees the Moon, the scale's
  // tick, the present moment, today, the cursor, a day's name, the legend's
  // notes, and cells left empty.
  WindowLow,
  WindowMid,
  WindowHigh,
  WindowPartial,
  SunMark,
  HomeOnly,
  DxOnly,
  ScaleTick,
  NowMark,
  TodayMark,
  PlannerCursor,
  DayLabel,
  Legend,
  Blank,
  // The sked lists: a line, a line of a station that cannot be planned,
  // the chosen line, and the status line telling where the list stands.
  ListLine,
  UnusableLine,
  ChosenLine,
  Status,
  // The track screen: its fixed texts, the large digits of the target's
  // position, the transmit and the receive period (the announcement and the
  // large clock), the DX station's call in its box, a notice about the
  // figures shown, and the station control's status line.
  TrackText,
  LargeDigits,
  Transmit,
  Receive,
  DxCall,
  Notice,
  LinkStatus,
  // A small calculator opened inside a screen: its heading and its labels.
  ToolHeading,
  ToolLabel,
  // Station A and station B of the budget, and the entry of its figures.
  StationA,
  StationB,
  BudgetEntry,
  // The station database's list: a group heading, a call sign or prefix,
  // a place, what is typed at its prompt, and the page it is on.
  ListHeading,
  CallSign,
  Place,
  ListEntry,
  PageMark,
  // A station's details from the call sign list: the name of a detail, the
  // detail, and the band that heads a block of them.
  DetailLabel,
  Detail,
  DetailBand,
  // The sources of sky noise: a noise source, a quiet source, a pulsar;
  // the Moon among them.
  NoiseSource,
  QuietSource,
  Pulsar,
  MoonSource,
  // The regions of the world offset table. Neighbours in a column differ
  // in the monochrome set too.
  NorthAmerica,
  LatinAmerica,
  Pacific,
  Europe,
  Australia,
  Asia,
  Africa,
  // A marker the cursor stands on.
  CursorMarker,
  // The antenna pictures: the shaded and the lit rows.
  PictureShade,
  PictureLight,
  // The large title letters: their body and their lit edge.
  LetterShade,
  LetterLight,
  // The mark of the ephemeris model in use.
  ModelMark,
  // The menus: text, the first letter of a label, the selected line, the frame.
  MenuText,
  MenuInitial,
  MenuSelection,
  MenuFrame,
  Count
};

inline constexpr size_t RoleCount = static_cast<size_t>(Role::Count);

namespace role_table {
// The attributes of the monochrome set.
inline constexpr uint8_t kNormal = Attr(LightGray, Black);
inline constexpr uint8_t kBright = Attr(White, Black);
inline constexpr uint8_t kReverse = Attr(Black, LightGray);

struct Entry {
  Role role;
  uint8_t colour;
  uint8_t mono;
};

inline constexpr Entry kEntries[] = {
    {Role::Text, Attr(Yellow, Black), kNormal},
    {Role::Title, Attr(Yellow, Black), kBright},
    {Role::Heading, Attr(LightGreen, Black), kBright},
    {Role::Label, Attr(LightGreen, Black), kNormal},
    {Role::Value, Attr(Yellow, Black), kBright},
    {Role::Entry, Attr(Yellow, Black), kBright},
    {Role::Key, Attr(White, Black), kBright},
    {Role::KeyAction, Attr(Yellow, Black), kNormal},
    {Role::ChoiceKey, Attr(Yellow, Black), kBright},
    {Role::ChoiceAction, Attr(White, Black), kNormal},
    {Role::Note, Attr(White, Black), kBright},
    {Role::Hint, Attr(LightCyan, Black), kBright},
    {Role::Example, Attr(LightCyan, Black), kNormal},
    {Role::Highlight, Attr(LightRed, Black), kBright},
    {Role::Signature, Attr(LightCyan, Black), kNormal},
    {Role::Version, Attr(DarkGray, Black), kNormal},
    {Role::Aside, Attr(DarkGray, Black), kNormal},
    {Role::Warning, Attr(LightRed, Black), kBright},
    {Role::Done, Attr(LightGreen, Black), kBright},
    {Role::Error, Attr(Yellow, Black), kBright},
    {Role::Question, Attr(Yellow, Black), kBright},
    {Role::Alarm, Attr(LightRed + Blink, Black), kBright + Blink},
    {Role::Frame, Attr(Green, Black), kNormal},
    {Role::FormLabel, Attr(Green, Black), kNormal},
    {Role::FormHeading, Attr(Green, Black), kBright},
    {Role::FormTitle, Attr(LightRed, Black), kBright},
    {Role::BoxTitle, Attr(White, Black), kBright},
    {Role::Box, Attr(Yellow, Black), kNormal},
    {Role::SetupFrame, Attr(LightGray, Black), kNormal},
    {Role::PanelFrame, Attr(LightGreen, Black), kNormal},
    {Role::QuestionFrame, Attr(LightCyan, Black), kBright},
    {Role::ErrorFrame, Attr(LightRed, Black), kBright},
    {Role::NoticeFrame, Attr(LightCyan, Black), kBright},
    {Role::Selection, Attr(Yellow, Cyan), kReverse},
    {Role::ClockSelection, Attr(White, Red), kReverse},
    {Role::HomeStation, Attr(LightRed, Black), kBright},
    {Role::DxStation, Attr(LightCyan, Black), kBright},
    {Role::DxPosition, Attr(LightRed, Black), kBright},
    {Role::Pointer, Attr(LightCyan, Black), kBright},
    {Role::Distance, Attr(LightCyan, Black), kBright},
    {Role::Setting, Attr(LightRed, Black), kBright},
    {Role::Result, Attr(LightRed, Black), kBright},
    {Role::Supplied, Attr(LightCyan, Black), kNormal},
    {Role::ColumnHeading, Attr(Yellow, Black), kBright},
    {Role::DimFrame, Attr(DarkGray, Black), kNormal},
    {Role::FrameLabel, Attr(LightGray, Black), kNormal},
    {Role::Clock, Attr(White, Black), kBright},
    {Role::ShiftedClock, Attr(LightRed, Black), kReverse},
    {Role::LiveFigure, Attr(White, Black), kBright},
    {Role::Figure, Attr(LightGreen, Black), kNormal},
    {Role::ZoneMark, Attr(White, Black), kBright},
    {Role::LocalTime, Attr(Yellow, Black), kBright},
    {Role::Sun, Attr(LightRed, Black), kNormal},
    {Role::Sky, Attr(LightRed, Black), kNormal},
    {Role::Eclipse, Attr(LightMagenta, Black), kBright},
    {Role::Progress, Attr(LightGray, Black), kNormal},
    {Role::WindowLow, Attr(Green, Black), kNormal},
    {Role::WindowMid, Attr(LightGreen, Black), kNormal},
    {Role::WindowHigh, Attr(LightGreen, Black), kBright},
    {Role::WindowPartial, Attr(LightGreen, Black), kNormal},
    {Role::SunMark, Attr(LightGreen, Black), kBright},
    {Role::HomeOnly, Attr(Red, Black), kNormal},
    {Role::DxOnly, Attr(Cyan, Black), kNormal},
    {Role::ScaleTick, Attr(DarkGray, Black), kNormal},
    {Role::NowMark, Attr(White, Black), kBright},
    {Role::TodayMark, Attr(White, Black), kBright},
    {Role::PlannerCursor, Attr(Black, LightGray), kReverse},
    {Role::DayLabel, Attr(Yellow, Black), kNormal},
    {Role::Legend, Attr(LightGreen, Black), kNormal},
    {Role::Blank, Attr(LightGray, Black), kNormal},
    {Role::ListLine, Attr(White, Black), kBright},
    {Role::UnusableLine, Attr(LightRed, Black), kNormal},
    {Role::ChosenLine, Attr(Black, LightGray), kReverse},
    {Role::Status, Attr(LightGreen, Black), kNormal},
    {Role::TrackText, Attr(Green, Black), kNormal},
    {Role::LargeDigits, Attr(Yellow, Black), kBright},
    {Role::Transmit, Attr(LightRed, Black), kReverse},
    {Role::Receive, Attr(LightCyan, Black), kNormal},
    {Role::DxCall, Attr(LightRed, Black), kBright},
    {Role::Notice, Attr(Yellow, Black), kBright},
    {Role::LinkStatus, Attr(LightCyan, Black), kNormal},
    {Role::ToolHeading, Attr(LightCyan, Black), kBright},
    {Role::ToolLabel, Attr(LightCyan, Black), kNormal},
    {Role::StationA, Attr(LightRed, Black), kBright},
    {Role::StationB, Attr(LightCyan, Black), kBright},
    {Role::BudgetEntry, Attr(LightRed, Black), kBright},
    {Role::ListHeading, Attr(LightRed, Black), kBright},
    {Role::CallSign, Attr(LightGreen, Black), kBright},
    {Role::Place, Attr(LightCyan, Black), kNormal},
    {Role::ListEntry, Attr(LightCyan, Black), kBright},
    {Role::PageMark, Attr(White, Black), kBright},
    {Role::DetailLabel, Attr(Yellow, Black), kNormal},
    {Role::Detail, Attr(LightGreen, Black), kBright},
    {Role::DetailBand, Attr(LightRed, Black), kBright},
    {Role::NoiseSource, Attr(LightRed, Black), kNormal},
    {Role::QuietSource, Attr(LightCyan, Black), kNormal},
    {Role::Pulsar, Attr(LightMagenta, Black), kNormal},
    {Role::MoonSource, Attr(LightGray, Black), kBright},
    {Role::NorthAmerica, Attr(LightRed, Black), kNormal},
    {Role::LatinAmerica, Attr(LightGreen, Black), kBright},
    {Role::Pacific, Attr(LightBlue, Black), kNormal},
    {Role::Europe, Attr(Yellow, Black), kBright},
    {Role::Australia, Attr(LightCyan, Black), kBright},
    {Role::Asia, Attr(LightMagenta, Black), kNormal},
    {Role::Africa, Attr(Cyan, Black), kBright},
    {Role::CursorMarker, Attr(Yellow, Black), kBright},
    {Role::PictureShade, Attr(LightGray, Black), kNormal},
    {Role::PictureLight, Attr(White, Black), kBright},
    {Role::LetterShade, Attr(Green, Black), kNormal},
    {Role::LetterLight, Attr(LightGreen, Black), kBright},
    {Role::ModelMark, Attr(LightCyan, Black), kNormal},
    {Role::MenuText, Attr(Yellow, Blue), kBright},
    {Role::MenuInitial, Attr(LightCyan, Blue), kBright},
    {Role::MenuSelection, Attr(Yellow, Magenta), kReverse},
    {Role::MenuFrame, Attr(LightGray, Black), kNormal},
};

// Every role has its entry, in the order of the roles.
constexpr bool InRoleOrder() {
  if (std::size(kEntries) != RoleCount) return false;
  for (size_t i = 0; i < RoleCount; ++i)
    if (static_cast<size_t>(kEntries[i].role) != i) return false;
  return true;
}
static_assert(InRoleOrder(), "the role table lists every role once, in order");

// Both sets indexed by role: [0] colour, [1] monochrome.
inline constexpr auto kSets = [] {
  std::array<std::array<uint8_t, RoleCount>, 2> sets{};
  for (size_t i = 0; i < RoleCount; ++i) {
    sets[0][i] = kEntries[i].colour;
    sets[1][i] = kEntries[i].mono;
  }
  return sets;
}();

inline bool monochrome = false;
}  // namespace role_table

// Chooses the set for every screen: the monochrome set when on.
inline void UseMonochrome(bool on) { role_table::monochrome = on; }
inline bool Monochrome() { return role_table::monochrome; }

// The attribute byte of a role in the set in use.
inline uint8_t RoleAttr(Role r) { return role_table::kSets[role_table::monochrome][static_cast<size_t>(r)]; }
// The foreground a role has in the colour set, for what tells a colour by its
// PC name.
inline Color ColourSetForeground(Role r) {
  return static_cast<Color>(role_table::kSets[0][static_cast<size_t>(r)] & 0x0F);
}
// Its foreground (with the blink bit) and its background.
inline int RoleFg(Role r) { return RoleAttr(r) & 0x8F; }
inline int RoleBg(Role r) { return (RoleAttr(r) >> 4) & 7; }
