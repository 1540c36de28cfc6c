#pragma once
// Start-up values and the frame of the main screen.

// Sets the constants and start values of the shared state.
void Set_Values();

// Title, version line, antenna pictures and key hints of the main screen.
void DrawMainFrame();

// Asks "Are you sure you wish to quit ?"; "Y" or "y" ends the program with a
// clear screen and exit code 0, any other key returns.
void ConfirmQuit();
