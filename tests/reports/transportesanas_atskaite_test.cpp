#include "reports/ui/transportesanas_atskaite.h"

#include <QRegularExpression>

#include "small_shop.h"

namespace {

/// Two products of two clients' projects, and the transfer waybills of March that name them, or
/// do not.
class Transport : public SmallShop {
 protected:
  Transport() {
    report.PeriodFrom = At("01.03.2026");
    report.PeriodTo = At("31.03.2026");
    const Key inn = project("Viesu nams", insert("N_KLIENT", {{"GNOS", "Āraišu sēta, SIA"}}));
    const Key home = project("Ģimenes māja", insert("N_KLIENT", {{"GNOS", "Bērziņa Ilze"}}));
    const QString walls = QString::number(
        product(goods("Ārsienas panelis"), {{"ISZQPASUTHD", inn}, {"GNOS_MAJA", "Māja A"}}));
    const QString roof = QString::number(
        product(goods("Jumta panelis"), {{"ISZQPASUTHD", home}, {"GNOS_MAJA", "Māja B"}}));

    const Key issued = waybill("10", walls, "02.03.2026", "04.03.2026 12:00", "Nodots 05.03.");
    for (const double quantity : {4.0, 2.5}) {
      insert("O_PARPRC", {{"ISPARVPAV", issued}, {"ISPRECE", 1}, {"DAUDZUMS", quantity}});
    }
    waybill("9", ' ' + roof + ' ', "31.03.2026 15:00");  // late on the last day, with no lines
    waybill("11", "1O", "03.03.2026");
    waybill("12", "", "03.03.2026");
    waybill("13", "99999", "03.03.2026");
    waybill("14", walls, "01.04.2026");
    waybill("8", roof, "28.02.2026 23:59");
  }

  static Key waybill(const QString& number, const QString& series, const QString& day,
                     const QString& delivered = {}, const QString& note = {}) {
    return insert("O_PARPAV", {{"NR_PAVADZ", number},
                               {"PZ_SERIJA", series},
                               {"DATUMS", At(day)},
                               {"DAT_PIEGADE", delivered.isEmpty() ? Value{} : At(delivered)},
                               {"KOMENTARS", note}});
  }

  TPrTransportesanasAtskaite report{owner()};
};

TEST_F(Transport, ListsTheWaybillsOfProductsWithTheirDaysOnTheRoad) {
  const QStringList lines = pages(report.run(), "TransportesanasAtskaite");
  EXPECT_THAT(lines, testing::IsSupersetOf({"Transportēšanas atskaite 01.03.2026-31.03.2026"}));
  EXPECT_THAT(lines.filter(QRegularExpression{"^(10|9) "}),
              ElementsAre("10 Āraišu sēta, SIA Viesu nams Ārsienas panelis Māja A 02.03.2026 "
                          "04.03.2026 3 6,5 Nodots 05.03.",
                          "9 Bērziņa Ilze Ģimenes māja Jumta panelis Māja B 31.03.2026"));
  EXPECT_THAT(sheet("TransportesanasAtskaite.XLSX"),
              ElementsAre(R"(["PAVADZĪMESNR","KLIENTS","PROJEKTANOSAUKUMS","PRODUKTS",)"
                          R"("MODULAMAJASNOSAUKUMS","IZSUTITSNORAZOTNES","SANEMTSGALAMERKI",)"
                          R"("TRANSPORTESANASDIENUSKAITS","NODOTSBUVNIECIBAI","DAUDZUMS"])",
                          R"(["10","Āraišu sēta, SIA","Viesu nams","Ārsienas panelis","Māja A",)"
                          R"("02.03.2026","04.03.2026 12:00:00",2.5,"Nodots 05.03.",6.5])",
                          R"(["9","Bērziņa Ilze","Ģimenes māja","Jumta panelis","Māja B",)"
                          R"("31.03.2026 15:00:00",null,0,null,0])"));
}

TEST_F(Transport, APeriodWithoutWaybillsPrintsItsFrameAlone) {
  report.PeriodFrom = report.PeriodTo = At("01.01.2026");
  const QStringList lines = pages(report.run(), "TransportesanasAtskaite-tukša");
  EXPECT_THAT(lines, ElementsAre(Has("SIA Mazā darbnīca"), "Lappuse : 1",
                                 "Transportēšanas atskaite 01.01.2026-01.01.2026",
                                 Has("Pārvietošanas"), Has("pavadzīmes"), Has("numurs")));
  EXPECT_THAT(sheet("TransportesanasAtskaite.XLSX"), ElementsAre(Has("PAVADZĪMESNR")));
}

}  // namespace
