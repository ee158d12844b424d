#include "catalogue/ui/goods_catalogue.h"

#include "common/rights.h"
#include "common/scramble.h"
#include "platform/seat/settings.h"
#include "support/window_test.h"

namespace {

class Catalogue : public WindowTest {
 protected:
  Catalogue() : WindowTest(Shop::Sample) {}

  void open() { use(Ensure(n_klprec, owner())); }
  QStringList names() { return column("grdN_KLPREC", "Nosaukums"); }
  QString selected() {
    return names().value(control<QTableView>("grdN_KLPREC").currentIndex().row());
  }
};

TEST_F(Catalogue, ShowsTheChosenGroupsGoodsSortedAndColoured) {
  Db().execute("UPDATE N_KLPREC SET COLOR = 255 WHERE ISN = 302");
  open();
  EXPECT_THAT(items("TreeView1"),
              ElementsAre("Darbi", "  Apdare", "  Montāža", "  Sagatavošana", "Instrumenti",
                          "Materiāli", "  Izolācija", "  Kokmateriāli", "  Stiprinājumi",
                          "Nav noteikts", "Produkti", "  Pārsegumi un jumti", "  Sienas"));
  EXPECT_EQ(control<QTreeWidget>("TreeView1").currentItem()->text(0), "Darbi");
  EXPECT_THAT(names(), IsEmpty());

  choose("TreeView1", "Kokmateriāli");
  snap();
  EXPECT_THAT(items("grdN_KLPREC"), ElementsAre("Apdares dēlis 21x145|K303|m2|15,73|252",
                                                "Brusa C24 45x195|K301|m|4,84|1152",
                                                "OSB plāksne 12 mm|K302|m2|8,47|432"));
  const QAbstractItemModel& model = *control<QTableView>("grdN_KLPREC").model();
  EXPECT_EQ(model.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor{Qt::red});
  EXPECT_FALSE(model.index(1, 0).data(Qt::ForegroundRole).isValid());

  clickTitle("grdN_KLPREC", "Cena ar PVN");
  EXPECT_THAT(column("grdN_KLPREC", "Cena ar PVN"), ElementsAre("4,84", "8,47", "15,73"));
  clickTitle("grdN_KLPREC", "Cena ar PVN");
  EXPECT_THAT(column("grdN_KLPREC", "Cena ar PVN"), ElementsAre("15,73", "8,47", "4,84"));
}

TEST_F(Catalogue, KeepsItsSortButTakesNoStoredSortOfAnotherList) {
  Settings{"PrecesKlasif"}.setText("Kartiba", "PARDCENA1 DESC");
  open();
  choose("TreeView1", "Kokmateriāli");
  EXPECT_THAT(column("grdN_KLPREC", "Cena ar PVN"), ElementsAre("15,73", "8,47", "4,84"));
  clickTitle("grdN_KLPREC", "Artikuls");
  endProgram();
  EXPECT_EQ(Settings{"PrecesKlasif"}.text("Kartiba"), "ARTIKULS");

  Settings{"PrecesKlasif"}.setText("Kartiba", "1 DESC");
  open();
  choose("TreeView1", "Kokmateriāli");
  EXPECT_THAT(names(),
              ElementsAre("Apdares dēlis 21x145", "Brusa C24 45x195", "OSB plāksne 12 mm"));
}

TEST_F(Catalogue, SearchesAllGroupsByNameOrArticle) {
  open();
  const std::vector<std::pair<QString, QStringList>> cases{
      {"PLĒVE", {"Iepakojuma plēve", "Tvaika barjeras plēve"}},
      {"K30",
       {"Akmens vate 200 mm", "Apdares dēlis 21x145", "Brusa C24 45x195", "Iepakojuma plēve",
        "Koka skrūves 5x80", "Naglas 3,1x90", "OSB plāksne 12 mm", "Tvaika barjeras plēve"}},
      {"%", {}},
      {QString{26, 'K'}, {}},
      {QString{251, 'a'}, {}},
  };
  for (const auto& [text, found] : cases) {
    type("shMeklet", text + "\r");
    EXPECT_EQ(names(), found) << text;
  }
  choose("TreeView1", "Instrumenti");
  EXPECT_EQ(text("shMeklet"), "");
  EXPECT_THAT(names(), ElementsAre("Leņķzāģis", "Naglotājs", "Skrūvgriezis"));
}

TEST_F(Catalogue, PicksGoodsShownInTheirOwnGroup) {
  inNextDialog([&] {
    EXPECT_EQ(control<QTreeWidget>("TreeView1").currentItem()->text(0), "Izolācija");
    EXPECT_EQ(control<QTableView>("grdN_KLPREC").currentIndex().row(), 0);
    clickRow("grdN_KLPREC", 2);
    press(Qt::Key_Return);
  });
  EXPECT_EQ(PickGoods(owner(), 304), 305);

  inNextDialog([&] {
    EXPECT_EQ(selected(), "Tvaika barjeras plēve") << "the last pick";
    click("Atlikt");
  });
  EXPECT_EQ(PickGoods(owner()), 0);

  inNextDialog([&] { EXPECT_EQ(selected(), "Brusa C24 45x195"); });
  EXPECT_EQ(PickGoods(owner(), 301), 0) << "closed without a pick";

  inNextDialog([&] { doubleClickRow("grdN_KLPREC", 0); });
  EXPECT_EQ(PickGoods(owner()), 304);
  EXPECT_FALSE(n_klprec->isVisible());
}

TEST_F(Catalogue, HonoursTheUsersRightsGroupsAndPrices) {
  logInAs("ANNA", "!@_TFFF");
  otherSeat().execute(
      "UPDATE O_USERS SET PRGRUPAS = '111,130', AIZLIEGTCENAS = '|3||1|' WHERE GNOS = :GNOS",
      {{"GNOS", ScrambleText("ANNA")}});
  LoadUserRights("ANNA");
  open();
  EXPECT_THAT(items("TreeView1"), ElementsAre("Instrumenti", "Kokmateriāli"));
  EXPECT_THAT(items("grdN_KLPREC"),
              ElementsAre("Leņķzāģis|K501|gab|", "Naglotājs|K502|gab|", "Skrūvgriezis|K503|gab|"));
  for (const auto* name : {"NewN_KLPREC", "SpKopetJaunam", "SpDzestPreci", "Kop1"})
    EXPECT_FALSE(isEnabled(name)) << name;
}

}  // namespace
