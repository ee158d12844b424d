// The main road of the program on a shop's database that the inventory product made.

#include <QTimer>

#include "app/ui/login_dialog.h"
#include "app/ui/main_form.h"
#include "app/ui/program.h"
#include "app/ui/settings_dialog.h"
#include "calendar/ui/time_data.h"
#include "catalogue/catalogue_picker.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "common/scramble.h"
#include "planning/ui/darbu_plans.h"
#include "planning/ui/plan_prepare.h"
#include "platform/seat/settings.h"
#include "platform/ui/grid.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "support/read_back.h"
#include "support/window_test.h"
#include "workers/ui/agenti_sar.h"

namespace {

/// The sample shop in the inventory product's database, at a seat that lists it, with a master
/// whose name and password are Latvian.
class TheirDatabase : public SeatTest, public Person {
 protected:
  TheirDatabase() {
    Settings{"Bazes"}.setText("NOLIKTAVA", path);
    Connection db;
    db.open(path, {});
    db.insert("O_USERS", {{"GNOS", ScrambleText("MEISTARĪTE")},
                          {"PASWORD", ScrambleText("Ābols 1")},
                          {"IESPEJAS", kRights},
                          {"REPORT_OUT", inFolder({})}});
  }
  /// What is stored now: a text for each row, its values joined by "|".
  QStringList stored(const QString& sql, const Params& params = {}) {
    if (!db_.isOpen()) db_.open(path, {});
    QStringList rows;
    for (const Record& row : db_.query(sql, params)) {
      QStringList texts;
      for (const Value& value : row.values()) texts << (value.isNull() ? "NULL" : value.toText());
      rows << texts.join('|');
    }
    return rows;
  }

  /// Runs the program: logs in, takes the steps in the main window, and ends the work.
  void run(const std::function<void()>& steps) {
    bool worked = false;
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
      if (!MainForm || std::exchange(worked, true)) return;
      try {
        steps();
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      use(*MainForm);
      click("spBeigtDarbu");
    });
    waiting.start();
    inNextDialog([this] {
      choose("cmbDatuBaze", "NOLIKTAVA");
      type("shLietotajs", "meistarīte");
      type("Password", "Ābols 1");
      press(Qt::Key_Return);
    });
    RunProgram("dd.MM.yyyy");
    EXPECT_TRUE(worked);
  }

  /// Opens a window from the main menu and works in it.
  template <class Window>
  Window& openFromMenu(const QString& entry, const QPointer<Window>& window) {
    use(*MainForm);
    click(entry);
    if (!window) throw std::logic_error{"Not opened by " + entry.toStdString()};
    return use(*window);
  }

  /// The row of a grid whose column "Nosaukums" shows the name.
  int rowOf(const QString& grid, const QString& name) {
    return static_cast<int>(column(grid, "Nosaukums").indexOf(name));
  }

  void settings();
  void catalogue();
  void clients();
  void workers();
  void project();
  void product();
  void plan();
  void shopFloor();
  void timeRecord();
  void reports();
  /// The first of the new product's works.
  QString firstWork() {
    return stored(
               "SELECT MIN(D.ISN) FROM O_ZQ_DARBI D JOIN O_ZQ_PRODUKTS P "
               "ON P.ISN = D.ISZQPRODUKTS WHERE P.GNOS_MAJA = 'Pirts „Liepas”'")
        .value(0);
  }
  /// Picks the first goods that the catalogue finds by the text.
  void pick(const QString& button, const QString& search) {
    PickFromCatalogue(*this, button, search);
  }
  /// In the worker dialog: adds the new kind of work to the skills.
  void addSkill();

  static constexpr auto kClient =
      "SIA „Ziemeļvidzemes koka karkasa māju un pirts būvniecības apvienība”, Valmieras filiāle";
  static constexpr auto kWork = "Līmētās sijas ēvelēšana";
  static constexpr auto kTeam = "Līmēto koka konstrukciju, karkasa māju un jumtu montāžas brigāde";
  static constexpr auto kProject = "P-2026/ZIEMEĻVIDZEME/LIEPAS-17";
  static constexpr auto kNote =
      "Ēvelēt līdz 88 mm; mitrums — ne vairāk kā 15 %.\nŠķiedras virzienā!";
  static constexpr auto kRights =
      "!?_TTTT!@_TTTT!B_TTTT01_TTTT!D_TTTT!E_TTTT!H_TTTT!I_TTTT!J_TTTT!K_TTTT!L_TTTT!N_TTTT!O_TTTT"
      "!P_TTTT!R_TTTT!S_TTTT";
  const QString path = CopyShop(Shop::Foreign, inFolder("shop"));

