#include "reports/ui/materialu_apjoms.h"

#include <QRegularExpression>

#include "small_shop.h"

namespace {

/// Works of a panel not yet handed to production, on this Wednesday 18.03.2026 at 9:00, and what
/// the stores hold of their materials.
class MaterialVolume : public SmallShop {
 protected:
  MaterialVolume() {
    const Key base = insert("N_DEPART", {{"GNOS", "Noliktava"}, {"BAZE_FLAG", "T"}});
    const Key line = station("Sienu līnija");
    const Key timber = goods("Brusa", {{"MERVIENIBA", "m"}});
    const Key nails = goods("Naglas", {{"MERVIENIBA", "kg"}});
    const Key film = goods("Plēve", {{"MERVIENIBA", "m2"}});
    stock(timber, base, 10);
    stock(timber, line, 5);
    stock(nails, base, 6);

    const Key panel = product(goods("Sienas panelis"), {{"STATUSS", 0}});
    const Key framing =
        work(panel, goods("Karkasa montāža"), {}, {{"PLAN_START", At("20.03.2026 09:00")}});
    material(framing, timber, 6);
    material(framing, nails, 6);
    const Key cladding = work(panel, goods("Apšūšana"), {},
                              {{"PLAN_START", At("16.03.2026 21:00")}, {"KONTROLE", 2}});
    material(cladding, timber, 6);
    material(cladding, film, 4);
    const Key accepted = work(panel, goods("Krāsošana"), {}, {{"KONTROLE", 3}});
    material(accepted, timber, 100);
    material(work(panel, goods("Zāģēšana"), {}), nails, 8);
  }

  static void stock(Key goods, Key store, double quantity) {
    insert("O_TEKATLIK",
           {{"ISPRECE", goods}, {"ISNODALA", store}, {"NELEGALIZ", "F"}, {"ATLIKUMS", quantity}});
  }

  TPrMaterialuApjoms report{owner()};
};

TEST_F(MaterialVolume, SetsEveryLineOfTheOpenWorksAgainstTheWholeStockOfTheBaseStore) {
  const QStringList lines = pages(report.run(), "MaterialuApjoms");
  EXPECT_THAT(lines, Contains("Materiālu apjoms uz 18.03.2026"));
  EXPECT_THAT(lines.filter(QRegularExpression{"^(Naglas|Brusa|Plēve) "}),
              ElementsAre("Naglas 2 kg 6 8 Sienas panelis Zāģēšana",
                          "Brusa m -2 10 6 Sienas panelis Apšūšana 16.03.2026",
                          "Plēve 4 m2 -2 0 4 Sienas panelis Apšūšana 16.03.2026",
                          "Brusa m 2 10 6 Sienas panelis Karkasa montāža 20.03.2026",
                          "Naglas kg 2 6 6 Sienas panelis Karkasa montāža 20.03.2026"));
  EXPECT_THAT(sheet("MaterialuApjoms.XLSX"),
              ElementsAre(R"(["MATERIALS","PIETRUKSTNEPIECIESAMSPASUTIT","MERVIENIBA",)"
                          R"("ATLIKUSODIENUSKAITS","DAUDZUMSNOLIKTAVA","DAUDZUMSDARBAPABEIGSANAI",)"
                          R"("PRODUKTS","DARBS","PLANOTAISDARBASAKUMADATUMS"])",
                          R"(["Naglas",2,"kg",0,6,8,"Sienas panelis","Zāģēšana"])",
                          R"(["Brusa",0,"m",-2,10,6,"Sienas panelis","Apšūšana",)"
                          R"("16.03.2026 21:00:00"])",
                          R"(["Plēve",4,"m2",-2,0,4,"Sienas panelis","Apšūšana",)"
                          R"("16.03.2026 21:00:00"])",
                          R"(["Brusa",0,"m",2,10,6,"Sienas panelis","Karkasa montāža",)"
                          R"("20.03.2026 9:00:00"])",
                          R"(["Naglas",0,"kg",2,6,6,"Sienas panelis","Karkasa montāža",)"
                          R"("20.03.2026 9:00:00"])"));
}

TEST_F(MaterialVolume, WithNoBaseStoreTheStockOfEveryStoreCounts) {
  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = 'F'");
  report.run();
  EXPECT_THAT(sheet("MaterialuApjoms.XLSX"),
              Contains(R"(["Brusa",0,"m",-2,15,6,"Sienas panelis","Apšūšana",)"
                       R"("16.03.2026 21:00:00"])"));
}

TEST_F(MaterialVolume, TheDustOfAStocksMovesIsNoShortage) {
  const Key glue = goods("Līme", {{"MERVIENIBA", "l"}});
  stock(glue, 1, 0.7 - 0.4);  // 0.7 l in, 0.4 l out: a hair less than 0.3 in doubles
  material(work(product(goods("Jumta panelis")), goods("Līmēšana"), {}), glue, 0.3);
  Db().execute("UPDATE N_DEPART SET BAZE_FLAG = 'F'");
  EXPECT_THAT(pages(report.run(), "MaterialuApjoms-dust"),
              Contains("Līme l 0,3 0,3 Jumta panelis Līmēšana"));
  EXPECT_THAT(sheet("MaterialuApjoms.XLSX"),
              Contains(R"(["Līme",0,"l",0,0.3,0.3,"Jumta panelis","Līmēšana"])"));
}

}  // namespace
