#include "reports/ui/darbinieku_nostradatais_laiks.h"

#include "reports_fixture.h"

namespace {

class HoursReport : public ReportTest {
 protected:
  /// Against the sample shop's 168 hours a month: Andris worked 180 hours, in one record that
  /// runs over a week, on a work that nobody accepted; Ģirts 84, besides an open record; Uldis 2,
  /// late on the period's last day and on into the next. A record that began before the period
  /// counts for nobody.
  HoursReport() {
    const Key open = work(201, {{"STUNDU_SK", 8}});
    const Key accepted = work(202, {{"STUNDU_SK", 8}, {"KONTROLE", 3}});
    clock(111, open, "02.06.2025 00:00", "09.06.2025 12:00");
    clock(112, accepted, "03.06.2025 00:00", "06.06.2025 12:00");
    clock(112, accepted, "20.06.2025 08:00");
    clock(151, accepted, "30.06.2025 23:00", "01.07.2025 01:00");
    clock(121, accepted, "31.05.2025 20:00", "01.06.2025 04:00");
  }

  QStringList sheet() { return ReportTest::sheet("DarbiniekuNostradataisLaiks.XLSX"); }

  static constexpr auto kHeader =
      R"(["DARBINIEKS","DARBA_H","NOSTRADATS_H","VIRSSTUNDAS_H","PROCENTS"])";
};

TEST_F(HoursReport, SetsTheHoursOfClosedRecordsAgainstTheMonthlyHours) {
  produce("Darbinieku nostrādātais laiks");
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"(["Andris Kalniņš",168,180,12,107.142857142857])",
                                   R"(["Ģirts Ozols",168,84,-84,50])",
                                   R"(["Uldis Žagars",168,2,-166,1.19047619047619])"));
  EXPECT_THAT(pages(PrDarbiniekuNostradataisLaiks->run(), "DarbiniekuNostradataisLaiks"),
              testing::IsSupersetOf({"Darbinieku nostrādātais laiks 01.06.2025-30.06.2025",
                                     "Andris Kalniņš 168 180,00 12,00 107,14",
                                     "Ģirts Ozols 168 84,00 -84,00 50,00",
                                     "Uldis Žagars 168 2,00 -166,00 1,19"}));
}

TEST_F(HoursReport, WithoutMonthlyHoursTheOvertimeIsAllTheHoursAndAttendanceIsEmpty) {
  Db().execute("UPDATE N_ISI2 SET ZQ_MEN_STUNDAS = NULL");
  produce("Darbinieku nostrādātais laiks", [this] {
    tick("Darbinieki", {"Ģirts Ozols", "Uldis Žagars"});
  });
  EXPECT_THAT(sheet(),
              ElementsAre(kHeader, R"(["Ģirts Ozols",0,84,84,0])", R"(["Uldis Žagars",0,2,2,0])"));
  const QStringList rows =
      pages(PrDarbiniekuNostradataisLaiks->run(), "DarbiniekuNostradataisLaiks-chosen");
  EXPECT_THAT(rows, Contains("Darbinieks (-i): Ģirts Ozols,Uldis Žagars"));
  EXPECT_THAT(rows, Contains("Ģirts Ozols 0 84,00 84,00"));
}

}  // namespace
