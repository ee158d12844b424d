#include "reports/ui/darbinieku_produktivitate.h"

#include "reports_fixture.h"

namespace {

class WorkerProductivity : public ReportTest {
 protected:
  /// Worked out by hand, on accepted works of 10 planned hours unless said otherwise:
  /// - Andris sawed one work in 4 and 4 hours, with a break between: 10 planned, 8 done, a bonus
  ///   of 2.0 and 120.0 %; and framed one in 12.5 hours: -2.5 and 75.0 %;
  /// - Ģirts sawed one work in 2 hours and another in 18: 20 planned, 20 done, 100.0 %;
  /// - Uldis clad one of no planned hours in 3: no per cent, and a bonus of -3.0;
  /// - Jānis clocked on a work that is not accepted, and has an open record on an accepted one.
  WorkerProductivity() {
    const Key sawn = work(201, {{"STUNDU_SK", 10}, {"KONTROLE", 3}});
    clock(111, sawn, "02.06.2025 08:00", "02.06.2025 12:00");
    clock(111, sawn, "02.06.2025 13:00", "02.06.2025 17:00");
    clock(112, sawn, "03.06.2025 10:00", "03.06.2025 12:00");
    const Key framed = work(202, {{"STUNDU_SK", 10}, {"KONTROLE", 3}});
    clock(111, framed, "04.06.2025 08:00", "04.06.2025 20:30");
    clock(121, framed, "04.06.2025 08:00");
    const Key sawnAgain = work(201, {{"STUNDU_SK", 10}, {"KONTROLE", 3}});
    clock(112, sawnAgain, "05.06.2025 08:00", "06.06.2025 02:00");
    const Key clad = work(204, {{"KONTROLE", 3}});
    clock(151, clad, "30.06.2025 21:00", "01.07.2025 00:00");
    const Key refused = work(203, {{"STUNDU_SK", 10}, {"KONTROLE", 2}});
    clock(121, refused, "06.06.2025 08:00", "06.06.2025 16:00");
  }

  QStringList sheet() { return ReportTest::sheet("DarbiniekuProduktivitate.XLSX"); }

  static constexpr auto kHeader =
      R"(["DARBINIEKS","DARBS","PLANOTAS_H","IZPILDITS_H","PROCENTS","STUNDU_BONUSS"])";
};

TEST_F(WorkerProductivity, CountsAWorksPlannedHoursOnceForEachWorker) {
  produce("Darbinieku produktivitāte");
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"(["Andris Kalniņš","Detaļu zāģēšana",10,8,120,2])",
                                   R"(["Andris Kalniņš","Karkasa montāža",10,12.5,75,-2.5])",
                                   R"(["Ģirts Ozols","Detaļu zāģēšana",20,20,100,0])",
                                   R"(["Uldis Žagars","Apšūšana",0,3,0,-3])"));
  EXPECT_THAT(pages(PrDarbiniekuProduktivitate->run(), "DarbiniekuProduktivitate"),
              testing::IsSupersetOf({"Darbinieku produktivitāte 01.06.2025-30.06.2025",
                                     "Andris Kalniņš Detaļu zāģēšana 10 8,00 120,0 2,0",
                                     "Andris Kalniņš Karkasa montāža 10 12,50 75,0 -2,5",
                                     "Ģirts Ozols Detaļu zāģēšana 20 20,00 100,0 0,0",
                                     "Uldis Žagars Apšūšana 3,00 -3,0"}));
}

TEST_F(WorkerProductivity, TheChosenWorkersAndWorksInTheChosenOrder) {
  produce("Darbinieku produktivitāte", [this] {
    tick("Darbinieki", {"Andris Kalniņš", "Ģirts Ozols"});
    tick("Darbi", {"Karkasa montāža", "Detaļu zāģēšana"});
    choose("pcAtlase", "Kārtošana");
    choose("rgKartosana", "Pēc darba");
  });
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("\"Detaļu zāģēšana\",10,8,"),
                                   Has("\"Ģirts Ozols\",\"Detaļu zāģēšana\",20,20,"),
                                   Has("\"Andris Kalniņš\",\"Karkasa montāža\",10,12.5,")));
  const QStringList rows =
      pages(PrDarbiniekuProduktivitate->run(), "DarbiniekuProduktivitate-chosen");
  EXPECT_THAT(rows, testing::IsSupersetOf({"Darbinieks (-i): Andris Kalniņš,Ģirts Ozols",
                                           "Darbs(-i) : Detaļu zāģēšana,Karkasa montāža",
                                           "Ģirts Ozols Detaļu zāģēšana 20 20,00 100,0 0,0"}));

  produce("Darbinieku produktivitāte", [this] {
    tick("Darbinieki", {"Andris Kalniņš"});  // unticked: Ģirts alone
    tick("Darbi", {});
  });
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("\"Ģirts Ozols\",\"Detaļu zāģēšana\",20,20,")));
}

}  // namespace
