#include "platform/seat/settings.h"
#include "products_fixture.h"

namespace {

class ProductsList : public ProductsWindow {
 protected:
  QStringList byKey() {
    clickTitle("grdZQ_O_PRODUKTS", "Isn");
    return items("grdZQ_O_PRODUKTS");
  }
};

TEST_F(ProductsList, EachProductShowsHowFarItHasComeInItsColour) {
  const Key shed = product("Šķūnis");  // no works, not handed over
  const Key idle = product("Nojume");  // handed over, its one work accepted but never clocked
  Db().execute("UPDATE O_ZQ_PRODUKTS SET STATUSS = 1, NODOTS_RAZ = '16.03.2026' WHERE ISN = :ISN",
               {{"ISN", idle}});
  Db().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 3 WHERE ISN = :ISN", {{"ISN", work(idle, 201)}});
  // Taken back out of production, it keeps the usual colour however far its works have come.
  Db().execute("UPDATE O_ZQ_PRODUKTS SET STATUSS = 0 WHERE ISN = 107");
  open();
  snap();
  const QStringList rows = byKey();
  ASSERT_EQ(rows.size(), 14);
  EXPECT_EQ(rows[0],
            "Sienu līnija|Ārsienas panelis|Viesu nams \"Ezerkrasti\"|Pabeigts ražot|"
            "18.02.2026|04.02.2026|04.02.2026|10.02.2026|101");
  EXPECT_EQ(rows[6],
            "Pārsegumu līnija|Pārseguma panelis|Ģimenes māja \"Liepas\"|Uzsākts ražot|"
            "26.03.2026|12.03.2026|12.03.2026||107");
  EXPECT_EQ(rows[9],
            "Sienu līnija|Starpsienas panelis|Rindu māja Mežaparkā|Nodots ražošanā|"
            "01.04.2026|18.03.2026|||110");
  EXPECT_EQ(rows[11], "Sienu līnija|Ārsienas panelis|Pirts ar terasi|Plānošanā|11.06.2026||||112");
  EXPECT_EQ(rows[12],
            "Sienu līnija|Starpsienas panelis|Šķūnis|Plānošanā|||||" + QString::number(shed));
  EXPECT_EQ(rows[13], "Sienu līnija|Starpsienas panelis|Nojume|Nodots ražošanā||16.03.2026|||" +
                          QString::number(idle));
  EXPECT_THAT(colours("grdZQ_O_PRODUKTS"),
              ElementsAre("#008000", "#008000", "#008000", "#008000", "#008000", "#008000", "",
                          "#ff00ff", "#ff00ff", "#0000ff", "#0000ff", "", "", "#0000ff"));
  EXPECT_EQ(text("ShStatuss"), "Pabeigts ražot");
}

TEST_F(ProductsList, TitlesSortTheListAndTheOrderIsKeptForTheNextRun) {
  open();
  const std::vector<std::pair<QString, QString>> cases{{"Uzsākts raž.", "Termiņš"},
                                                       {"Pabeigts raž.", "Termiņš"},
                                                       {"Termiņš", "Termiņš"},
                                                       {"Nodots raž.", "Nodots raž."},
                                                       {"Isn", "Isn"}};
  for (const auto& [title, shown] : cases) {
    clickTitle("grdZQ_O_PRODUKTS", title);
    QStringList cells = column("grdZQ_O_PRODUKTS", shown);
    const auto sortable = [](const QString& cell) {
      return cell.size() == 10 ? cell.mid(6) + cell.mid(3, 2) + cell.left(2)
                               : cell.rightJustified(6);
    };
    QStringList sorted = cells;
    std::ranges::sort(sorted, {}, sortable);
    EXPECT_EQ(cells, sorted) << title;
  }
  clickTitle("grdZQ_O_PRODUKTS", "Stacija");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Stacija").first(), "Jumtu līnija");
  clickTitle("grdZQ_O_PRODUKTS", "Statuss");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Statuss").first(), "Plānošanā");
  clickTitle("grdZQ_O_PRODUKTS", "Produkts");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Produkts").last(), "Starpsienas panelis");
  clickTitle("grdZQ_O_PRODUKTS", "Māja");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Māja").last(), "Viesu nams \"Ezerkrasti\"");

