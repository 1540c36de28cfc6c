#include "tables/model_note.h"

#include <string>

#include "astro/ephemeris_model.h"
#include "console/colour_roles.h"
#include "tables/screen_cells.h"
#include "tables/table_moment.h"

namespace {

constexpr int kMarkX = 72, kMarkWidth = 8, kRow = 25;
constexpr std::string_view kStarMeaning = "* UTC past its known leap seconds";
constexpr int kMeaningX = kMarkX - 1 - static_cast<int>(kStarMeaning.size());

bool Precise() { return Ephemeris().Kind() != EphemerisKind::Classic; }

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

void ShowModelMark() {
  if (!Precise()) return;
  const std::string mark = EphemerisMark(TableMoment());
  const bool starred = mark.find('*') != std::string::npos;
  // Both are written whole, so a day back before the star leaves none of it.
  TableText(kMeaningX, kRow, starred ? kStarMeaning : std::string(kStarMeaning.size(), ' '), Role::ModelMark);
  TableText(kMarkX, kRow, Padded(mark, kMarkWidth), Role::ModelMark);
}

int ModelHeadingLines() { return Precise() ? 1 : 0; }

void AddModelLine(std::vector<std::string>& heading, int indent) {
  if (!Precise()) return;
  const std::string note = EphemerisNote(TableMoment());
  heading.push_back(std::string(static_cast<size_t>(indent), ' ') + note.substr(note.find_first_not_of(' ')));
}
