#include <QBuffer>
#include <QImage>
#include <QTest>

#include "catalogue/ui/goods_catalogue.h"
#include "goods/articles.h"
#include "platform/seat/settings.h"
#include "support/window_test.h"

namespace {

QByteArray Picture(const char* format, QColor color = Qt::blue) {
  QImage image{400, 300, QImage::Format_RGB32};
  image.fill(color);
  QBuffer bytes;
  bytes.open(QBuffer::WriteOnly);
  image.save(&bytes, format);
  return bytes.data();
}

class RecordPage : public WindowTest {
 protected:
  explicit RecordPage(Shop shop = Shop::Sample) : WindowTest(shop) {}

  void open(const QString& group) {
    use(Ensure(n_klprec, owner()));
    choose("TreeView1", group);
  }
  void turnTo(const QString& page) { choose("Lappuses", page); }
  QStringList names() { return column("grdN_KLPREC", "Nosaukums"); }
  bool showsPicture() { return control<QLabel>("Image1").pixmap().width() > 0; }
  QString current() {
    const int row = control<QTableView>("grdN_KLPREC").currentIndex().row();
    return column("grdN_KLPREC", "Nosaukums").value(row);
  }
};

TEST_F(RecordPage, NewGoodsStartInTheGroupAtTheShopsRateWithTheLastUnit) {
  Settings{"PrecesKlasif"}.setText("LastMervieniba", "m3");
  open("Izolācija");
  click("NewN_KLPREC");
  EXPECT_EQ(text("cmbPRECGRUP"), "Izolācija");
  EXPECT_EQ(text("shNodoklis"), "21");
  EXPECT_EQ(text("MERVIENIBA"), "m3");
  type("GNOS", "Minerālvate 100 mm");
  choose("MERVIENIBA", "m2");
  type("EdArtikuls", "475123412345?\r");
  EXPECT_EQ(text("EdArtikuls"), Ean13WithCheckDigit("475123412345?"));
  EXPECT_EQ(focused(), "ARTIKULS2");
  type("PARDCENA1", "12.1");
  click("GNOS2");
  EXPECT_EQ(text("shPard1BEZ"), "10");
  type("shPard1BEZ", "20");
  click("GNOS2");
  EXPECT_EQ(text("PARDCENA1"), "24,20");
  snap("new");

  click("btSaveDati");
  EXPECT_EQ(control<QTabWidget>("Lappuses").currentWidget()->objectName(), "SarakstsSheet");
  EXPECT_EQ(current(), "Minerālvate 100 mm");
  EXPECT_THAT(stored("SELECT ISPRGRUPA, MERVIENIBA, PARDCENA1, NODOKLIS FROM N_KLPREC "
                     "WHERE GNOS = 'Minerālvate 100 mm'"),
              ElementsAre("112|m2|24,2|21"));
  EXPECT_THAT(changeLog(), ElementsAre(Has("J|N_KLPREC|")));
  endProgram();
  EXPECT_EQ(Settings{"PrecesKlasif"}.text("LastMervieniba"), "m2");
}

TEST_F(RecordPage, BadInputIsRefusedAndKeptAndOddTextIsStoredAsTyped) {
  open("Kokmateriāli");
  clickRow("grdN_KLPREC", 1);
  turnTo("Dati");
  const QStringList before = stored("SELECT GNOS, PARDCENA1 FROM N_KLPREC WHERE ISN = 301");
  struct Case {
    QString field, typed, shown;
  };
  const std::vector<Case> cases{
      {"PARDCENA1", "12,5x", "Ievadīta nekorekta vērtība \"12,5x\" !!!"},
      {"PARDCENA1", "Дом", "Ievadīta nekorekta vērtība \"Дом\" !!!"},
      {"shPard1BEZ", "4|5", "Ievadīta nekorekta vērtība \"4|5\" !!!"},
      {"shPard1BEZ", "\"4\"", "Ievadīta nekorekta vērtība \"\"4\"\" !!!"},
      {"GNOS", "", "Obligāti jāievada preces nosaukums !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    const QString shown = text(c.field);
    type(c.field, c.typed);
    click("btSaveDati");
    EXPECT_THAT(messages(), ElementsAre(c.shown));
    EXPECT_EQ(focused(), c.field);
    EXPECT_EQ(text(c.field), c.typed);
    type(c.field, shown);
  }
  EXPECT_EQ(stored("SELECT GNOS, PARDCENA1 FROM N_KLPREC WHERE ISN = 301"), before);

  const QString odd = "Brusa \"C24\" | 'Дом' 45x195";
  type("GNOS", odd);
  type("shPard1BEZ", "5");
  click("btSaveDati");
  EXPECT_THAT(stored("SELECT GNOS, PARDCENA1 FROM N_KLPREC WHERE ISN = 301"),
              ElementsAre(odd + "|6,05"));
}

TEST_F(RecordPage, WarnsAboutTheFirstArticleOfNewGoodsOnly) {
  open("Izolācija");
  click("NewN_KLPREC");
  const std::vector<std::pair<QString, QString>> cases{
      {"4006381333932", "Artikulam nav pareizi ievadīts kontrolcipars."},
      {"K301", "Atkārtojās pirmais artikuls, Jums saglabāt neizdosies !!!"},
      {"K30A12345678", ""},
      {"4006381333931", ""},
  };
  for (const auto& [article, warning] : cases) {
    type("EdArtikuls", article);
    press(Qt::Key_Tab);
    const QStringList shown = messages();
    EXPECT_EQ(shown.size(), warning.isEmpty() ? 0 : 1) << article;
    EXPECT_THAT(shown.join(""), Has(warning)) << article;
  }
  turnTo("Saraksts");
  turnTo("Dati");
  type("EdArtikuls", "K301");
  press(Qt::Key_Tab);
  EXPECT_THAT(messages(), IsEmpty()) << "goods that exist already";
}

TEST_F(RecordPage, LeavingABoxRunsItsHandlerWhetherItChangedOrNot) {
  open("Izolācija");
  click("NewN_KLPREC");
  type("EdArtikuls", "K301");
  press(Qt::Key_Tab);
  EXPECT_THAT(messages(), ElementsAre(Has("Atkārtojās pirmais artikuls")));
  press(Qt::Key_Backtab);
  press(Qt::Key_Tab);
  EXPECT_THAT(messages(), ElementsAre(Has("Atkārtojās pirmais artikuls"))) << "left again";

  type("PARDCENA1", "12.1");
  click("GNOS2");
  EXPECT_EQ(text("shPard1BEZ"), "10");
  choose("shNodoklis", "10");
  click("PARDCENA1");
  click("GNOS2");
  EXPECT_EQ(text("shPard1BEZ"), "11") << "the net price follows the new rate";
  choose("shNodoklis", "21");
  click("shPard1BEZ");
  click("GNOS2");
  EXPECT_EQ(text("PARDCENA1"), "13,31") << "and the price with VAT the net price";
}

TEST_F(RecordPage, ShowsEachRowsOwnColourPictureAndNetPrice) {
  Db().execute("UPDATE N_KLPREC SET COLOR = 255, BILDE = :BILDE WHERE ISN = 301",
               {{"BILDE", Picture("JPG")}});
  open("Kokmateriāli");
  clickRow("grdN_KLPREC", 1);
  turnTo("Dati");
  EXPECT_EQ(text("GNOS"), "Brusa C24 45x195");
  EXPECT_EQ(text("cmbColor"), "Sarkana");
  EXPECT_TRUE(showsPicture());
  EXPECT_EQ(text("shPard1BEZ"), "4");
  snap("picture");

  turnTo("Saraksts");
  clickRow("grdN_KLPREC", 2);
  turnTo("Dati");
  EXPECT_EQ(text("cmbColor"), "Melna");
  EXPECT_FALSE(showsPicture());
  EXPECT_EQ(text("shPard1BEZ"), "7");

  // The sibling product stores pictures in other formats as well.
  // Qt writes no GIF: this is one white dot.
  const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=");
  for (const auto& [format, picture] : {std::pair{"BMP", Picture("BMP")}, std::pair{"GIF", gif}}) {
    Db().execute("UPDATE N_KLPREC SET BILDE = :BILDE WHERE ISN = 303", {{"BILDE", picture}});
    turnTo("Saraksts");
    clickRow("grdN_KLPREC", 0);
    turnTo("Dati");
    EXPECT_TRUE(showsPicture()) << format;
    turnTo("Saraksts");
    click("SpKopetJaunam");
    EXPECT_TRUE(showsPicture()) << format;
  }
  turnTo("Saraksts");
  clickRow("grdN_KLPREC", 2);
  turnTo("Dati");

  answerWith(writeFile("nav.jpg", "not a picture"));
  click("Image1");
  EXPECT_THAT(messages(), ElementsAre(Has("nav PNG vai JPG")));
  const QByteArray png = Picture("PNG", Qt::green);
  answerWith(writeFile("osb.png", png));
  click("Image1");
  EXPECT_TRUE(showsPicture());
  const auto boxes = fileBoxes();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0].fileName, "*.jpg");
  EXPECT_EQ(boxes[0].defaultSuffix, "JPG");
  EXPECT_THAT(boxes[1].chosenFilter, Has("JPG faili"));
  choose("cmbColor", "Zila");
  click("btSaveDati");
  EXPECT_THAT(stored("SELECT COLOR, GNOS FROM N_KLPREC WHERE ISN = 302"),
              ElementsAre("16711680|OSB plāksne 12 mm"));
  EXPECT_EQ(Db().value("SELECT BILDE FROM N_KLPREC WHERE ISN = 302").toBytes(), png);
}

