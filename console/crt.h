#pragma once
// Console services: text output with a cursor and current colours, keys,
// pause, tones, the clock and the end of the program. All go through the
// Platform installed with UsePlatform.
#include <cstdint>
#include <string_view>

#include "console/colour_roles.h"
#include "console/platform.h"

void UsePlatform(Platform& p);
// Blank grid, cursor at 1,1, light grey on black, the colour set, clock offset 0,
// editor state reset.
void ResetConsole();
Platform& CurrentPlatform();

// Text output at the cursor in the current colours. The cursor advances,
// wraps to the next row after column 80, and the screen scrolls up when
// output passes the bottom-right cell. Character 7 rings the bell; 13
// returns to column 1, 10 moves down a row, 8 moves left.
void ClrScr();
void TextColor(int fg);  // 0-15, plus Blink
void TextBackground(int bg);  // 0-7
uint8_t TextAttr();
void SetTextAttr(uint8_t at);
// The current colours from a role: its foreground only, its background only,
// or both.
inline void TextColor(Role r) { TextColor(RoleFg(r)); }
inline void TextBackground(Role r) { TextBackground(RoleBg(r)); }
inline void TextRole(Role r) { SetTextAttr(RoleAttr(r)); }
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void Write(std::string_view text);
void Write(char c);
void WriteLn(std::string_view text = {});

// Keyboard.
bool KeyPressed();
char ReadKey();
// Shows any change of the grid, then waits until a key is waiting or the
// program's clock reaches its next whole second; true when a key is waiting.
// For a screen that shows the clock and has nothing else to do before then:
// it sleeps instead of testing for a key again and again.
bool KeyPressedBeforeNextSecond();
// Shows any change of the grid, then sleeps until a key is waiting; the key
// is left for the next read.
void AwaitKey();

void Delay(int ms);
void Sound(int hz);
void NoSound();
// A tone of ms milliseconds. The program waits for it only where it is heard
// as a tone: where a tone is only the bell (no sound device) nothing waits.
void Tone(int hz, int ms);
void Beep();

// Calendar and clock as the program sees them: the system clock in UTC or in
// local time (SetClockKeepsLocal), plus an offset that SetDate and SetTime
// change. The operating system's clock is never touched.
void SetClockKeepsLocal(bool local);
void GetDate(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& dayOfWeek);
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);
// Both from one reading of the clock, so the date always belongs to the time.
void GetDateAndTime(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour, uint16_t& minute,
                    uint16_t& second);
// Refuse a date or time that does not exist and keep the clock as it was.
bool SetDate(int year, int month, int day);
bool SetTime(int hour, int minute, int second, int hundredths);
// Microseconds the program's clock stands ahead of the system clock.
int64_t ClockOffsetMicros();
void SetClockOffsetMicros(int64_t offset);

// Shows any pending change of the grid at once.
void Refresh();
// The same, but at most once a screen refresh (about 60 times a second):
// for output that runs on by itself, which then costs the terminal no more
// frames than the eye can tell apart.
void RefreshPaced();

// Ends the program with the exit code (throws ProgramExit).
[[noreturn]] void EndProgram(int code);
