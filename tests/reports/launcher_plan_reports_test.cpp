#include "reports/ui/darbu_apjomu_atlikums.h"
#include "reports_fixture.h"

namespace {

/// The launcher's items for the plan reports hand them the selection, on the sample shop.
class LauncherPlanReports : public ReportTest {
 protected:
  /// The values of a column of the report's spreadsheet copy, each once.
  QStringList column(const QString& file, int index) {
    QStringList values;
    for (const QString& row : sheet(file).mid(1)) values << row.mid(1).section(',', index, index);
    values.removeDuplicates();
    return values;
  }
};

TEST_F(LauncherPlanReports, HandTheSelectionOnToTheirReports) {
  const auto worksAndProducts = [this] {
    tick("Darbi", {"Siltināšana"});
    tick("Produkti", {"Jumta panelis"});
  };
  produce("Darbu apjomu atlikums - atskaite", worksAndProducts, "01.03.2026", "31.03.2026");
  EXPECT_THAT(column("DarbuApjomuAtlikums.XLSX", 0),
              UnorderedElementsAre("\"Siltināšana\"", "null"));
  EXPECT_THAT(column("DarbuApjomuAtlikums.XLSX", 1),
              UnorderedElementsAre("\"Jumta panelis\"", "\"SUMMA\""));
  EXPECT_EQ(PrDarbuApjomuAtlikums->DarbiAtlase, "Siltināšana");
  EXPECT_EQ(PrDarbuApjomuAtlikums->PeriodFrom, At("01.03.2026"));

  produce("Izlietoto materiālu attiecība");
  EXPECT_THAT(column("IzlietotoMaterialuAttieciba.XLSX", 0), ElementsAre("\"Siltināšana\""));
  EXPECT_THAT(column("IzlietotoMaterialuAttieciba.XLSX", 1), ElementsAre("\"Jumta panelis\""));

  produce("Darbu grupu plāns - atskaite", [this] {
    choose("pcAtlase", "Darbu grupas");
    choose("lbDarbuGrupas", "Montāža");
    press(Qt::Key_Space);
  });
  EXPECT_THAT(column("DarbuGrupuPlans.XLSX", 0), ElementsAre("\"Montāža\""));
  EXPECT_THAT(column("DarbuGrupuPlans.XLSX", 1), ElementsAre("\"Jumta panelis\""));
}

}  // namespace
