#include "intro/welcome_screen.h"

#include <string>

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "intro/yagi.h"

namespace {
struct Line {
  int row;
  const char* text;
};

constexpr Line kWelcome[] = {
    {3, "           Welcome to the ORVEK SELVORANTIS"},
    {5, "This Software  was developed primarily as an aid for Amateur"},
    {6, "Radio Operators wishing to communicate by reflecting signals"},
    {7, "off the Moon. This communication mode is commonly refered to"},
    {8, "as EME. (Earth - Moon - Earth)."},
    {10, "The routines built into this software provide the necessary"},
    {11, "information  to  track  the  Moon and to measure a stations"},
    {12, "performance  and  thus  their  capability  of  establishing"},
    {13, "communications. In addition, common window calculations are"},
    {14, "provided to ensure both  Stations can visually see the Moon"},
    {15, "at the same time."},
};
constexpr int kTextColumn = 10;
constexpr Line kHelp{17, "Help instructions are available from EME.DOC -- (MS Word 6)"};

constexpr Line kContact[] = {
    {19, "ORVEK SELVORANTIS"},
    {20, "EME planning and tracking"},
    {21, "for Radio Amateurs"},
    {22, "Main program: selvcore"},
    {23, "Good luck off the Moon!"},
};
constexpr int kContactColumn = 49;

constexpr int kFrameRight = 79;  // column 80 stays blank

void DrawFrame() {
  const std::string edge(kFrameRight - 2, '\xCD');
  TextColor(Role::Frame);
  GotoXY(1, 1);
  Write('\xC9');
  Write(edge);
  Write('\xBB');
  GotoXY(1, 25);
  Write('\xC8');
  Write(edge);
  Write('\xBC');
  for (int row = 2; row <= 24; ++row) {
    GotoXY(1, row);
    Write('\xBA');
    GotoXY(kFrameRight, row);
    Write('\xBA');
  }
}

void WriteAt(int x, int y, Role role, const char* text) {
  GotoXY(x, y);
  TextColor(role);
  Write(text);
}

// The last row: a key hint or a notice, then what it is for.
void StatusLine(const char* hint) {
  WriteAt(StatusColumn, 25, Role::Key, hint);
  TextColor(Role::KeyAction);
  Write("for Program ");
}
}  // namespace

void Heading() {
  ClrScr();
  CursorOff();
  DrawFrame();
  StatusLine(" [any Key] ");
  for (const Line& l : kWelcome) WriteAt(kTextColumn, l.row, Role::Text, l.text);
  WriteAt(kTextColumn, kHelp.row, Role::Highlight, kHelp.text);
  Yagi(10, 19);
  for (const Line& l : kContact) WriteAt(kContactColumn, l.row, Role::Signature, l.text);
  char ch;
  bool extended;
  InKey(ch, extended, Key);
  StatusLine(" Please Wait ");
}
