#include <QTreeWidgetItemIterator>

#include "common/ui/hierarchy_tree.h"
#include "support/shop_test.h"

namespace {

class Hierarchy : public ShopTest {
 protected:
  Hierarchy() : ShopTest(Shop::Sample) {}

  /// Each node as "key name", indented by its level.
  QStringList fill(const QString& table, bool include3D = true, bool allowAll = false) {
    QTreeWidget tree;
    FillHierarchyTree(table, &tree, 0, 0, include3D, allowAll);
    QStringList lines;
    for (QTreeWidgetItemIterator node{&tree}; *node; ++node) {
      int depth = 0;
      for (auto* above = (*node)->parent(); above; above = above->parent()) ++depth;
      lines << QString(depth * 2, ' ') + QString::number(NodeKey(*node)) + ' ' + (*node)->text(0);
    }
    return lines;
  }
};

TEST_F(Hierarchy, StationsFollowTheirParentsInNameOrderWithinTheUsersLimit) {
  insert("N_DEPART", {{"ISN", 107}, {"ISPARENT", 104}, {"GNOS", "Āmuri"}});
  insert("N_DEPART", {{"ISN", 108}, {"ISPARENT", 103}, {"GNOS", "3D noliktava"}, {"FLAG_3D", "T"}});
  insert("N_DEPART", {{"ISN", 109}, {"ISPARENT", 108}, {"GNOS", "Plaukts"}});
  insert("N_DEPART", {{"ISN", 110}, {"GNOS", "Bez vecāka"}});
  // A loop that no stored parent leads into from the top.
  insert("N_DEPART", {{"ISN", 111}, {"ISPARENT", 112}, {"GNOS", "Cilpa A"}});
  insert("N_DEPART", {{"ISN", 112}, {"ISPARENT", 111}, {"GNOS", "Cilpa B"}});
  EXPECT_THAT(fill("N_DEPART", false),
              ElementsAre("110 Bez vecāka", "102 Gatavā produkcija", "101 Materiālu noliktava",
                          "1 Nav noteikts", "103 Ražošanas cehs", "  106 Jumtu līnija",
                          "  105 Pārsegumu līnija", "  104 Sienu līnija", "    107 Āmuri"));

  MainFormDati->UserStations = "103,104, 107,109";
  EXPECT_THAT(fill("N_DEPART", true),
              ElementsAre("103 Ražošanas cehs", "  104 Sienu līnija", "    107 Āmuri"));
  MainFormDati->UserRightFlags.PARV_VISAS_NOD = true;
  EXPECT_THAT(fill("N_DEPART", false), testing::SizeIs(3));
  EXPECT_THAT(fill("N_DEPART", true, true), Contains("    109 Plaukts"));
}

TEST_F(Hierarchy, WorkersStandAtTheTopAndTeamsShowTheirMembersToo) {
  Db().update("N_AGENTS", 103, {{"ISPARENT", 102}});  // a team within a team
  Db().update("N_AGENTS", 101, {{"ISPARENT", {}}});
  EXPECT_THAT(fill(kAgentsMode),
              testing::ElementsAreArray(
                  QStringList{"111 Andris Kalniņš", "131 Edgars Vītols",    "112 Ģirts Ozols",
                              "161 Inese Šmite",    "121 Jānis Liepa",      "132 Kārlis Eglītis",
                              "142 Līga Āboliņa",   "122 Māris Krūmiņš",    "1 Nav noteikts",
                              "141 Pēteris Zariņš", "151 Uldis Žagars",     "104 Apdares brigāde",
                              "  142 Līga Āboliņa", "  141 Pēteris Zariņš", "102 Karkasa brigāde",
                              "  121 Jānis Liepa",  "  122 Māris Krūmiņš",  "  103 Siltinātāji",
                              "101 Zāģētāji",       "  111 Andris Kalniņš", "  112 Ģirts Ozols"}));
  EXPECT_THAT(statementsOf([this] { fill(kAgentsMode); }), testing::SizeIs(1));
}

}  // namespace
