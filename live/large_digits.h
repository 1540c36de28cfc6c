#pragma once
// Digits large enough to read across a room, drawn from block characters
// (5 x 6 cells) and from single-line box characters (2 x 3 cells), in the
// current text colour with the top-left cell at state.XC, state.YC.

void Zero();
void One();
void Two();
void Three();
void Four();
void Five();
void Six();
void Seven();
void Eight();
void Nine();

void SmallZero();
void SmallOne();
void SmallTwo();
void SmallThree();
void SmallFour();
void SmallFive();
void SmallSix();
void SmallSeven();
void SmallEight();
void SmallNine();

// Draw the large (small) digit state.Position; outside 0 to 9 nothing.
void Search();
void SmallSearch();

// Splits state.AZ0 into AI1..AI5 (hundreds to hundredths) and state.EL0
// into EI1..EI4 (tens to hundredths); both angles are degrees, not negative.
void AzElSearchConvert();

// state.MonthString := name of month state.iword (1 to 12); other values
// leave it as it was.
void ScreenDate();

// Replaces the target box at the bottom left by the small "Moon" box.
void MoonName();
