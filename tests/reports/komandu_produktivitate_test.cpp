#include "reports/ui/komandu_produktivitate.h"

#include "reports_fixture.h"

namespace {

class TeamProductivity : public ReportTest {
 protected:
  /// Worked out by hand:
  /// - "Zāģētāji" sawed a work of 8 planned hours that nobody accepted: Andris in 4 and 4 hours,
  ///   with a break between, Ģirts in 6; 16 planned, 14 done, a bonus of 2.0 and 112.5 %;
  /// - "Karkasa brigāde" framed one of 6: Jānis in 6, while Māris's record is still open; 6
  ///   planned, 6 done, and both named;
  /// - Uldis, of no team, clad one of no planned hours: 2 hours as team 1, and 1 in a record
  ///   whose team is empty; no per cent and a bonus of -3.0;
  /// - the only record of "Apdares brigāde" is open.
  TeamProductivity() {
    const Key sawn = work(201, {{"STUNDU_SK", 8}});
    clock(111, sawn, "02.06.2025 08:00", "02.06.2025 12:00");
    clock(111, sawn, "02.06.2025 13:00", "02.06.2025 17:00");
    clock(112, sawn, "03.06.2025 08:00", "03.06.2025 14:00");
    const Key framed = work(202, {{"STUNDU_SK", 6}, {"KONTROLE", 3}});
    clock(121, framed, "04.06.2025 08:00", "04.06.2025 14:00");
    clock(122, framed, "04.06.2025 08:00");
    const Key clad = work(204, {{"STUNDU_SK", 0}});
    clock(151, clad, "05.06.2025 08:00", "05.06.2025 10:00");
    clock(151, clad, "30.06.2025 23:00", "01.07.2025 00:00", Value{});
    const Key insulated = work(203, {{"STUNDU_SK", 8}});
    clock(141, insulated, "06.06.2025 08:00");
  }

  QStringList sheet() { return ReportTest::sheet("KomanduProduktivitate.XLSX"); }

  static constexpr auto kHeader =
      R"(["KOMANDA","DARBINIEKI","DARBS","PLANOTAS_H","IZPILDITS_H","PROCENTS","STUNDU_BONUSS"])";
  static constexpr auto kFramers =
      R"(["Karkasa brigāde","Jānis Liepa,Māris Krūmiņš","Karkasa montāža",6,6,100,0])";
  static constexpr auto kAlone = R"(["Individuāli","Uldis Žagars","Apšūšana",0,3,0,-3])";
};

TEST_F(TeamProductivity, CountsAWorksPlannedHoursOnceForEachWorkerOfTheTeam) {
  produce("Komandu produktivitāte");
  EXPECT_THAT(sheet(), ElementsAre(kHeader, kFramers, kAlone,
                                   R"(["Zāģētāji","Andris Kalniņš,Ģirts Ozols",)"
                                   R"("Detaļu zāģēšana",16,14,112.5,2])"));
  EXPECT_THAT(pages(PrKomanduProduktivitate->run(), "KomanduProduktivitate"),
              testing::IsSupersetOf({"Komandu produktivitāte 01.06.2025-30.06.2025",
                                     "Individuāli Uldis Žagars Apšūšana 0 3,00 -3,0",
                                     "Zāģētāji Andris Kalniņš,Ģirts Ozols Detaļu zāģēšana 16 "
                                     "14,00 112,5 2,0"}));
}

TEST_F(TeamProductivity, TheChosenTeamsWorkersAndWorksInTheChosenOrder) {
  produce("Komandu produktivitāte", [this] {
    tick("Komandas", {"Zāģētāji"});
    tick("Darbinieki", {"Ģirts Ozols"});
    tick("Darbi", {"Detaļu zāģēšana"});
  });
  // Only Ģirts's hours, but everyone who clocked is named.
  EXPECT_THAT(sheet(), ElementsAre(kHeader, R"(["Zāģētāji","Andris Kalniņš,Ģirts Ozols",)"
                                            R"("Detaļu zāģēšana",8,6,125,2])"));
  EXPECT_THAT(pages(PrKomanduProduktivitate->run(), "KomanduProduktivitate-chosen"),
              testing::IsSupersetOf({"Darbinieks (-i): Ģirts Ozols", "Darbs(-i) : Detaļu zāģēšana",
                                     "Komanda (-s): Zāģētāji"}));

  // All teams but one: a record of no team is team 1's, and so not left out.
  produce("Komandu produktivitāte", [this] {
    tick("Komandas", {});
    tick("Komandas", {"Zāģētāji"});
    click("chkKomandasPretejs");
    tick("Darbinieki", {});
    tick("Darbi", {});
    choose("pcAtlase", "Kārtošana");
    choose("rgKartosana", "Pēc darba");
  });
  EXPECT_THAT(sheet(), ElementsAre(kHeader, kAlone, kFramers));
}

}  // namespace
