#pragma once
// A number typed on one line at the cursor, echoed as typed and ended by
// Enter. Backspace takes back a character; Escape abandons the entry.

// True when a whole number was typed (value then holds it); false after
// Escape or a text that is not a number (value is unchanged).
bool ReadNumberLine(double& value, int maxLength);