 private:
  Connection db_;
};

/// The working time, kept in the shop's one row of settings.
void TheirDatabase::settings() {
  openFromMenu("Sistmasiestdana1", SysCon);
  type("ZQ_MEN_STUNDAS", "160");
  type("ZQ_SVETKI", text("ZQ_SVETKI") + ",20.03.2026");
  click("Saglabat");
  EXPECT_THAT(
      stored("SELECT ZQ_MEN_STUNDAS, ZQ_SVETKI CONTAINING '20.03.2026', FILIALE FROM N_ISI2"),
      ElementsAre("160|1|Centrālā noliktava"));
}

/// A new kind of work in the catalogue, under an article longer than our own column holds.
void TheirDatabase::catalogue() {
  openFromMenu("Darbimateriliproduktispecifikcijas1", n_klprec);
  choose("TreeView1", "Sagatavošana");
  click("NewN_KLPREC");
  type("GNOS", kWork);
  type("EdArtikuls", "ĒVELĒŠANA-LĪMĒTĀ-SIJA-90X270");
  choose("MERVIENIBA", "st");
  click("CheckPAKALPOJUMS");
  type("PARDCENA1", "24.2");
  click("btSaveDati");
  EXPECT_THAT(stored("SELECT ARTIKULS, MERVIENIBA, PAKALPOJ, IEVKODS, SVITRKODS_VEIDS, FILIALE "
                     "FROM N_KLPREC WHERE GNOS = 'Līmētās sijas ēvelēšana'"),
              ElementsAre("ĒVELĒŠANA-LĪMĒTĀ-SIJA-90X270|st|T|MEISTARĪTE|EAN13|Centrālā noliktava"));
  type("shMeklet", "ĒVELĒŠANA-LĪMĒTĀ-SIJA-90X270\r");
  EXPECT_THAT(column("grdN_KLPREC", "Nosaukums"), ElementsAre(kWork));

  click("SpKopetJaunam");
  type("GNOS", "Līmētās sijas slīpēšana");
  click("btSaveDati");
  EXPECT_THAT(stored("SELECT ARTIKULS, MERVIENIBA, PAKALPOJ, SVITRKODS_VEIDS, PARDCENA1_BEZ_PVN "
                     "FROM N_KLPREC WHERE GNOS = 'Līmētās sijas slīpēšana'"),
              ElementsAre("NULL|st|T|EAN13|20"));

  choose("TreeView1", "Kokmateriāli");
  clickRow("grdN_KLPREC", "Nosaukums", "Brusa C24 45x195");
  answerYes();
  click("SpDzestPreci");
  EXPECT_THAT(questions(), ElementsAre(Has("Brusa C24 45x195")));
  EXPECT_THAT(messages(), ElementsAre(Has("Ierakstu izmanto O_ZQ_SPEC.ISPRECE")));
  EXPECT_THAT(column("grdN_KLPREC", "Nosaukums"), Contains("Brusa C24 45x195"));
}

/// A buyer under a name longer than our own column holds, found again by the list's text and by
/// the search; and one that a project uses, which stays.
void TheirDatabase::clients() {
  openFromMenu("Klienti1", n_klientSaraksts);
  inNextDialog([this] {
    type("edGNOS", kClient);
    click("CheckPIRCEJS");
    type("PILSETA", "Valmiera");
    type("ADRESE", "Rīgas iela 4");
    click("btSave");
  });
  click("NewKlients");
  EXPECT_THAT(stored("SELECT PIRCEJS, PILSETA, KREDITLIMITS, IEVKODS FROM N_KLIENT WHERE GNOS = :N",
                     {{"N", kClient}}),
              ElementsAre("T|Valmiera|0|NULL"));
  inNextDialog([this] {
    type("edGNOS", "Ziemeļvidzemes koka mājas, Cēsu filiāle");
    type("PILSETA", "Cēsis");
    click("btSave");
  });
  click("KopJaunKlients");
  EXPECT_THAT(stored("SELECT PIRCEJS, PILNA_ADRESE FROM N_KLIENT WHERE GNOS = :N",
                     {{"N", "Ziemeļvidzemes koka mājas, Cēsu filiāle"}}),
              ElementsAre("T|Rīgas iela 4, Cēsis"));

  type("shKlienti", QString{kClient} + "\r");
  EXPECT_THAT(column("grdSaraksts", "Nosaukums"), ElementsAre(kClient));
  snap("inventory");
  type("shKlienti", "");
  clickRow("grdSaraksts", 0);
  inNextDialog([this] { type("shMeklet", QString{kClient}.mid(5, 63) + "\r"); });
  click("spMekletKlientu");
  EXPECT_EQ(text("shKlienti"), "");
  EXPECT_EQ((*control<Grid>("grdSaraksts").dataset())["GNOS"], kClient);

  clickRow("grdSaraksts", "Nosaukums", "Āraišu sēta, SIA");
  answerYes();
  click("Dzest");
  EXPECT_THAT(messages(), ElementsAre(Has("Dzēšana netiks izdarīta, atrasti dati saistītajās "
                                          "tabulās (datu bāzēs) !!!\n\nIerakstu izmanto "
                                          "O_ZQ_PASUT_HD.ISKLIENT")));
  questions();
  EXPECT_THAT(stored("SELECT GNOS FROM N_KLIENT WHERE ISN = 101"), ElementsAre("Āraišu sēta, SIA"));
}

