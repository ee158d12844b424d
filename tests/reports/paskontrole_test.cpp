#include "reports/ui/paskontrole.h"

#include "small_shop.h"

namespace {

/// Accepted works of two products, one of them long ago, and works that are not accepted.
class SelfControl : public SmallShop {
 protected:
  SelfControl() {
    const Key controller = worker("Inese Šmite");
    const auto accepted = [&](Key ofProduct, Key item, const char* tool, const Value& sent) {
      return work(ofProduct, item, {},
                  {{"KONTROLE", 3},
                   {"ISKONTROLETAJS", controller},
                   {"MERIERICE", tool},
                   {"KONTROLE_LAIKS", sent}});
    };
    const Key roof = product(roofPanel);
    const Key walls = product(goods("Sienas panelis"));
    const Key framing =
        accepted(walls, goods("Karkasa montāža"), "Mērlente", At("05.03.2026 14:30"));
    clock(peteris, framing, "05.03.2026 09:00", "05.03.2026 12:00");
    clock(anna, framing, "05.03.2026 08:00", "05.03.2026 12:00");
    clock(peteris, accepted(walls, cladding, "Vizuāli", At("06.03.2026")), "06.03.2026 08:00");
    accepted(walls, goods("Zāģēšana"), "", {});
    clock(anna, accepted(roof, cladding, "Līmeņrādis", At("10.01.2020 10:00")), "09.01.2020 08:00");
    clock(anna, work(walls, cladding, {}, {{"KONTROLE", 1}, {"ISKONTROLETAJS", controller}}),
          "07.03.2026 08:00");
    work(walls, cladding, {}, {{"KONTROLE", 3}});  // by no controller
  }

  QStringList works() {
    QStringList found;
    for (const QString& row : sheet("Paskontrole.XLSX").mid(1)) {
      if (row.count(',') > 1) found << row.section(',', 1, 2);
    }
    return found;
  }

  const Key anna = worker("Anna Bērziņa");
  const Key peteris = worker("Pēteris Ozols");
  const Key roofPanel = goods("Jumta panelis");
  const Key cladding = goods("Apšūšana");
  TPrPaskontrole report{owner()};
};

TEST_F(SelfControl, ListsTheAcceptedWorksByProductWithRoomToSign) {
  report.DarbiniekiAtlase = "Atlasīti visi";
  const ReportLayout layout = report.run();
  EXPECT_THAT(shades(layout), ElementsAre("#ffffff", "|", "#ffffff", "#a8a8a8", "#ffffff", "|"));
  const QStringList lines = pages(layout, "Paskontrole");
  EXPECT_THAT(
      lines.mid(2),
      ElementsAre("Paškontroles atskaite", "Darbinieks (-i): Atlasīti visi", "Darbs(-i) :",
                  "Produkts (-i):", "Darbs Darbinieks Kontrolētājs Mērierīce Datums Paraksts",
                  "Jumta panelis", "Apšūšana Anna Bērziņa Inese Šmite Līmeņrādis 10.01.2020",
                  "Sienas panelis", "Apšūšana Pēteris Ozols Inese Šmite Vizuāli 06.03.2026",
                  "Karkasa montāža Anna Bērziņa Inese Šmite Mērlente 05.03.2026",
                  "Zāģēšana Inese Šmite"));
  // A day that nobody set stays empty, and is not written as midnight.
  EXPECT_THAT(sheet("Paskontrole.XLSX"),
              ElementsAre(R"(["PRODUKTS","DARBS","DARBINIEKS","KONTROLETAJS","MERIERICE",)"
                          R"("KONTROLE_LAIKS"])",
                          R"(["Jumta panelis"])",
                          R"(["Jumta panelis","Apšūšana","Anna Bērziņa","Inese Šmite",)"
                          R"("Līmeņrādis","10.01.2020 10:00:00"])",
                          R"(["Sienas panelis"])",
                          R"(["Sienas panelis","Apšūšana","Pēteris Ozols","Inese Šmite",)"
                          R"("Vizuāli","06.03.2026"])",
                          R"(["Sienas panelis","Karkasa montāža","Anna Bērziņa","Inese Šmite",)"
                          R"("Mērlente","05.03.2026 14:30:00"])",
                          R"(["Sienas panelis","Zāģēšana",null,"Inese Šmite"])"));
}

TEST_F(SelfControl, TheWorkerChoiceKeepsTheWorksThatAChosenWorkerClocked) {
  const std::vector<std::pair<std::function<void()>, QStringList>> cases{
      {[&] {
         report.WorkerFilter = chosen({{peteris, ""}}).condition("O_ZQ_TIME.ISAGENTS");
       },
       {R"("Apšūšana","Pēteris Ozols")", R"("Karkasa montāža","Anna Bērziņa")"}},
      {[&] {
         report.WorkerFilter = chosen({{peteris, ""}}, true).condition("O_ZQ_TIME.ISAGENTS");
       },
       {R"("Apšūšana","Anna Bērziņa")", R"("Karkasa montāža","Anna Bērziņa")"}},
      {[&] {
         report.WorkFilter = chosen({{cladding, ""}}).condition("O_ZQ_DARBI.ISPRECE");
       },
       {R"("Apšūšana","Anna Bērziņa")", R"("Apšūšana","Pēteris Ozols")"}},
      {[&] {
         report.ProductFilter = chosen({{roofPanel, ""}}).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
       },
       {R"("Apšūšana","Anna Bērziņa")"}},
  };
  for (const auto& [choose, rows] : cases) {
    report.WorkerFilter = report.WorkFilter = report.ProductFilter = "";
    choose();
    report.run();
    EXPECT_EQ(works(), rows);
  }
}

}  // namespace