  restart();
  EXPECT_EQ(Settings{"ZQ_Produkti"}.text("KartibaProdukts"), "O_ZQ_PRODUKTS.GNOS_MAJA");
  choose("pgProdukti", "Darbi un materiāli");
  choose("pgProdukti", "Produkti");
  EXPECT_EQ(column("grdZQ_O_PRODUKTS", "Māja").last(), "Viesu nams \"Ezerkrasti\"");

  // A stored order that is none of the list's own is not taken.
  Settings{"ZQ_Produkti"}.setText("KartibaProdukts", "1; DELETE FROM O_ZQ_PRODUKTS");
  restart();
  choose("pgProdukti", "Darbi un materiāli");
  choose("pgProdukti", "Produkti");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_EQ(items("grdZQ_O_PRODUKTS").size(), 12);
}

TEST_F(ProductsList, ThePagesNameTheProductAndTheWorkTheyShow) {
  open();
  clickTitle("grdZQ_O_PRODUKTS", "Isn");
  clickRow("grdZQ_O_PRODUKTS", 1);
  choose("pgProdukti", "Darbi un materiāli");
  EXPECT_EQ(window().windowTitle(), "Produkti \\ Starpsienas panelis");
  EXPECT_EQ(column("grdZQ_O_DARBI", "Isn"), QStringList({"1021", "1022", "1023", "1024", "1025"}));
  clickRow("grdZQ_O_DARBI", 2);
  snap("darbi");
  choose("pgDarbiMateriali", "Materiāli");
  EXPECT_EQ(window().windowTitle(), "Produkti \\ Starpsienas panelis \\ Siltināšana");
  EXPECT_THAT(items("grdZQ_O_MATERIALI"),
              ElementsAre("Akmens vate 200 mm|m2|24|10,00", "Tvaika barjeras plēve|m2|24|1,00"));
  snap("materiali");
  choose("pgDarbiMateriali", "Darbi");
  EXPECT_EQ(text("DARBS"), "Siltināšana");
  choose("pgProdukti", "Produkti");
  EXPECT_EQ(window().windowTitle(), "Produkti");
  EXPECT_EQ(text("Produkts"), "Starpsienas panelis");
}

TEST_F(ProductsList, RightsDecideWhichButtonsServe) {
  logInAs("ANNA", "!I_TFFF!J_TFTF");
  open();
  for (const auto* button : {"btNewProdukts", "btCopyProdukts", "btEditProdukts",
                             "btDeleteProdukts", "btSaveProdukts", "btPrintSpec"}) {
    EXPECT_FALSE(isEnabled(button)) << button;
  }
  EXPECT_TRUE(isEnabled("btQR_Kods") && isEnabled("btMaterialuSaraksts"));
  choose("pgProdukti", "Darbi un materiāli");
  EXPECT_TRUE(isEnabled("btNewDarbi"));
  EXPECT_FALSE(isEnabled("btEditDarbi") || isEnabled("btDeleteDarbi") ||
               isEnabled("btAtjaunotSecibu"));
  choose("pgDarbiMateriali", "Materiāli");
  EXPECT_TRUE(isEnabled("btNewMateriali"));
  EXPECT_FALSE(isEnabled("btEditMateriali"));
}

}  // namespace

namespace {

TEST_F(ProductsList, AProjectOrStationAddedInAnotherWindowIsOfferedOnComingBack) {
  open();
  insert("O_ZQ_PASUT_HD", {{"ISKLIENT", 101},
                           {"ISSTADIJA", 101},
                           {"DATUMS", At("18.03.2026")},
                           {"NUMURS", "P-105"},
                           {"GNOS", "Saunas māja"}});
  insert("N_DEPART", {{"ISPARENT", 103}, {"GNOS", "Logu līnija"}});
  Form elsewhere{owner(), "Projekti"};
  use(elsewhere);
  use(*Produkti);
  EXPECT_THAT(items("ISZQPASUTHD"), Contains("Saunas māja"));
  EXPECT_THAT(items("ISNODALA"), Contains("Logu līnija"));
}

}  // namespace
