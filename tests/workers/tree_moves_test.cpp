#include "common/ui/hierarchy_tree.h"
#include "platform/db/unit_of_work.h"
#include "support/window_test.h"
#include "workers/tree_rows.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/nodalas_sar.h"

namespace {

class TreeMoves : public WindowTest {
 protected:
  TreeMoves() : WindowTest(Shop::Sample) {}

  QStringList parents(const QString& keys) {
    return stored("SELECT ISN, ISPARENT FROM N_AGENTS WHERE ISN IN (" + keys + ") ORDER BY ISN");
  }
};

TEST_F(TreeMoves, AreRefusedUnderTheRowItselfItsBranchAGoneRowOrALoop) {
  Db().update("N_AGENTS", 103, {{"ISPARENT", 102}});
  const Key a = insert("N_AGENTS", {{"GNOS", "A"}});
  const Key b = insert("N_AGENTS", {{"ISPARENT", a}, {"GNOS", "B"}});
  Db().update("N_AGENTS", a, {{"ISPARENT", b}});
  const Key c = insert("N_AGENTS", {{"ISPARENT", a}, {"GNOS", "C"}});
  const Key orphan = insert("N_AGENTS", {{"ISPARENT", 999}, {"GNOS", "D"}});
  struct Case {
    Key moved;
    Key target;
    QString refusal;
  };
  for (const auto& [moved, target, refusal] : std::vector<Case>{
           {111, 111, "Pašu zem sevis pārvietot nedrīkst !!!"},
           {102, 131, "Pārvietot zem sava apakšzara nedrīkst !!!"},
           {151, 998,
            "Ieraksts, zem kura pārvietot, nav atrasts, to ir izdzēsis cits lietotājs !!!"},
           {151, c, "Pārvietot nedrīkst, augstāko līmeņu ieraksti veido noslēgtu loku !!!"},
           {151, orphan, ""},
           {103, 104, ""}}) {
    EXPECT_EQ(
        FailureOf([moved = moved, target = target] { CheckMoveUnder("N_AGENTS", moved, target); }),
        refusal)
        << moved << " " << target;
  }
}

TEST_F(TreeMoves, AreCheckedAgainOnTheRowsAsTheyAreWhenWritten) {
  CheckMoveUnder("N_AGENTS", 151, 111);
  otherSeat().update("N_AGENTS", 101, {{"ISPARENT", 151}});
  EXPECT_EQ(FailureOf([] { MoveUnder("N_AGENTS", 151, 111); }),
            "Pārvietot zem sava apakšzara nedrīkst !!!");
  EXPECT_THAT(parents("101, 151"), ElementsAre("101|151", "151|0"));

  otherSeat().update("N_AGENTS", 101, {{"ISPARENT", 0}});
  {
    UnitOfWork rival{otherSeat()};
    otherSeat().update("N_AGENTS", 101, {{"ISPARENT", 151}});
    EXPECT_THAT(FailureOf([] { MoveUnder("N_AGENTS", 151, 111); }), Has("cits lietotājs"));
  }
  EXPECT_THAT(parents("101, 151"), ElementsAre("101|0", "151|0"));
  MoveUnder("N_AGENTS", 151, 111);
  EXPECT_THAT(parents("151"), ElementsAre("151|111"));
}

TEST_F(TreeMoves, ADraggedNodeMovesUnderTheTargetAfterAYes) {
  logInAs("ANNA", "!?_TTFT");
  TAgentiSar& window = use(Ensure(AgentiSar, owner()));
  drag("TreeView1", "Uldis Žagars", "Zāģētāji");
  drag("TreeView1", "Uldis Žagars", "btClose");
  EXPECT_THAT(messages(), ElementsAre("Jums nav tiesības pārvietot aģentus !!!",
                                      "Jums nav tiesības pārvietot aģentus !!!"));

  logInAs("ANNA", "!?_TTTT");
  window.hide();
  use(window);
  drag("TreeView1", "Uldis Žagars", "btClose");
  drag("TreeView1", "Uldis Žagars", "Uldis Žagars");
  drag("TreeView1", "Zāģētāji", "Andris Kalniņš");
  EXPECT_THAT(messages(), ElementsAre("Pašu zem sevis pārvietot nedrīkst !!!",
                                      "Pārvietot zem sava apakšzara nedrīkst !!!"));
  answerNo();
  drag("TreeView1", "Uldis Žagars", "Zāģētāji");
  answerYes();
  drag("TreeView1", "Uldis Žagars", "Zāģētāji");
  EXPECT_THAT(questions(),
              testing::Each("Vai tiešām vēlaties pārvietot Uldis Žagars zem Zāģētāji ?"));
  EXPECT_THAT(parents("151"), ElementsAre("151|101"));
  QStringList tree = items("TreeView1");
  EXPECT_THAT(tree.mid(tree.size() - 4),
              ElementsAre("Zāģētāji", "  Andris Kalniņš", "  Ģirts Ozols", "  Uldis Žagars"));

  answerYes();
  drag("TreeView1", "Zāģētāji");  // below the last node
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties pārvietot Zāģētāji uz pirmo līmeni ?"));
  EXPECT_THAT(parents("101"), ElementsAre("101|0"));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(TreeMoves, AStationMovesUnderAnotherLikeAWorker) {
  use(Ensure(NodalasSar, owner()));
  answerYes();
  drag("TreeView1", "Gatavā produkcija", "Sienu līnija");
  EXPECT_THAT(questions(),
              ElementsAre("Vai tiešām vēlaties pārvietot Gatavā produkcija zem Sienu līnija ?"));
  EXPECT_THAT(items("TreeView1"), Contains("    Gatavā produkcija"));
  EXPECT_THAT(stored("SELECT ISPARENT FROM N_DEPART WHERE ISN = 102"), ElementsAre("104"));
}

TEST(RowTreeSpots, AreANodesTextAndIndentationOnly) {
  RowTree tree;
  tree.resize(300, 200);
  QTreeWidgetItem* team = NewTreeNode("Komanda", 1);
  team->addChild(NewTreeNode("Darbinieks", 2));
  tree.addTopLevelItem(team);
  tree.expandAll();
  tree.show();
  const QRect member = tree.visualItemRect(team->child(0));
  const QRect top = tree.visualItemRect(team);
  QTreeWidgetItem* node = nullptr;
  const auto spot = [&](QPoint point) { return tree.spotAt(point, &node); };
  EXPECT_EQ(spot({member.left() + 3, member.center().y()}), RowTree::Spot::Node);
  EXPECT_EQ(node, team->child(0));
  EXPECT_EQ(spot({2, member.center().y()}), RowTree::Spot::Node);
  EXPECT_EQ(spot({top.left() - 5, top.center().y()}), RowTree::Spot::Elsewhere);
  EXPECT_EQ(spot({280, top.center().y()}), RowTree::Spot::Elsewhere);
  EXPECT_EQ(spot({20, 180}), RowTree::Spot::BelowTheNodes);
  EXPECT_EQ(node, nullptr);
}

}  // namespace
