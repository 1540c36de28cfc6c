#include "tables/day_heading.h"

#include "console/colour_roles.h"
#include "shared/state.h"
#include "tables/model_note.h"
#include "tables/row_fields.h"
#include "tables/screen_cells.h"
#include "tables/table_moment.h"

void StartDayHeading() {
  state.FLAG = 0;
  NameTableDay();
  ShowModelMark();
}

void WriteDayTitle(int x, std::string_view title) {
  TableText(x, 2, title, Role::Heading);
  TableText(x + static_cast<int>(title.size()), 2, DayText(), Role::Value);
}
