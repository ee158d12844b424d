#include "reports/ui/darba_kavejuma_iemesls.h"

#include "reports_fixture.h"

namespace {

class DelayReport : public ReportTest {
 protected:
  /// At noon on 3 June 2025, the works of "Ārsienas panelis" began 30 minutes early, and 2, 5 and
  /// 26 hours late; of "Jumta panelis", one planned for 8:00 today has not begun, one is planned
  /// for tomorrow, and one for late on the period's last day.
  DelayReport() {
    at("03.06.2025 12:00");
    const std::vector<std::tuple<Key, Key, QString, QString>> works{
        {401, 204, "02.06.2025 08:00", "02.06.2025 07:30"},
        {401, 201, "02.06.2025 08:00", "02.06.2025 10:00"},
        {401, 202, "02.06.2025 08:00", "02.06.2025 13:00"},
        {401, 203, "01.06.2025 08:00", "02.06.2025 10:00"},
        {404, 201, "03.06.2025 08:00", {}},
        {404, 202, "04.06.2025 08:00", {}},
        {404, 203, "30.06.2025 10:00", {}},
    };
    for (const auto& [product, kind, planned, started] : works) {
      const Key made = work(kind, {{"PLAN_START", At(planned)}}, product);
      if (started.isEmpty()) continue;
      clock(111, made, started, {});
      clock(112, made, "02.06.2025 15:00", "02.06.2025 16:00");
    }
    // None of these is listed: a product not released for work, a work never planned, and one
    // planned after the period.
    const Key held = work(201, {{"PLAN_START", At("02.06.2025 08:00")}});
    Db().execute(
        "UPDATE O_ZQ_PRODUKTS SET VAR_DARBU = NULL WHERE ISN = "
        "(SELECT ISZQPRODUKTS FROM O_ZQ_DARBI WHERE ISN = :ISN)",
        {{"ISN", held}});
    work(201, {});
    work(202, {{"PLAN_START", At("01.07.2025 00:00")}});
  }

  QStringList sheet() { return ReportTest::sheet("DarbaKavejumaIemesls.XLSX"); }

  static constexpr auto kHeader =
      R"(["PRODUKTS","DARBS","CIKREIZESAIZKAVEJIESDARBS","LIDZ4H_KAVEJUMS","NO4_8H_KAVEJUMS",)"
      R"("VAIRAKPAR8H_KAVEJUMS","NAVDARBINIEKA","NAVMATERIALU","SUMMARIKAVETAISLAIKS"])";
};

TEST_F(DelayReport, ClassesEachWorksDelayAndShowsItInHoursAndMinutes) {
  produce("Darba kavējuma iemesls");
  EXPECT_THAT(sheet(),
              ElementsAre(kHeader, R"(["Ārsienas panelis","Apšūšana",0,0,0,0,0,0])",
                          R"(["Ārsienas panelis","Detaļu zāģēšana",1,1,0,0,1,0,"2:00:00"])",
                          R"(["Ārsienas panelis","Karkasa montāža",1,0,1,0,1,0,"5:00:00"])",
                          R"(["Ārsienas panelis","Siltināšana",1,0,0,1,1,0,"26:00:00"])",
                          R"(["Jumta panelis","Detaļu zāģēšana",1,1,0,0,1,0,"4:00:00"])",
                          R"(["Jumta panelis","Karkasa montāža",0,0,0,0,0,0])",
                          R"(["Jumta panelis","Siltināšana",0,0,0,0,0,0])"));
  EXPECT_THAT(pages(PrDarbaKavejumaIemesls->run(), "DarbaKavejumaIemesls"),
              testing::IsSupersetOf({"Darba kavējuma iemesls 01.06.2025-30.06.2025",
                                     "Ārsienas panelis Apšūšana 0 0 0:00:00",
                                     "Ārsienas panelis Detaļu zāģēšana 1 1 1 2:00:00",
                                     "Ārsienas panelis Karkasa montāža 1 1 1 5:00:00",
                                     "Ārsienas panelis Siltināšana 1 1 1 26:00:00",
                                     "Jumta panelis Detaļu zāģēšana 1 1 1 4:00:00"}));

  // A work that has not begun waits on, and passes into the next class.
  at("03.06.2025 12:01");
  PrDarbaKavejumaIemesls->run();
  EXPECT_THAT(sheet(), Contains(R"(["Jumta panelis","Detaļu zāģēšana",1,0,1,0,1,0,"4:01:00"])"));
}

TEST_F(DelayReport, TheChosenProductsAndWorks) {
  produce("Darba kavējuma iemesls", [this] {
    tick("Produkti", {"Jumta panelis"});
    tick("Darbi", {"Detaļu zāģēšana", "Siltināšana"});
  });
  EXPECT_THAT(sheet(), ElementsAre(kHeader, Has("\"Jumta panelis\",\"Detaļu zāģēšana\""),
                                   Has("\"Jumta panelis\",\"Siltināšana\"")));
  EXPECT_THAT(pages(PrDarbaKavejumaIemesls->run(), "DarbaKavejumaIemesls-chosen"),
              testing::IsSupersetOf(
                  {"Produkts (-i): Jumta panelis", "Darbs(-i) : Detaļu zāģēšana,Siltināšana"}));
}

}  // namespace
