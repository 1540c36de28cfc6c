#pragma once
// The sky background table EME1.DAT.

// Loads EME1.DAT into the sky table; a missing or damaged file ends the
// program with its message.
void Noise_Data();