void TheirDatabase::addSkill() {
  choose("pgLappuses", "Darbi, to secība");
  inNextDialog([this] {
    choose("TreeView1", "Sagatavošana");
    doubleClickRow("grdN_KLPREC", rowOf("grdN_KLPREC", kWork));
  });
  click("btAddDarbs");
}

/// A team under a name longer than our own column holds, and its worker, both skilled in the new
/// kind of work.
void TheirDatabase::workers() {
  openFromMenu("Darbinieki1", AgentiSar);
  inNextDialog([this] {
    type("edGNOS", kTeam);
    addSkill();
    click("BtSave");
  });
  click("btNew");
  inNextDialog([this] {
    type("edGNOS", "Ēriks Ļaviņš");
    type("KODS", "2041");
    type("STUNDAS_LIKME", "11.5");
    addSkill();
    click("BtSave");
  });
  click("btNewSub");
  EXPECT_THAT(items("TreeView1"), testing::IsSupersetOf(QStringList{kTeam, "  Ēriks Ļaviņš"}));
  const QString work = stored("SELECT ISN FROM N_KLPREC WHERE GNOS = :N", {{"N", kWork}}).value(0);
  EXPECT_THAT(stored("SELECT W.KODS, W.STUNDAS_LIKME, W.DARBU_LIST, T.DARBU_LIST, W.TABELES_NR "
                     "FROM N_AGENTS W JOIN N_AGENTS T ON T.ISN = W.ISPARENT WHERE T.GNOS = :N",
                     {{"N", kTeam}}),
              ElementsAre("2041|11,5||" + work + "|||" + work + "||0"));
}

/// A project of the new client under a number longer than our own column holds, found by it, and
/// copied.
void TheirDatabase::project() {
  openFromMenu("Projekti1", Pasutijumi);
  click("BtNew");
  type("NUMURS", kProject);
  type("GNOS", "Pirts ar terasi „Liepas”");
  choose("ISKLIENT", kClient);
  choose("ISSTADIJA", "Ražošana");
  click("BtSave");
  EXPECT_THAT(stored("SELECT P.GNOS, K.GNOS, P.IEVKODS, P.FILIALE FROM O_ZQ_PASUT_HD P "
                     "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.NUMURS = :N",
                     {{"N", kProject}}),
              ElementsAre(QString{"Pirts ar terasi „Liepas”|"} + kClient +
                          "|MEISTARĪTE|Centrālā noliktava"));

  inNextDialog([this] {
    type("Numurs", kProject);
    click("btAtlasit");
  });
  click("BtFiltrs");
  EXPECT_THAT(column("grdZQ_O_PASUT_HD", "Numurs"), ElementsAre(kProject));
  click("btCopyProjekts");
  EXPECT_THAT(stored("SELECT NUMURS FROM O_ZQ_PASUT_HD WHERE NUMURS STARTING WITH 'P-2026'"),
              UnorderedElementsAre(kProject, QString{kProject} + "-KOPIJA"));
  inNextDialog([this] {
    type("Numurs", "");
    click("btAtlasit");
  });
  click("BtFiltrs");
  clickRow("grdZQ_O_PASUT_HD", "Numurs", QString{kProject} + "-KOPIJA");
  answerYes();
  click("BtDelete");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties dzēst šo ierakstu ?"));
  EXPECT_THAT(column("grdZQ_O_PASUT_HD", "Numurs"), Not(Contains(QString{kProject} + "-KOPIJA")));
}

