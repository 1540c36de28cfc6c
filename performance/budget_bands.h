#pragma once
// Band constants of the EME budget: the label shown in the band box, the
// Earth-Moon-Earth path loss at perigee and the sky noise temperature the
// budget assumes for the band.
#include <optional>
#include <string_view>

struct BudgetBand {
  std::string_view label;  // ten characters, right-aligned MHz figure
  double Path_Loss;        // dB
  double Ta;               // K
};

// The constants of band B (1 to 9); none for any other B.
std::optional<BudgetBand> BudgetBandOf(int B);

// The band after "+" (9 wraps to 1) and after "-" (1 wraps to 9). A band
// number outside 1 to 9 goes to 1 on "+" and to 9 on "-".
int NextBand(int B);
int PreviousBand(int B);
