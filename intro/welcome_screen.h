#pragma once
// The welcome screen: what the software is for, in a green frame; waits for
// one key and leaves "Please Wait" on the last row.
void Heading();
