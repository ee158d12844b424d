#include "reports/ui/laika_paterins_darbam.h"

#include "small_shop.h"

namespace {

/// Two kinds of work, one of them in two products of one name, and two workers on them in March.
class TimeSpent : public SmallShop {
 protected:
  TimeSpent() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key panel = goods("Sienas panelis");
    const Key first = product(panel);
    const Key second = product(panel);
    // Planned 8 hours for two workers, 16 man-hours; twice, in products of one name.
    const Key frame = work(first, framing, 8, {{"DARBINIEKU_SK", 2}});
    const Key again = work(second, framing, 8, {{"DARBINIEKU_SK", 2}});
    // Nobody planned for this one.
    const Key cladding = work(first, clad, 4, {{"DARBINIEKU_SK", 0}});
    const Key roof = work(product(goods("Jumta panelis")), clad, 3);

    clock(anna, frame, "02.03.2026 08:00", "02.03.2026 13:00");
    clock(anna, frame, "03.03.2026 08:00", "03.03.2026 13:00");
    clock(anna, frame, "05.03.2026 08:00");                      // still open
    clock(anna, frame, "28.02.2026 22:00", "01.03.2026 02:00");  // began before the period
    clock(anna, cladding, "04.03.2026 08:00", "04.03.2026 10:00");
    clock(peteris, frame, "02.03.2026 13:00", "02.03.2026 16:00");
    clock(peteris, again, "31.03.2026 20:00", "31.03.2026 21:00");  // late on the last day
    clock(peteris, again, "01.04.2026 00:00", "01.04.2026 05:00");
    clock(peteris, roof, "10.03.2026 08:00", "10.03.2026 09:30");
  }

  const Key assembly = insert("N_PRGRUP", {{"GNOS", "Montāža"}});
  const Key finishing = insert("N_PRGRUP", {{"GNOS", "Apdare"}});
  const Key framing = goods("Karkasa montāža", assembly);
  const Key clad = goods("Apšūšana", finishing);
  const Key anna = worker("Anna Bērziņa");
  const Key peteris = worker("Pēteris Ozols");
  TPrLaikaPaterinsDarbam report{owner()};
};

TEST_F(TimeSpent, SetsTheHoursOfEachWorkerAgainstThePlan) {
  report.DarbiAtlase = "Atlasīti visi";
  const QStringList lines = pages(report.run(), "LaikaPaterinsDarbam");
  EXPECT_THAT(lines,
              testing::IsSupersetOf(QStringList{
                  "SIA Mazā darbnīca Drukāts : 18.03.2026 9:00:00",
                  "Laika patēriņš konkrētam darbam 01.03.2026-31.03.2026",
                  "Darbs(-i) : Atlasīti visi", "Darbu grupa(-s) :", "Darbinieks (-i):",
                  "Produkts (-i):", "Apšūšana Apdare Anna Bērziņa Sienas panelis 4 0 2,00 0 2,00",
                  "Apšūšana Apdare Pēteris Ozols Jumta panelis 3 1,50 1,50",
                  QString{"Karkasa montāža Montāža Anna Bērziņa Sienas panelis 8 5,00 137,5 16 "
                          "10,00 2 2,00 -6,00"},
                  QString{"Karkasa montāža Montāža Pēteris Ozols Sienas panelis 8 2,00 175,0 16 "
                          "4,00 2 -4,00 -12,00"}}));
  EXPECT_THAT(
      sheet("LaikaPaterinsDarbam.XLSX"),
      ElementsAre(R"(["DARBS","DARBU_GRUPA","DARBINIEKS","PRODUKTS","PLAN_DARBA_H",)"
                  R"("PADARITS_DARBA_H","PRODUKTIVITATE","PLAN_CILV_H","PADARITS_CILV_H",)"
                  R"("DARBINIEKU_SK","VIRS_DARBA_H","VIRS_CILV_H"])",
                  R"(["Apšūšana","Apdare","Anna Bērziņa","Sienas panelis",4,0,0,0,2,0,0,2])",
                  R"(["Apšūšana","Apdare","Pēteris Ozols","Jumta panelis",3,0,0,0,1.5,0,0,)"
                  R"(1.5])",
                  R"(["Karkasa montāža","Montāža","Anna Bērziņa","Sienas panelis",8,5,)"
                  R"(137.5,16,10,2,2,-6])",
                  R"(["Karkasa montāža","Montāža","Pēteris Ozols","Sienas panelis",8,2,)"
                  R"(175,16,4,2,-4,-12])"));
}

TEST_F(TimeSpent, EachSelectionNarrowsTheRows) {
  const Key roofPanel = Db().value("SELECT ISN FROM N_KLPREC WHERE GNOS = 'Jumta panelis'").toInt();
  const std::vector<std::pair<std::function<void()>, QStringList>> cases{
      {[&] {
         report.WorkFilter = chosen({{clad, ""}}).condition("O_ZQ_DARBI.ISPRECE");
       },
       {"Apšūšana|Anna Bērziņa", "Apšūšana|Pēteris Ozols"}},
      {[&] {
         report.WorkGroupDarbsFilter = chosen({{assembly, ""}}).condition("N_DARBS.ISPRGRUPA");
       },
       {"Karkasa montāža|Anna Bērziņa", "Karkasa montāža|Pēteris Ozols"}},
      {[&] {
         report.WorkerFilter = chosen({{peteris, ""}}).condition("O_ZQ_TIME.ISAGENTS");
       },
       {"Apšūšana|Pēteris Ozols", "Karkasa montāža|Pēteris Ozols"}},
      {[&] {
         report.ProductFilter =
             chosen({{roofPanel, ""}}, true).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
       },
       {"Apšūšana|Anna Bērziņa", "Karkasa montāža|Anna Bērziņa", "Karkasa montāža|Pēteris Ozols"}},
  };
  for (const auto& [choose, rows] : cases) {
    report.WorkFilter = report.WorkGroupDarbsFilter = report.WorkerFilter = report.ProductFilter =
        "";
    choose();
    report.run();
    QStringList found;
    for (const QString& row : sheet("LaikaPaterinsDarbam.XLSX").mid(1)) {
      const QStringList cells = row.mid(2).split("\",\"");
      found << cells[0] + '|' + cells[2];
    }
    EXPECT_EQ(found, rows);
  }
}

}  // namespace