TEST_F(RecordPage, CopiesAllButTheKeyAndTheFirstArticleIntoTheSourcesGroup) {
  Db().execute(
      "UPDATE N_KLPREC SET ARTIKULS2 = '4751', COLOR = 255, ELEKTRONIKA = 'T', "
      "BILDE = :BILDE WHERE ISN = 301",
      {{"BILDE", Picture("PNG")}});
  open("Izolācija");
  type("shMeklet", "Brusa\r");
  click("SpKopetJaunam");
  EXPECT_EQ(text("EdArtikuls"), "");
  EXPECT_EQ(text("cmbPRECGRUP"), "Kokmateriāli");
  EXPECT_EQ(text("cmbColor"), "Sarkana");
  EXPECT_TRUE(showsPicture());
  type("GNOS", "Brusa C24 45x220");

  answerYes();
  click("btSaveDati");
  EXPECT_THAT(questions(), ElementsAre(Has("atkārtojas 2. artikuls")));
  const QString columns =
      "ARTIKULS, ARTIKULS2, ISPRGRUPA, MERVIENIBA, PARDCENA1, COLOR, ELEKTRONIKA, "
      "OCTET_LENGTH(BILDE), IEVDAT FROM N_KLPREC WHERE GNOS LIKE 'Brusa%' ORDER BY ISN";
  EXPECT_THAT(
      stored("SELECT " + columns),
      ElementsAre(
          "K301|4751|111|m|4,84|255|T|" + QString::number(Picture("PNG").size()) + "|NULL",
          "NULL|4751|111|m|4,84|255|T|" + QString::number(Picture("PNG").size()) + "|18.03.2026"));
}

