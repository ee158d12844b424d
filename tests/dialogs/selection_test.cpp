#include "dialogs/selection.h"

#include "support/shop_test.h"

namespace {

std::vector<ListedRow> Rows(std::initializer_list<std::pair<Key, const char*>> rows) {
  std::vector<ListedRow> listed;
  for (const auto& [key, name] : rows) listed.push_back({key, name});
  return listed;
}

struct Case {
  std::vector<ListedRow> ticked;
  bool reversed;
  QString condition;
  QString caption;
};

TEST(Selection, NamesItsKeysInTheFormsOfTheConditionMembers) {
  const auto both = Rows({{105, "Pārsegumu līnija "}, {104, "Sienu līnija"}});
  for (const auto& [ticked, reversed, condition, caption] : std::vector<Case>{
           {{}, false, "", ""},
           {Rows({{104, "Sienu līnija"}}), false, " O_ZQ_TIME.ISNODALA=104", "Sienu līnija"},
           {both, false, " O_ZQ_TIME.ISNODALA IN(104,105) ", "Pārsegumu līnija,Sienu līnija"},
           {Rows({{104, "Sienu līnija"}}), true, " O_ZQ_TIME.ISNODALA NOT IN(104) ",
            "Izņemot: Sienu līnija"},
           {Rows({{104, "A"}, {105, "B"}, {106, "C"}}), false, "", "Atlasīti visi"},
           {{}, true, "", "Atlasīti visi"},
           {Rows({{104, "A"}, {105, "B"}, {106, "C"}}), true, "", ""},
       }) {
    const Selection selection{ticked, reversed, 3};
    EXPECT_EQ(selection.condition("O_ZQ_TIME.ISNODALA"), condition);
    EXPECT_EQ(selection.caption(), caption);
    EXPECT_EQ(selection.restricts(), !condition.isEmpty());
  }
  EXPECT_EQ(Selection(both, false, 3).textCondition("PIEZIMES"), " PIEZIMES IN('104','105') ");

  std::vector<ListedRow> many;
  for (Key key = 1; key <= 200; ++key) many.push_back({key, "Garš nosaukums"});
  EXPECT_EQ(Selection(many, false, 300).caption().size(), 250);
}

class Selections : public ShopTest {
 protected:
  Selections() : ShopTest(Shop::Sample) {}

  static Keys keysOf(SelectionPage page) {
    Keys keys;
    for (const ListedRow& row : ListedRows(page)) keys.push_back(row.key);
    return keys;
  }

  static Selection chosen(const Keys& keys, bool reversed = false, int listed = 1'000'000) {
    std::vector<ListedRow> rows;
    for (const Key key : keys) rows.push_back({key, QString::number(key)});
    return {rows, reversed, listed};
  }
};

TEST_F(Selections, EachPageOffersTheRowsThatAreUsedAsSuch) {
  insert("N_KLPREC", {{"ISPRGRUPA", 104}, {"GNOS", "Krāsošana"}});  // a work that no product has
  EXPECT_THAT(keysOf(SelectionPage::Stations), UnorderedElementsAre(101, 102, 103, 104, 105, 106));
  EXPECT_THAT(keysOf(SelectionPage::Workers),
              UnorderedElementsAre(111, 112, 121, 122, 131, 132, 141, 142, 151, 161));
  EXPECT_THAT(keysOf(SelectionPage::Teams), UnorderedElementsAre(101, 102, 103, 104));
  EXPECT_THAT(keysOf(SelectionPage::Works), UnorderedElementsAre(201, 202, 203, 204, 205));
  EXPECT_THAT(keysOf(SelectionPage::WorkGroups), UnorderedElementsAre(102, 103, 104));
  EXPECT_THAT(keysOf(SelectionPage::Products), UnorderedElementsAre(401, 402, 403, 404));
  EXPECT_THAT(keysOf(SelectionPage::Materials),
              UnorderedElementsAre(301, 302, 303, 304, 305, 306, 307, 308));
}

TEST_F(Selections, ThousandsOfKeysMakeOneCondition) {
  Keys keys{201, 202, 203};
  for (Key key = 100'000; key < 104'000; ++key) keys.push_back(key);
  const QString count = "SELECT COUNT(*) FROM N_KLPREC WHERE";
  EXPECT_EQ(Db().value(count + chosen(keys).condition("N_KLPREC.ISN")).toInt(), 3);
  EXPECT_EQ(Db().value(count + chosen(keys, true).condition("N_KLPREC.ISN")),
            Db().value(count + " ISN NOT IN (201, 202, 203)"));
}

TEST_F(Selections, AnyChosenWorkerNamedInThePlanCounts) {
  const auto plansOf = [](const Selection& workers) {
    QStringList teams;
    for (const Record& row :
         Db().query("SELECT DISTINCT O_ZQ_DARBUPLANS.ISKOMANDA FROM O_ZQ_DARBUPLANS "
                    "JOIN N_AGENTS ON N_AGENTS.ISN = O_ZQ_DARBUPLANS.ISKOMANDA WHERE 1 = 1 AND" +
                    workers.nameCondition("DARBINIEKI") + " ORDER BY 1")) {
      teams << row.at(0).toText();
    }
    return teams;
  };
  // Andris Kalniņš saws in team 101, Jānis Liepa builds frames in team 102, and Uldis Žagars packs
  // alone. Another Andris would not be the first one.
  insert("N_AGENTS", {{"ISPARENT", 0}, {"GNOS", "Andris"}});
  EXPECT_THAT(plansOf(chosen({111, 121})), ElementsAre("101", "102"));
  EXPECT_THAT(plansOf(chosen({111, 121}, true)), ElementsAre("103", "104", "151"));
  EXPECT_THAT(plansOf(chosen({151})), ElementsAre("151"));
  EXPECT_THAT(
      plansOf(chosen({Db().value("SELECT ISN FROM N_AGENTS WHERE GNOS = 'Andris'").toInt()})),
      IsEmpty());
}

TEST_F(Selections, ProductKeysInNotesAreComparedAsTexts) {
  const Key order = insert("O_PASPAV", {{"DATUMS", kTestMorning}, {"NR_PAVADZ", "P-1"}});
  for (const char* note : {"401", "Jumtam", "402"})
    insert("O_PASPRC", {{"ISPASPAV", order}, {"ISPRECE", 301}, {"PIEZIMES", note}});
  const auto notes = [order](const Selection& products) {
    return Db().rows("SELECT PIEZIMES FROM O_PASPRC WHERE ISPASPAV = :ORDER AND" +
                         products.textCondition("O_PASPRC.PIEZIMES") + " ORDER BY ISN",
                     {{"ORDER", order}});
  };
  EXPECT_EQ(notes(chosen({401})).size(), 1);
  EXPECT_EQ(notes(chosen({401, 404})).size(), 1);
  EXPECT_EQ(notes(chosen({401}, true)).size(), 2);
}

}  // namespace
