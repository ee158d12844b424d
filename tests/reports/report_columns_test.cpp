#include "reports/report_columns.h"

#include "platform/report/text_metrics.h"
#include "support/seat_test.h"

namespace {

TEST(ColumnHeadings, GetSmallerBeforeAWordBreaksButNoSmallerThanSixPoints) {
  const Band band = ColumnHeaderBand({{.heading = "Darbinieks", .width = 60_mm},
                                      {.heading = "Nostrādātās darba stundas", .width = 15_mm},
                                      {.heading = "Nostrādātās", .width = 4_mm}});
  ASSERT_EQ(band.cells.size(), 3);
  EXPECT_EQ(band.cells[0].style.points, 8);
  const Cell& narrow = band.cells[1];
  const QStringList words = narrow.text.split(' ');
  for (const QString& line : WrapText(narrow.text, narrow.style, narrow.width)) {
    for (const QString& word : line.split(' ')) EXPECT_TRUE(words.contains(word)) << word;
  }
  EXPECT_EQ(band.cells[2].style.points, 6);
}

}  // namespace