TEST_F(RecordPage, NewGoodsDropWhatWasTypedIntoTheRowBefore) {
  Db().execute("UPDATE N_KLPREC SET COLOR = 255 WHERE ISN = 301");
  open("Kokmateriāli");
  clickRow("grdN_KLPREC", 1);
  turnTo("Dati");
  type("GNOS", "Pārdēvēta");
  click("JaunaPrece");
  EXPECT_EQ(text("GNOS"), "");
  EXPECT_EQ(text("cmbColor"), "Melna");
  turnTo("Saraksts");
  EXPECT_THAT(stored("SELECT GNOS FROM N_KLPREC WHERE ISN = 301"), ElementsAre("Brusa C24 45x195"));
  EXPECT_THAT(changeLog(), IsEmpty());
}

TEST_F(RecordPage, SavesOnlyWhatTheUsersRightsAllow) {
  logInAs("ANNA", "!@_TFTF");
  open("Kokmateriāli");
  turnTo("Dati");
  EXPECT_FALSE(isEnabled("btSaveDati")) << "no right to change goods";
  click("JaunaPrece");
  EXPECT_TRUE(isEnabled("btSaveDati"));

  n_klprec->close();
  logInAs("ANNA", "!@_TTFF");
  open("Darbi");
  turnTo("Dati");
  EXPECT_EQ(text("GNOS"), "");
  EXPECT_FALSE(isEnabled("btSaveDati"))
      << "an empty list starts new goods, which need the right to add";
  EXPECT_FALSE(isEnabled("NewN_KLPREC") || isEnabled("SpDzestPreci"));
}

