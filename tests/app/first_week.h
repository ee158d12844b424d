#pragma once

// A shop's first week with the program, from an empty database to the month's pay, through the
// windows that the main menu opens, as the office, the workers and the controller use them.

#include "app/ui/main_form.h"
#include "catalogue/catalogue_picker.h"
#include "shopfloor/terminal_screen.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "support/window_test.h"

class FirstWeek : public WindowTest {
 protected:
  FirstWeek() : WindowTest(Shop::Empty) {}
  ~FirstWeek() override { delete MainForm; }

  /// Starts the program anew on this seat, as a new day's first login does.
  void startProgram() {
    delete MainForm;
    use(Ensure(MainForm, "PIRMĀ NEDĒĻA"));
  }

  /// Opens a window from the main menu, and works in it.
  template <class Window>
  Window& openFromMenu(const QString& entry, QPointer<Window>& window) {
    use(*MainForm);
    click(entry);
    EXPECT_TRUE(window && window->isVisible()) << entry;
    return use(*window);
  }

  // The office's Monday, in first_week_monday.cpp.
  void setUpTheShop();
  void fillTheCatalogue();
  void makeStationsAndStores();
  void makeTheTeam();
  void takeTheOrder();
  void enterTheProduct();
  void planAndRelease();
  // The rest of the week, in first_week_test.cpp.
  void tuesday();
  void wednesday();
  void correctATimeRecord();
  /// Makes the pay report for the period and keeps its PDF under the name.
  void makePayReport(const QString& from, const QString& to, const QString& pdf);

  /// A worker's or team's record: name, card, hourly rate and the catalogue's works it does.
  void fillAgent(const QString& name, const QString& card, const QString& rate,
                 const QStringList& works);
  // At the worker terminal and in work control.
  void toTerminal() { openFromMenu("Darbiniekudarbaekrns1", DarbinekuEkrans); }
  /// The controller's seat. Its list is loaded when it is first shown, and otherwise shows what it
  /// did then, until the controller refreshes it.
  void toControl() {
    const bool open = DarbuKontrole && DarbuKontrole->isVisible();
    openFromMenu("Darbukontrole1", DarbuKontrole);
    if (open) click("btFullRefresh");
  }
  QString screen() const { return TerminalScreen(*this); }
  /// The work that the terminal shows: its name, team, team-mates, planned span and pay.
  QStringList shownWork() const {
    QStringList fields;
    for (const auto* field : {"edDarbs", "edKomanda", "edKopaAr", "edDarbalaiksStart",
                              "edDarbalaiksEnd", "edSamaksaBrutto", "edSamaksaNetto"}) {
      fields << text(field);
    }
    return fields;
  }
  /// Makes the work's row of the control list current.
  void pickInControl(const QString& work) {
    clickRow("grdZQDarbuKontrole", "Darba nosaukums", work);
  }
  /// Each row of the control list as its work and status.
  QStringList controlList() {
    QStringList rows;
    const QStringList works = column("grdZQDarbuKontrole", "Darba nosaukums");
    const QStringList states = column("grdZQDarbuKontrole", "Statuss");
    for (qsizetype row = 0; row < works.size(); ++row) rows << works[row] + '|' + states[row];
    return rows;
  }
  /// Every time record as "worker|work|start|end", by start.
  QStringList timeRecords() {
    return stored(
        "SELECT A.GNOS, K.GNOS, T.TIME_START, T.TIME_END FROM O_ZQ_TIME T "
        "JOIN N_AGENTS A ON A.ISN = T.ISAGENTS JOIN O_ZQ_DARBI D ON D.ISN = T.ISZQDARBI "
        "JOIN N_KLPREC K ON K.ISN = D.ISPRECE ORDER BY T.TIME_START, A.GNOS");
  }
  /// The inventory program, which shares the database, takes goods into the base store; this one
  /// does not.
  static void receive(const QString& goods, double quantity) {
    Db().execute(
        "EXECUTE PROCEDURE UPDATETEKATLIK :ISPRECE, :ISNODALA, :DAUDZUMS, 'F', 1",
        {{"ISPRECE", Db().value("SELECT ISN FROM N_KLPREC WHERE GNOS = :GNOS", {{"GNOS", goods}})},
         {"ISNODALA", Db().value("SELECT ISN FROM N_DEPART WHERE BAZE_FLAG = 'T'")},
         {"DAUDZUMS", quantity}});
  }
  /// Each goods' stock in each store that holds any, as "store|goods|quantity".
  QStringList stocks() {
    return stored(
        "SELECT D.GNOS, N.GNOS, SUM(T.ATLIKUMS) FROM O_TEKATLIK T "
        "JOIN N_DEPART D ON D.ISN = T.ISNODALA JOIN N_KLPREC N ON N.ISN = T.ISPRECE "
        "GROUP BY D.GNOS, N.GNOS HAVING SUM(T.ATLIKUMS) <> 0");
  }

  /// Picks the first goods that the catalogue finds by the text.
  void pick(const QString& button, const QString& search) {
    PickFromCatalogue(*this, button, search);
  }
  /// A work of the product: the catalogue's work, its people and hours, its pay.
  void newWork(const QString& name, const QString& people, const QString& hours, const QString& net,
               const QString& tax, const QString& insurance, const QString& after = {});
  /// A material of the work in this row of the product's works.
  void newMaterial(int workRow, const QString& name, const QString& quantity);
  /// New goods in the catalogue's chosen group.
  void newGoods(const QString& name, const QString& unit, const QString& price = {},
                bool service = false);
};
