#pragma once
// The station database screens: the list pages, choosing a station as the DX
// or home station, and the add, change and delete jobs. Menu entry points are
// declared in locations/locations.h.
#include <string_view>

// Draws page Page of the station list and the prompt line for the job.
void ListRecords();
// Make the station named by EntryText (number or exact call) the DX or the
// home station; false when there is none (the failed search is reported).
bool SelectDXforDX();
bool SelectDXforHOME();
// The station form: frame and labels, fields blank.
void EditScreen();
// Appends the editing buffer as a new station and saves the file.
bool AddFileRecords();

// The whole number a list entry stands for; 0 when it is none.
int EntryNumber(std::string_view text);
