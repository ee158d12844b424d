#include "reports/ui/materialu_nepieciesamiba.h"

#include <QRegularExpression>

#include "small_shop.h"

namespace {

/// Products handed to production or not, with works accepted or not, on this Wednesday
/// 18.03.2026 at 9:00.
class MaterialNeed : public SmallShop {
 protected:
  MaterialNeed() {
    const Key walls = station("Sienu līnija");
    const Key roofs = station("Jumtu līnija");
    const Key sawmill = insert("N_KLIENT", {{"GNOS", "Kokzāģētava"}});
    const Key wallPanel = goods("Sienas panelis");

    const Key open = product(wallPanel, {{"ISNODALA", walls}});
    const auto need = [](Key ofProduct, Key item, const Value& start, Key goods, double quantity,
                         int control = 0) {
      material(work(ofProduct, item, {}, {{"PLAN_START", start}, {"KONTROLE", control}}), goods,
               quantity);
    };
    need(open, goods("Apšūšana"), At("20.03.2026 21:00"), goods("Brusa", {{"ISPRKLIENT", sawmill}}),
         6, 3);
    need(open, goods("Naglošana"), At("18.03.2026 10:20"), goods("Naglas"), 2.5);
    need(open, goods("Pakošana"), {}, goods("Plēve"), 4);
    need(product(goods("Jumta panelis"), {{"ISNODALA", roofs}}), goods("Jumta montāža"),
         At("17.03.2026 09:00"), goods("Apdares dēlis"), 1);

    need(product(wallPanel, {{"STATUSS", 0}}), goods("Siltināšana"), At("19.03.2026"),
         goods("Akmens vate"), 3);
    need(product(wallPanel), goods("Krāsošana"), At("19.03.2026"), goods("Krāsa"), 2, 3);
  }

  TPrMaterialuNepieciesamiba report{owner()};
};

TEST_F(MaterialNeed, ListsTheMaterialsOfProductsWithWorkToDoAndTheHoursUntilTheirStart) {
  const QStringList lines = pages(report.run(), "MaterialuNepieciesamiba");
  EXPECT_THAT(lines, Contains("Materiālu nepieciešamība uz 18.03.2026"));
  EXPECT_THAT(lines.filter(QRegularExpression{"^(Apdares|Brusa|Naglas|Plēve|Akmens|Krāsa)"}),
              ElementsAre("Apdares dēlis 1 Jumtu līnija Jumta panelis 17.03.2026",
                          "Brusa 6 Kokzāģētava Sienu līnija Sienas panelis 60 20.03.2026",
                          "Naglas 2,5 Sienu līnija Sienas panelis 1 18.03.2026",
                          "Plēve 4 Sienu līnija Sienas panelis"));
  EXPECT_THAT(sheet("MaterialuNepieciesamiba.XLSX"),
              ElementsAre(R"(["MATERIALSSPECIFIKACIJA","NEPIECIESAMAISDAUDZUMS","PIEGADATAJS",)"
                          R"("STACIJA","PRODUKTS","TERMINS","PLANOTAISDARBASAKUMS"])",
                          R"(["Apdares dēlis",1,null,"Jumtu līnija","Jumta panelis",-24,)"
                          R"("17.03.2026 9:00:00"])",
                          R"(["Brusa",6,"Kokzāģētava","Sienu līnija","Sienas panelis",)"
                          R"(60,"20.03.2026 21:00:00"])",
                          R"(["Naglas",2.5,null,"Sienu līnija","Sienas panelis",)"
                          R"(1.33333333333333,"18.03.2026 10:20:00"])",
                          R"(["Plēve",4,null,"Sienu līnija","Sienas panelis",0])"));
}

}  // namespace
