#include "clients_test.h"

namespace {

class ClientSearch : public Clients {
 protected:
  ClientSearch() { openList(); }

  /// Finds the text with the search button, and returns the client that is current then.
  QString find(const QString& text) {
    inNextDialog([this, text] { typeKeys(text + "\r"); });
    click("spMekletKlientu");
    return current();
  }
  QString findAgain() {
    press(Qt::Key_F7, Qt::ShiftModifier);
    return current();
  }
};

TEST_F(ClientSearch, TheListsCodesAndNamesComeFirstWhateverTheirCase) {
  otherSeat().update("N_KLIENT", 102, {{"IDKODS", "ab-7"}});
  openList();
  EXPECT_EQ(find("AB-7"), "Bērziņa Ilze");
  EXPECT_FALSE(isEnabled("spTurpinMekl"));
  EXPECT_EQ(find("šķūņu BŪVE, sia"), "Šķūņu būve, SIA");
  EXPECT_FALSE(isEnabled("Turpintmekltklientu1"));
  EXPECT_EQ(focused(), "grdSaraksts");
}

TEST_F(ClientSearch, HitsInTheDatabaseAreSteppedThroughAndComeRound) {
  EXPECT_EQ(find("kokz"), "Kurzemes kokzāģētava, SIA");  // part of a name
  EXPECT_TRUE(isEnabled("spTurpinMekl"));
  EXPECT_EQ(findAgain(), "Kurzemes kokzāģētava, SIA");  // the only hit, shown again

  QStringList shown{find("IELA")};  // in the addresses of six clients
  for (int i = 0; i < 6; ++i) shown << findAgain();
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.begin() + 6).size(), 6);
  EXPECT_EQ(shown[6], shown[0]);
  EXPECT_TRUE(isEnabled("spTurpinMekl"));
}

TEST_F(ClientSearch, PhonesNumbersAndBranchesAreSearchedByTheirOwnWidths) {
  otherSeat().update("N_KLIENT", 104, {{"REGNR", "400030000000104"}});
  const Key branch = insert(
      "N_KL_STRV", {{"ISKLIENT", 112}, {"GNOS", "Jelgavas birojs"}, {"TELEFONS3", "27770112"}});
  EXPECT_EQ(find("27770112"), "Siltuma nams, SIA");
  EXPECT_EQ(find("111-1"), "Kurzemes kokzāģētava, SIA");  // a branch's code
  EXPECT_EQ(find("29000203"), "Čiekuru nami, SIA");       // a branch's second phone
  EXPECT_EQ(find("400030000000104" + QString(5, '9')), "Šķūņu būve, SIA");
  EXPECT_EQ(find("O'Brien"), "Šķūņu būve, SIA");  // nothing: the list stays
  EXPECT_THAT(messages(), ElementsAre("Nav atrasts !!!"));
  EXPECT_GT(branch, 0);
}

TEST_F(ClientSearch, AHitThatTheListLeavesOutIsPassedOver) {
  choose("Burti", "S");
  EXPECT_EQ(find("nam"), "Siltuma nams, SIA");  // and not Čiekuru nami
  EXPECT_EQ(findAgain(), "Siltuma nams, SIA");
  EXPECT_THAT(messages(), IsEmpty());

  choose("Burti", "B");
  EXPECT_EQ(find("nam"), "Bērziņa Ilze");
  EXPECT_THAT(messages(), ElementsAre("Nav atrasts tekošajā burtā !!!"));
  EXPECT_FALSE(isEnabled("spTurpinMekl"));

  choose("Burti", "*");
  EXPECT_EQ(find("Siltuma"), "Siltuma nams, SIA");
  choose("rdPircPiegAtlase", "Pircēji");  // the hit is no longer listed
  findAgain();
  EXPECT_THAT(messages(), ElementsAre("Nav atrasts !!!"));
  EXPECT_FALSE(isEnabled("spTurpinMekl"));
}

TEST_F(ClientSearch, AFailingSearchSaysSo) {
  failStatements("N_KL_STRV");
  find("nav tāda");
  EXPECT_THAT(messages(), ElementsAre("Meklēšanā kļūda :injected failure"));
  EXPECT_FALSE(isEnabled("spTurpinMekl"));
}

}  // namespace
