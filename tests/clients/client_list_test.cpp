#include <QApplication>
#include <QClipboard>
#include <QListWidget>

#include "clients_test.h"
#include "platform/seat/settings.h"

namespace {

class ClientList : public Clients {
 protected:
  QStringList shownTitles() {
    QStringList titles;
    for (int index = 0; index < grid().model()->columnCount(); ++index) {
      if (!grid().isColumnHidden(index))
        titles << grid().model()->headerData(index, Qt::Horizontal).toString();
    }
    return titles;
  }
};

TEST_F(ClientList, LettersKindsAndTextNarrowTheListInLatvianOrder) {
  insert("N_KLIENT", {{"GNOS", "ābeļu dārzs"}, {"PIRCEJS", "T"}});
  insert("N_KLIENT", {{"GNOS", "Avotiņi"}, {"PIEGADAT", "T"}});
  openList();
  snap();
  EXPECT_THAT(names(),
              ElementsAre("ābeļu dārzs", "Āraišu sēta, SIA", "Avotiņi", "Bērziņa Ilze",
                          "Čiekuru nami, SIA", "Kurzemes kokzāģētava, SIA", "Nav noteikts",
                          "Siltuma nams, SIA", "Stiprinājumu centrs, SIA", "Šķūņu būve, SIA"));
  choose("Burti", "A");
  EXPECT_THAT(names(), ElementsAre("Āraišu sēta, SIA", "Avotiņi"));
  choose("Burti", "C");
  EXPECT_THAT(names(), ElementsAre("Čiekuru nami, SIA"));
  choose("Burti", "S");
  EXPECT_THAT(names(),
              ElementsAre("Siltuma nams, SIA", "Stiprinājumu centrs, SIA", "Šķūņu būve, SIA"));

  choose("rdPircPiegAtlase", "Pircēji");
  EXPECT_THAT(names(), ElementsAre("Šķūņu būve, SIA"));
  choose("rdPircPiegAtlase", "Piegādātāji");
  type("shKlienti", "sia");  // the name's containment test ignores case
  EXPECT_THAT(names(), ElementsAre("Siltuma nams, SIA", "Stiprinājumu centrs, SIA"));
  type("shKlienti", "4000000011");  // the registration numbers of the suppliers
  EXPECT_THAT(names(), ElementsAre("Siltuma nams, SIA", "Stiprinājumu centrs, SIA"));
  choose("Burti", "*");
  EXPECT_THAT(names(), ElementsAre("Kurzemes kokzāģētava, SIA", "Siltuma nams, SIA",
                                   "Stiprinājumu centrs, SIA"));
}

TEST_F(ClientList, TheBoxFiltersByWhatItHoldsAndTheListKeepsItsPlace) {
  insert("N_KLIENT", {{"GNOS", "O'Neil kokapstrāde"}});
  openList();
  goTo("Šķūņu būve, SIA");
  type("shKlienti", "SIA");
  EXPECT_EQ(names().size(), 6);
  EXPECT_EQ(current(), "Šķūņu būve, SIA");  // the last row, for the eighth is gone

  type("shKlienti", "nami");
  EXPECT_THAT(names(), ElementsAre("Čiekuru nami, SIA"));
  press(Qt::Key_Left);
  press(Qt::Key_Backspace);  // in the middle: "nai"
  EXPECT_THAT(names(), IsEmpty());

  QApplication::clipboard()->setText("o'n");
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(names(), ElementsAre("O'Neil kokapstrāde"));
  typeKeys("e\r");
  EXPECT_THAT(names(), ElementsAre("O'Neil kokapstrāde"));
  EXPECT_EQ(focused(), "grdSaraksts");

  type("shKlienti", QString(61, 'a'));  // longer than any name
  EXPECT_THAT(names(), IsEmpty());
  QApplication::clipboard()->setText(QString(5000, 'a'));  // longer than any column can be
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(names(), IsEmpty());
}

TEST_F(ClientList, AUserOfOwnClientsSeesThoseReleasedToAllOrToHisWholeName) {
  const auto release = [this](Key client, const Value& users) {
    otherSeat().update("N_KLIENT", client, {{"ATLAUTIELIETOTAJI", users}});
  };
  release(101, "ANA,");
  release(102, "DIANA,");
  release(103, " ");
  release(104, "PETERIS,ANA,");
  for (const Key supplier : {111, 112, 113}) release(supplier, "JANIS,");
  logInAs("ANA", "!B_TTTT");
  MainFormDati->UserRightFlags.TIKAILIETOTAJAKL = true;
  openList();
  EXPECT_THAT(names(), ElementsAre("Āraišu sēta, SIA", "Čiekuru nami, SIA", "Nav noteikts",
                                   "Šķūņu būve, SIA"));
}

TEST_F(ClientList, SortAndColumnChoiceAreKeptBetweenRuns) {
  openList();
  EXPECT_EQ(shownTitles().size(), 10);
  clickTitle("grdSaraksts", "Kods");
  EXPECT_THAT(column("grdSaraksts", "Kods").mid(0, 3), ElementsAre("", "101", "102"));
  clickTitle("grdSaraksts", "Telefons");
  EXPECT_EQ(names().first(), "Āraišu sēta, SIA");
  clickTitle("grdSaraksts", "AFTP kods");
  choose("Burti", "B");
  click("Atlikt");
  EXPECT_EQ(Settings{"Klienti"}.text("Kartiba"), " FTP_KLKODS ");
  EXPECT_EQ(Settings{"Klienti"}.integer("Burts"), 2);

  endProgram();
  otherSeat().execute("UPDATE N_KLIENT SET FTP_KLKODS = 'A' WHERE ISN = 113");
  openList();
  EXPECT_EQ(names().last(), "Stiprinājumu centrs, SIA");
  EXPECT_EQ(shownTitles().size(), 10);  // the key is there, but nobody has chosen columns

  inNextDialog([this] {
    choose("lbLauki", "Adrese");
    press(Qt::Key_Space);
    click("btAizvert");
  });
  click("btCenasRadit");
  EXPECT_THAT(shownTitles(), ElementsAre("Kods", "Nosaukums", "Adrese"));

  // A sort text that is not the list's own is no sort.
  endProgram();
  Settings{"Klienti"}.setText("Kartiba", " GNOS DESC ");
  openList();
  EXPECT_EQ(names().first(), "Āraišu sēta, SIA");
  EXPECT_THAT(shownTitles(), ElementsAre("Kods", "Nosaukums", "Adrese"));
}

TEST_F(ClientList, ColoursAndElectronicMarksShow) {
  const std::array marks{"T", "1", "t", "Y"};
  for (int i = 0; i < 4; ++i) otherSeat().update("N_KLIENT", 101 + i, {{"E_KLIENTS", marks[i]}});
  otherSeat().update("N_KLIENT", 102, {{"COLOR", 0x0000FF}});
  otherSeat().update("N_KLIENT", 103, {{"COLOR", 0}});
  openList();
  EXPECT_THAT(column("grdSaraksts", "E-Klients").mid(0, 5), ElementsAre("X", "X", "", "", ""));
  const auto colorOf = [this](int row) {
    return grid().model()->index(row, 1).data(Qt::ForegroundRole).value<QColor>();
  };
  EXPECT_EQ(colorOf(1), QColor{Qt::red});
  EXPECT_FALSE(colorOf(0).isValid() || colorOf(2).isValid());
}

TEST_F(ClientList, RecordButtonsFollowTheRightsAndSpareTheReservedRow) {
  logInAs("JANIS", "!B_TTFF01_TTTT");
  openList();
  EXPECT_FALSE(isEnabled("NewKlients") || isEnabled("KopJaunKlients") || isEnabled("Dzest"));
  goTo("Nav noteikts");
  click("EditN_KLIENT");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, labot nevar !!!"));

  type("shKlienti", "nav tāda");
  click("EditN_KLIENT");  // an empty list offers a new client only to those who may add one

  logInAs("ANNA", "!B_TTTF01_TTTT");
  openList();
  type("shKlienti", "nav tāda");
  click("KopJaunKlients");  // nothing to copy
  inNextDialog([this] { EXPECT_EQ(text("edGNOS"), ""); });
  click("EditN_KLIENT");
}

TEST_F(ClientList, AListThatCannotBeReadSaysSoAndIsReadAgainAtTheNextChange) {
  openList();
  failStatements("FROM N_KLIENT");
  choose("Burti", "B");
  EXPECT_THAT(messages(),
              ElementsAre("KĻŪDA FUNKCIJĀ :KlientuSaraksts PAZIŅOJUMS : injected failure"));
  EXPECT_THAT(names(), IsEmpty());
  EXPECT_THAT(stored("SELECT LOGA_NOS FROM O_ERRORINFO"), ElementsAre("KlientuSaraksts"));
  stopFailing();
  choose("Burti", "C");
  EXPECT_THAT(names(), ElementsAre("Čiekuru nami, SIA"));
}

TEST_F(ClientList, TheListReturnsToThePickedClient) {
  openList();
  doubleClickRow("grdSaraksts", 2);
  EXPECT_EQ(n_klientSaraksts->PickedIsn, 103);
  choose("Burti", "S");
  goTo("Siltuma nams, SIA");
  openList();  // called up again
  EXPECT_EQ(current(), "Čiekuru nami, SIA");
  EXPECT_EQ(names().size(), 8);
}

TEST_F(ClientList, DeleteAsksAndReportsWhatTheDatabaseRefuses) {
  const Key unused = insert("N_KLIENT", {{"GNOS", "Vienreizējs pircējs"}});
  const Key gone = insert("N_KLIENT", {{"GNOS", "Zudušais"}});
  openList();
  goTo("Nav noteikts");
  click("Dzest");
  EXPECT_THAT(messages(), ElementsAre("Tas ir sistēmas parametrs, dzēst nevar !!!"));

  goTo("Bērziņa Ilze");
  answerNo();
  click("Dzest");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst Bērziņa Ilze ?"));

  answerYes();
  click("Dzest");  // her projects refer to her
  EXPECT_THAT(messages(), ElementsAre(Has("Dzēšana netiks izdarīta, atrasti dati saistītajās "
                                          "tabulās (datu bāzēs) !!!\n\n")));
  EXPECT_EQ(current(), "Bērziņa Ilze");

  goTo("Vienreizējs pircējs");
  answerYes();
  click("Dzest");
  otherSeat().remove("N_KLIENT", gone);
  goTo("Zudušais");
  answerYes();
  click("Dzest");
  EXPECT_THAT(names(), Not(Contains("Vienreizējs pircējs")));
  EXPECT_THAT(names(), Not(Contains("Zudušais")));
  EXPECT_THAT(
      stored("SELECT ISN FROM N_KLIENT WHERE ISN IN (:A, :B)", {{"A", unused}, {"B", gone}}),
      IsEmpty());
  EXPECT_THAT(changeLog(), IsEmpty());
  questions();

  type("shKlienti", "nav tāda");
  click("Dzest");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!"));
}

}  // namespace

namespace {

class TheirClients : public WindowTest {
 protected:
  TheirClients() : WindowTest(Shop::Foreign) {}
};

TEST_F(TheirClients, ALetterThatTheirCodePageLacksIsToldOnceAndLoggedAsFarAsItCanBe) {
  EnsureClientListForm(owner());
  n_klientSaraksts->present();
  use(*n_klientSaraksts);
  click("shKlienti");
  typeKeys("Б");
  EXPECT_THAT(messages(), ElementsAre("KĻŪDA FUNKCIJĀ :KlientuSaraksts PAZIŅOJUMS : "
                                      "Zīmi \"Б\" šajā datu bāzē saglabāt nevar !!!"));
  EXPECT_THAT(stored("SELECT LOGA_NOS, PIEZIMES FROM O_ERRORINFO"),
              ElementsAre("KlientuSaraksts|Zīmi \"?\" šajā datu bāzē saglabāt nevar !!!"));
}

}  // namespace
