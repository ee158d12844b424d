#include "reports/ui/materialu_aprites_laiks.h"

#include <QRegularExpression>

#include "small_shop.h"

namespace {

/// Orders of March for two materials, with the deliveries and transfers that name them, or not.
class MaterialTurnover : public SmallShop {
 protected:
  MaterialTurnover() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key first = order("PAS-1", "02.03.2026 08:00", {{timber, walls}, {nails, "Jumtam"}});
    order({}, "10.03.2026", {{nails, roof}});
    order("", "11.03.2026", {});
    order("PAS-3", "31.03.2026 18:00", {{timber, roof}});  // late on the last day
    order("PAS-4", "01.04.2026", {{timber, walls}});
    Q_UNUSED(first);

    receive("PAS-1", "04.03.2026 04:00", timber);  // a day and 20 hours after the order
    receive("PAS-1", "06.03.2026", timber);
    receive("", "11.03.2026", nails);
    receive("PAS-3", "30.03.2026", timber);  // before the order
    transfer("PAS-1", "09.03.2026 04:00", {timber, nails});
    transfer("", "12.03.2026", {nails});
  }

  static Key order(const Value& number, const QString& day,
                   const std::vector<std::pair<Key, QString>>& lines) {
    const Key order = insert("O_PASPAV", {{"NR_PAVADZ", number}, {"DATUMS", At(day)}});
    for (const auto& [goods, note] : lines) {
      insert("O_PASPRC", {{"ISPASPAV", order}, {"ISPRECE", goods}, {"PIEZIMES", note}});
    }
    return order;
  }
  static void receive(const QString& number, const QString& day, Key goods) {
    const Key delivery = insert("O_PAVADZ", {{"PASUT_NR", number}, {"DAT_SANEM", At(day)}});
    insert("O_PRECE", {{"ISPAVADZ", delivery}, {"ISPRECE", goods}, {"DAUDZUMS", 1}});
  }
  static void transfer(const QString& number, const QString& day, const Keys& goods) {
    const Key waybill = insert("O_PARPAV", {{"PASUT_NR", number}, {"DATUMS", At(day)}});
    for (const Key each : goods) {
      insert("O_PARPRC", {{"ISPARVPAV", waybill}, {"ISPRECE", each}, {"DAUDZUMS", 1}});
    }
  }
  QStringList rows() { return sheet("MaterialuApritesLaiks.XLSX").mid(1); }

  const Key wallPanel = goods("Sienas panelis");
  const Key roofPanel = goods("Jumta panelis");
  const QString walls = QString::number(wallPanel);
  const QString roof = QString::number(roofPanel);
  const Key timber = goods("Brusa");
  const Key nails = goods("Naglas");
  TPrMaterialuApritesLaiks report{owner()};
};

TEST_F(MaterialTurnover, FollowsEachOrderLineIntoTheStoreAndOutOfIt) {
  report.MaterialiAtlase = "Atlasīti visi";
  const QStringList lines = pages(report.run(), "MaterialuApritesLaiks");
  EXPECT_THAT(lines, testing::IsSupersetOf({"Materiālu aprites laiks 01.03.2026-31.03.2026",
                                            "Materiāls-i) : Atlasīti visi", "Produkts (-i):",
                                            "Materiāls Produkts Datums Dienu skaits"}));
  EXPECT_THAT(lines.filter(QRegularExpression{"^(Brusa|Naglas) "}),
              ElementsAre("Brusa " + walls + " 02.03.2026 04.03.2026 09.03.2026 1 5",
                          "Brusa " + roof + " 31.03.2026 30.03.2026 -1",
                          "Naglas " + roof + " 10.03.2026", "Naglas Jumtam 02.03.2026 09.03.2026"));
  EXPECT_THAT(
      sheet("MaterialuApritesLaiks.XLSX"),
      ElementsAre(R"(["MATERIALS","PRODUKTS","PASUTITS","IENACIS_NOLIKTAVA","IZGAJIS",)"
                  R"("PASUTIJUMS_D","NOLIKTAVA_D"])",
                  R"(["Brusa",")" + walls +
                      R"(","02.03.2026 8:00:00","04.03.2026 4:00:00",)"
                      R"("09.03.2026 4:00:00",1,5])",
                  R"(["Brusa",")" + roof + R"(","31.03.2026 18:00:00","30.03.2026",null,-1,0])",
                  R"(["Naglas",")" + roof + R"(","10.03.2026",null,null,0,0])",
                  R"(["Naglas","Jumtam","02.03.2026 8:00:00",null,"09.03.2026 4:00:00",0,0])"));
}

TEST_F(MaterialTurnover, TheMaterialsAndTheProductsOfTheNotesNarrowTheLines) {
  report.MaterialFilter = chosen({{nails, ""}}).condition("O_PASPRC.ISPRECE");
  report.run();
  EXPECT_THAT(rows(), ElementsAre(Has("Naglas"), Has("Naglas")));

  report.MaterialFilter = "";
  // A note that is no key is no product, and stops nothing.
  report.ProductNotesFilter = chosen({{roofPanel, ""}}).textCondition("O_PASPRC.PIEZIMES");
  report.run();
  EXPECT_THAT(rows(), ElementsAre(Has(R"(["Brusa",")" + roof), Has(R"(["Naglas",")" + roof)));
  report.ProductNotesFilter = chosen({{roofPanel, ""}}, true).textCondition("O_PASPRC.PIEZIMES");
  report.run();
  EXPECT_THAT(rows(), ElementsAre(Has(R"(["Brusa",")" + walls), Has("Jumtam")));
}

}  // namespace
