#include "live/source_table.h"

#include <gtest/gtest.h>

#include <string>

#include "astro/source_catalogue.h"

namespace {

// The screen's list and the catalogue are two tables of the same targets:
// one line for each target, in the catalogue's order, each line opening with
// the target's name, and every key choosing the line it is written on.
TEST(SourceTable, EveryLineIsATargetOfTheCatalogueInItsOrder) {
  const auto lines = SourceLines();
  const auto targets = SourceList();
  ASSERT_EQ(lines.size(), targets.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    SCOPED_TRACE(std::string(line.line));
    EXPECT_EQ(line.source, targets[i].source);
    EXPECT_EQ(line.line.substr(0, targets[i].name.size()), targets[i].name);
    EXPECT_EQ(SourceLineByKey(line.key), &line);
    EXPECT_EQ(SourceLineByNumber(line.source), &line);
    EXPECT_EQ(SourceByNumber(line.source), &targets[i]);
  }
  EXPECT_EQ(SourceByNumber(10), nullptr);
  EXPECT_EQ(SourceLineByNumber(21), nullptr);
}

}  // namespace