/// A product of the project, handed over to production today, with two works, one after the
/// other, and the material of the first.
void TheirDatabase::product() {
  openFromMenu("Produkti1", Produkti);
  click("btNewProdukts");
  choose("ISZQPASUTHD", "Pirts ar terasi „Liepas”");
  pick("btProdukts", "Ārsienas");
  choose("ISNODALA", "Sienu līnija");
  type("GNOS_MAJA", "Pirts „Liepas”");
  click("STATUSS");
  type("dtNodotsRazosana", "18.03.2026");
  type("dtTermins", "27.03.2026");
  click("VAR_DARBU");
  click("btSaveProdukts");

  choose("pgProdukti", "Darbi un materiāli");
  click("btNewDarbi");
  pick("btDarbs", "Līmētās sijas ē");
  type("DARBINIEKU_SK", "1");
  type("STUNDU_SK", "2");
  type("NETO_SUMMA", "30");
  type("IIN_SUMMA", "6");
  type("VSOI_SUMMA", "3");
  choose("KOMANDA_INDIVID", "Individuāli");
  type("PIEZIMES", kNote);
  click("btSaveDarbi");
  click("btNewDarbi");
  pick("btDarbs", "Karkasa montāža");
  type("DARBINIEKU_SK", "2");
  type("STUNDU_SK", "4");
  type("NETO_SUMMA", "60");
  inNextDialog([this] {
    choose("chkDarbiList", kWork);
    press(Qt::Key_Space);
    click("BtClose");
  });
  click("btDaritPec");
  click("btSaveDarbi");

  clickRow("grdZQ_O_DARBI", 0);
  choose("pgDarbiMateriali", "Materiāli");
  click("btNewMateriali");
  pick("btMaterials", "Brusa");
  type("DAUDZUMS", "12");
  click("btSaveMateriali");

  const QString first = firstWork();
  EXPECT_THAT(stored("SELECT G.GNOS, D.ISPARENT_LIST, D.NETO_SUMMA, D.FILIALE, "
                     "(SELECT SUM(M.DAUDZUMS) FROM O_ZQ_MATERIALI M WHERE M.ISZQDARBI = D.ISN) "
                     "FROM O_ZQ_DARBI D JOIN N_KLPREC G ON G.ISN = D.ISPRECE "
                     "WHERE D.ISN >= :FIRST ORDER BY D.ISN",
                     {{"FIRST", first.toInt()}}),
              ElementsAre(QString{kWork} + "|NULL|30|Centrālā noliktava|12",
                          "Karkasa montāža||" + first + "||60|Centrālā noliktava|NULL"));
}

/// The plan gives the first work to the new worker on his own, and the plan window shows it.
void TheirDatabase::plan() {
  openFromMenu("Darbuplnaprrins1", DarbuPlansPrepare);
  click("btAtskVeidot");
  EXPECT_THAT(stored("SELECT C.GNOS, L.DARBINIEKI, L.TIME_START, L.FILIALE FROM O_ZQ_DARBUPLANS L "
                     "JOIN N_AGENTS C ON C.ISN = L.ISKOMANDA WHERE L.ISZQDARBS = :W",
                     {{"W", firstWork().toInt()}}),
              ElementsAre("Ēriks Ļaviņš|Ēriks Ļaviņš|18.03.2026 9:00:00|Centrālā noliktava"));

  openFromMenu("Darbuplns1", DarbuPlans);
  const auto row = column("grdZQDarbuPlans", "Darba nosaukums").indexOf(kWork);
  ASSERT_GE(row, 0);
  EXPECT_EQ(column("grdZQDarbuPlans", "Darbinieki").at(row), "Ēriks Ļaviņš");
  EXPECT_EQ(column("grdZQDarbuPlans", "Produkts").at(row), "Ārsienas panelis");
  snap("inventory");
}

