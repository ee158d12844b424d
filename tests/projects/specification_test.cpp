#include "catalogue/catalogue_picker.h"
#include "projects_fixture.h"
#include "support/read_back.h"

namespace {

class Specification : public ProjectsWindow {
 protected:
  /// The rows of P-102, for the product "Ārsienas panelis": Brusa, OSB and Apdares dēlis from
  /// Kurzemes kokzāģētava, Akmens vate from Siltuma nams; places "Karkass" and "Fasāde".
  void openSpecification() {
    open();
    clickRow("grdZQ_O_PASUT_HD", 1);
    choose("pgProjekti", "Specifikācija");
  }
  /// Picks the first goods that the catalogue finds by the text.
  void pick(const QString& button, const QString& search) {
    PickFromCatalogue(*this, button, search);
  }
  QStringList rows() { return items("grdZQ_O_SPEC"); }
};

TEST_F(Specification, ANewRowIsCheckedAndTheNextStartsWithItsProduct) {
  openSpecification();
  EXPECT_THAT(rows(), ElementsAre("Ārsienas panelis|Karkass|Kokmateriāli|Brusa C24 45x195|60|m|"
                                  "Kurzemes kokzāģētava, SIA|||",
                                  Has("OSB"), Has("Apdares"), Has("Akmens")));
  click("btNewSpec");
  EXPECT_EQ(focused(), "VIETA");
  EXPECT_THAT(items("VIETA"), UnorderedElementsAre("Karkass", "Fasāde"));
  const std::vector<std::tuple<std::function<void()>, QString, QString>> refusals{
      {[] {}, "Nav izvēlēta specifikācija !!!", "btSpecifikacija"},
      {[this] { pick("btSpecifikacija", "Tvaika"); }, "Nav izvēlēts produkts !!!",
       "btSpecifProdukts"},
      {[this] { pick("btSpecifProdukts", "Jumta"); }, "Nav izvēlēts piegādātājs !!!",
       "cmbSpecIsklient"},
      {[this] { choose("cmbSpecIsklient", "Siltuma nams, SIA"); }, "Nav ievadīts daudzums !!!",
       "DAUDZUMS"},
  };
  for (const auto& [steps, message, control] : refusals) {
    steps();
    click("btSaveSpec");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(focused(), control);
  }
  EXPECT_EQ(text("MERVIENIBA"), "m2");
  type("DAUDZUMS", "-2.5");
  type("VIETA", "Jumts");
  type("PAPILDUS1", "Pārlaidums");
  click("btSaveSpec");
  snap("specifikacija");
  EXPECT_EQ(rows().last(),
            "Jumta panelis|Jumts|Izolācija|Tvaika barjeras plēve|-2,5|m2|Siltuma nams, SIA||"
            "Pārlaidums|");
  EXPECT_THAT(stored("SELECT ISZQPASUTHD, ISPRODUKTS, ISPRECE, ISKLIENT, SASKANOTS, IEVDAT FROM "
                     "O_ZQ_SPEC WHERE VIETA = 'Jumts'"),
              ElementsAre("102|404|305|112|NULL|NULL"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, DATUMS, BAZE FROM O_OPERACIJAS"),
              ElementsAre("J|P-102|06.02.2026|O_ZQ_SPEC"));

  restart();
  choose("pgProjekti", "Specifikācija");
  click("btNewSpec");
  EXPECT_EQ(text("PRODUKTS"), "Jumta panelis");
  EXPECT_THAT(items("VIETA"), Contains("Jumts"));
}

TEST_F(Specification, AProductPickedForAnEditedRowIsNoDefault) {
  openSpecification();
  click("btNewSpec");
  pick("btSpecifProdukts", "Jumta");
  clickRow("grdZQ_O_SPEC", 0);
  click("btEditSpec");
  pick("btSpecifProdukts", "Starpsienas");
  pick("btSpecifikacija", "Naglas");
  click("btSaveSpec");
  EXPECT_THAT(rows().first(), Has("Starpsienas panelis|Karkass|Stiprinājumi|Naglas 3,1x90|60|kg|"));
  EXPECT_THAT(stored("SELECT TAUSTINS, PIEZIMES2 FROM O_OPERACIJAS"),
              ElementsAre(Has("L|ISPRODUKTS:401->402 | ISPRECE:301->306 | ")));
  click("btNewSpec");
  EXPECT_EQ(text("PRODUKTS"), "Jumta panelis");

  // Outside editing a pick changes nothing.
  clickRow("grdZQ_O_SPEC", 0);
  pick("btSpecifProdukts", "Jumta");
  EXPECT_THAT(rows().first(), Has("Starpsienas panelis"));
}

TEST_F(Specification, EveryTitleSortsTheRows) {
  openSpecification();
  const std::vector<std::tuple<QString, QString, QStringList>> cases{
      {"Specifikācija", "Daudz.", {"120", "100", "60", "80"}},
      {"Piegādātājs",
       "Piegādātājs",
       {"Kurzemes kokzāģētava, SIA", "Kurzemes kokzāģētava, SIA", "Kurzemes kokzāģētava, SIA",
        "Siltuma nams, SIA"}},
      {"Vieta", "Vieta", {"Fasāde", "Fasāde", "Karkass", "Karkass"}},
      {"Daudz.", "Daudz.", {"60", "80", "100", "120"}},
  };
  for (const auto& [title, shown, cells] : cases) {
    clickTitle("grdZQ_O_SPEC", title);
    EXPECT_THAT(column("grdZQ_O_SPEC", shown), testing::ElementsAreArray(cells)) << title;
  }
  for (const auto* title :
       {"Produkts", "Darbs", "Mērvien.", "Piezīmes", "Papildus 1", "Papildus 2"}) {
    clickTitle("grdZQ_O_SPEC", title);
    EXPECT_EQ(rows().size(), 4) << title;
  }
}

TEST_F(Specification, TheSelectedRowsAreDeletedUnlessTheProjectsDayIsLocked) {
  openSpecification();
  clickRow("grdZQ_O_SPEC", 0);
  clickRow("grdZQ_O_SPEC", 2, Qt::ShiftModifier);
  answerYes();
  click("btDeleteSpec");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_THAT(column("grdZQ_O_SPEC", "Specifikācija"), ElementsAre("Akmens vate 200 mm"));
  EXPECT_THAT(stored("SELECT TAUSTINS, NUMURS, BAZE FROM O_OPERACIJAS"),
              ElementsAre("D|P-102|O_ZQ_SPEC", "D|P-102|O_ZQ_SPEC", "D|P-102|O_ZQ_SPEC"));

  lockDay("06.02.2026");
  click("btDeleteSpec");
  click("btEditSpec");
  type("DAUDZUMS", "1");
  click("btSaveSpec");
  EXPECT_THAT(messages(), ElementsAre("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!",
                                      "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
}

TEST_F(Specification, PickedProductsAreAddedToTheProjectsProductText) {
  open();
  const std::vector<std::pair<QString, QString>> cases{
      {"", "Jumta panelis"},
      {"A", "AJumta panelis"},
      {"Siena", "Siena,Jumta panelis"},
  };
  for (const auto& [before, after] : cases) {
    click("BtEdit");
    type("PRODUKTI_LIST", before);
    pick("btProdukti", "Jumta");
    EXPECT_EQ(text("PRODUKTI_LIST"), after);
    clickRow("grdZQ_O_PASUT_HD", 0);
  }
  pick("btProdukti", "Jumta");
  EXPECT_EQ(text("PRODUKTI_LIST"), "");
}

TEST_F(Specification, PrintShowsTheCurrentRowsProduct) {
  openSpecification();
  clickRow("grdZQ_O_SPEC", 3);
  inNextDialog([this] {
    snap("Specifikacija");
    EXPECT_EQ(window().windowTitle(), "Specifikācija");
    EXPECT_EQ(text("lbLappuse"), "1 / 1");
  });
  click("btPrintSpec");
  EXPECT_EQ(SheetRows(inFolder("Specifikacija.XLSX")).size(), 5);
}

}  // namespace