TEST_F(RecordPage, DeletesTheMarkedRowsAndTheCurrentOne) {
  for (const auto* name : {"A", "B", "C", "D"})
    insert("N_KLPREC", {{"ISPRGRUPA", 104}, {"GNOS", name}});
  open("Darbi");
  click("SpDzestPreci");
  EXPECT_THAT(messages(), ElementsAre("Nav datu, ko dzēst !!!"));
  choose("TreeView1", "Apdare");
  clickRow("grdN_KLPREC", 0);
  clickRow("grdN_KLPREC", 2, Qt::ControlModifier);
  clickRow("grdN_KLPREC", 4, Qt::ControlModifier);
  clickRow("grdN_KLPREC", 4, Qt::ControlModifier);
  answerYes();
  click("SpDzestPreci");
  EXPECT_THAT(questions(), ElementsAre(Has("Vai tiešām vēlaties dzēst D (un iezīmētos) )?")));
  EXPECT_THAT(names(), ElementsAre("Apšūšana", "C", "Iepakošana"));
}

TEST_F(RecordPage, ShowsPricesWithTheNumberOfDecimalsChosen) {
  open("Kokmateriāli");
  turnTo("Dati");
  EXPECT_EQ(text("PARDCENA1"), "15,73");
  QTest::mouseDClick(&control<QLabel>("shZimjuSkaits"), Qt::LeftButton);
  EXPECT_EQ(text("shZimjuSkaits"), "P_c_form: 0.000");
  EXPECT_EQ(text("PARDCENA1"), "15,730");
  turnTo("Saraksts");
  EXPECT_THAT(column("grdN_KLPREC", "Cena ar PVN"), ElementsAre("15,730", "4,840", "8,470"));
}

class EmptyShop : public RecordPage {
 protected:
  EmptyShop() : RecordPage(Shop::Empty) {}
};

TEST_F(EmptyShop, ANewUserMakesAGroupAWorkAMaterialAndAProduct) {
  logInAs("JANIS", "!@_TTTT");
  use(Ensure(n_klprec, owner()));
  EXPECT_THAT(items("TreeView1"), ElementsAre("Nav noteikts"));
  inNextDialog([&] {
    type("GNOS", "Karkasa mājas");
    click("SaglabatN_PRGRUP");
  });
  click("btJaunaGrupa");
  const std::vector<std::tuple<QString, QString, bool>> goods{{"Karkasa montāža", "st", true},
                                                              {"Brusa 45x195", "m", false},
                                                              {"Sienas panelis", "gab", false}};
  for (const auto& [name, unit, isWork] : goods) {
    click("NewN_KLPREC");
    type("GNOS", name);
    choose("MERVIENIBA", unit);
    if (isWork) click("CheckPAKALPOJUMS");
    click("btSaveDati");
  }
  EXPECT_THAT(names(), ElementsAre("Brusa 45x195", "Karkasa montāža", "Sienas panelis"));
  EXPECT_THAT(stored("SELECT G.GNOS, P.GNOS, G.MERVIENIBA, G.PAKALPOJ, G.IEVKODS FROM N_KLPREC G "
                     "JOIN N_PRGRUP P ON P.ISN = G.ISPRGRUPA WHERE G.ISN > 1 ORDER BY G.ISN"),
              ElementsAre("Karkasa montāža|Karkasa mājas|st|T|JANIS",
                          "Brusa 45x195|Karkasa mājas|m|NULL|JANIS",
                          "Sienas panelis|Karkasa mājas|gab|NULL|JANIS"));
}

}  // namespace
