#include "catalogue/groups.h"
#include "catalogue/ui/goods_catalogue.h"
#include "support/window_test.h"

namespace {

class GoodsGroups : public WindowTest {
 protected:
  GoodsGroups() : WindowTest(Shop::Sample) { use(Ensure(n_klprec, owner())); }

  QString chosenGroup() { return control<QTreeWidget>("TreeView1").currentItem()->text(0); }
};

TEST_F(GoodsGroups, AreMadeAndMovedButNeverUnderThemselves) {
  at("18.03.2026 9:30");
  inNextDialog([&] {
    snap();
    click("SaglabatN_PRGRUP");
    EXPECT_THAT(messages(), ElementsAre("Nav ievadīts grupas nosaukums !!!"));
    type("GNOS", "Jumti");
    choose("ISPARENT", "Produkti");
    click("SaglabatN_PRGRUP");
  });
  click("btJaunaGrupa");
  EXPECT_EQ(chosenGroup(), "Jumti");
  EXPECT_THAT(items("TreeView1"), Contains("  Jumti"));
  const QStringList made =
      stored("SELECT ISN, ISPARENT, IEVDAT, IEVLAIKS, IEVKODS FROM N_PRGRUP WHERE GNOS = 'Jumti'");
  ASSERT_EQ(made.size(), 1);
  EXPECT_EQ(made[0].section('|', 1), "120|18.03.2026|9:30:00|ADMIN");
  const QString key = made[0].section('|', 0, 0);

  choose("TreeView1", "Produkti");
  inNextDialog([&] {
    EXPECT_THAT(items("ISPARENT"), Not(Contains("Produkti")));
    EXPECT_THAT(items("ISPARENT"), Not(Contains("Jumti")));
    EXPECT_THAT(items("ISPARENT"), Contains("(pirmais līmenis)"));
    choose("ISPARENT", "Materiāli");
    click("SaglabatN_PRGRUP");
  });
  click("btLabotGrupu");
  EXPECT_THAT(items("TreeView1"), Contains("    Jumti"));
  EXPECT_EQ(chosenGroup(), "Produkti");
  EXPECT_THAT(changeLog(), ElementsAre("J|N_PRGRUP|" + key, "L|N_PRGRUP|120"));

  choose("TreeView1", "Nav noteikts");
  click("btLabotGrupu");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, labot nevar !!!"));
}

TEST_F(GoodsGroups, CannotBeSavedUnderTheirOwnSubgroups) {
  Dataset group{Db(), "N_PRGRUP"};
  group.openRow(110);
  group.edit();
  group.set("ISPARENT", 111);
  EXPECT_EQ(FailureOf([&] { SaveGoodsGroup(group); }),
            "Grupu nevar pakārtot tai pašai vai tās apakšgrupai !!!");
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(GoodsGroups, AreDeletedOnlyWhenEmptyAndConfirmed) {
  const Key empty = insert("N_PRGRUP", {{"ISPARENT", 130}, {"GNOS", "Tukša"}});
  const std::vector<std::pair<QString, QString>> refused{
      {"Nav noteikts", "Tas ir sistēmas parametrs, dzēst nevar !!!"},
      {"Materiāli", "Dzēst nedrīkst, dotajai grupai ir apakšgrupas !!!"},
      {"Izolācija", "Dzēst nedrīkst, dotajā grupā ir preces !!!"},
  };
  for (const auto& [group, message] : refused) {
    choose("TreeView1", group);
    click("btDzestGrupu");
    EXPECT_THAT(messages(), ElementsAre(message)) << group;
  }
  n_klprec->close();
  use(*n_klprec);
  choose("TreeView1", "Tukša");
  answerNo();
  click("btDzestGrupu");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Tukša ?"));
  answerYes();
  click("btDzestGrupu");
  EXPECT_EQ(chosenGroup(), "Instrumenti");
  EXPECT_THAT(stored("SELECT ISN FROM N_PRGRUP WHERE ISN = :ISN", {{"ISN", empty}}), IsEmpty());
  EXPECT_THAT(changeLog(), ElementsAre("D|N_PRGRUP|" + QString::number(empty)));
}

}  // namespace