/// The worker takes the work at the terminal, and sends it to control; the controller accepts it.
void TheirDatabase::shopFloor() {
  openFromMenu("Darbiniekudarbaekrns1", DarbinekuEkrans);
  typeKeys("2041\r");
  EXPECT_EQ(text("ISDARBINIEKS"), "Ēriks Ļaviņš");
  EXPECT_EQ(text("edDarbs"), kWork);
  EXPECT_EQ(text("edProdukts"), "Ārsienas panelis");
  EXPECT_EQ(text("edPiezimes"), kNote);
  snap("inventory");
  click("btDarbuSaku");
  at("18.03.2026 11:00");
  typeKeys("2041\r");
  click("btKontrole");
  const Params work{{"W", firstWork().toInt()}};
  EXPECT_THAT(stored("SELECT ISNODALANO, ISNODALAUZ, FILIALE FROM O_PARPAV WHERE NR_PAVADZ = :W "
                     "ORDER BY ISN",
                     {{"W", firstWork()}}),
              ElementsAre("101|104|Centrālā noliktava", "104|102|Centrālā noliktava"));

  at("18.03.2026 11:30");
  openFromMenu("Darbukontrole1", DarbuKontrole);
  choose("ISDARBINIEKS", "Inese Šmite");
  clickRow("grdZQDarbuKontrole", "Darba nosaukums", kWork);
  answerYes();
  click("btPienemt");
  EXPECT_THAT(questions(), ElementsAre("Vai tiešām vēlaties pieņemt darbu ?"));
  EXPECT_THAT(stored("SELECT KONTROLE, ISKONTROLETAJS FROM O_ZQ_DARBI WHERE ISN = :W", work),
              ElementsAre("3|161"));
  EXPECT_THAT(
      stored("SELECT TIME_START, TIME_END, IEVKODS FROM O_ZQ_TIME WHERE ISZQDARBI = :W", work),
      ElementsAre("18.03.2026 9:00:00|18.03.2026 11:30:00|MEISTARĪTE"));
}

/// The worker began earlier than he clocked, and the record is mended in the time-records window,
/// where the team's long name is shown.
void TheirDatabase::timeRecord() {
  openFromMenu("Laikaieraksti1", TimeData);
  inNextDialog([this] {
    type("DatumsNo", "18.03.2026");
    type("DatumsLidz", "18.03.2026");
    click("btAtlasit");
  });
  click("BtFiltrs");
  EXPECT_THAT(column("grdZQ_O_TIME", "Komanda"), ElementsAre(kTeam));
  snap("inventory");
  click("BtEdit");
  type("dtTimeNo", "08:15:00");
  click("BtSave");
  EXPECT_THAT(stored("SELECT TIME_START, TIME_END FROM O_ZQ_TIME WHERE ISZQDARBI = :W",
                     {{"W", firstWork().toInt()}}),
              ElementsAre("18.03.2026 8:15:00|18.03.2026 11:30:00"));
}

/// Worked out by hand: the accepted work pays 30 net, and 30 + 6 + 3 = 39 gross, all to the one
/// worker who clocked on it, for 3 h 15 min: 12 an hour against his rate of 11,50. Planned for 2
/// hours, it took 1 h 15 min more: a productivity of (1 - 3,25 / 2) * 100 + 100 = 37,5 %.
void TheirDatabase::reports() {
  openFromMenu("mStandartizetasAtskaites", StandartizetasAtskaites);
  type("DatumsNo", "18.03.2026");
  type("DatumsLidz", "18.03.2026");
  const auto produce = [this](const QString& item) {
    choose("rdAtskForma", item);
    inNextDialog([this] { click("btAizvert"); });
    click("btAtskVeidot");
  };
  produce("Darba samaksa");
  EXPECT_THAT(
      SheetRows(inFolder("DarbaApmaksa.XLSX")),
      ElementsAre(R"(["DARBINIEKS","SAMAKSABRUTO","SUMMANETO","PIESKIRTALIKME","NOSTRADATALIKME"])",
                  R"(["Ēriks Ļaviņš",39,30,11.5,12])"));
  produce("Laika patēriņš konkrētam darbam");
  EXPECT_EQ(SheetRows(inFolder("LaikaPaterinsDarbam.XLSX")).value(1),
            R"(["Līmētās sijas ēvelēšana","Sagatavošana","Ēriks Ļaviņš","Ārsienas panelis",)"
            R"(2,3.25,37.5,2,3.25,1,1.25,1.25])");
}

TEST_F(TheirDatabase, TheMainRoadRunsOnIt) {
  run([this] {
    settings();
    catalogue();
    clients();
    workers();
    project();
    product();
    plan();
    shopFloor();
    timeRecord();
    reports();
  });
  EXPECT_THAT(stored("SELECT IEVKODS, START_TIME, LOGOFF, FILIALE FROM O_LOGON"),
              ElementsAre(ScrambleText2("MEISTARĪ") + "|18.03.2026 9:00:00|OK|Centrālā noliktava"));
}

}  // namespace
