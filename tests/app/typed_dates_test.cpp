// Every kind of date and time box keeps what a person types, however they got into it, and what
// a report, a filter or a save then takes is what the box shows.

#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "calendar/ui/time_data.h"
#include "calendar/ui/time_data_filtrs.h"
#include "planning/ui/darbu_plans.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "shopfloor/ui/refusal_dialog.h"
#include "support/window_test.h"
#include "workers/ui/agents_edit.h"

namespace {

/// How the person gets into the box before typing.
enum class Into { Click, ClickMonth, ClickYear, ClickFrame, Tab, WholeText };

class TypedDates : public WindowTest {
 protected:
  TypedDates() : WindowTest(Shop::Sample) { at("18.03.2026 14:35"); }

  /// Gets into the box, and types the keys: "\t" is Tab, "^" the up arrow, "~" a turn to another
  /// program and back. A text between bars is pasted with Ctrl+V, between hashes with the paste of
  /// the box's menu.
  void enter(const QString& name, Into into, const QString& keys) {
    auto& box = control<QDateTimeEdit>(name);
    if (into == Into::Tab) {
      box.setFocus(Qt::TabFocusReason);
    } else if (into == Into::ClickFrame) {
      // The box's own frame, left of its text: neither the text nor the arrow.
      const QRect text = box.findChild<QLineEdit*>()->geometry();
      QTest::mouseClick(&box, Qt::LeftButton, {}, {text.left() - 1, text.center().y()});
    } else {
      // The mouse lands on the text: near its start, on the month or on the year.
      auto& text = *box.findChild<QLineEdit*>();
      const int x = into == Into::ClickYear    ? text.width() - 6
                    : into == Into::ClickMonth ? text.fontMetrics().horizontalAdvance("00.0") + 3
                                               : 4;
      QTest::mouseClick(&text, Qt::LeftButton, {}, {x, text.height() / 2});
      if (into == Into::WholeText) press(Qt::Key_A, Qt::ControlModifier);
    }
    for (qsizetype at = 0; at < keys.size(); ++at) {
      const QChar key = keys[at];
      if (key == '|' || key == '#') {
        const qsizetype end = keys.indexOf(key, at + 1);
        QGuiApplication::clipboard()->setText(keys.mid(at + 1, end - at - 1));
        at = end;
        key == '|' ? press(Qt::Key_V, Qt::ControlModifier) : pasteFromMenu(box);
      } else if (key == '\t') {
        press(Qt::Key_Tab);
      } else if (key == '^') {
        press(Qt::Key_Up);
      } else if (key == '~') {
        turnAway();
      } else {
        typeKeys(key);
      }
    }
  }

  /// Opens the box's menu as a right click does, and chooses its paste.
  static void pasteFromMenu(QDateTimeEdit& box) {
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      const auto actions = menu->actions();
      const auto paste = std::ranges::find_if(
          actions, [](const QAction* action) { return action->text().contains("Ctrl+V"); });
      ASSERT_NE(paste, actions.end());
      (*paste)->trigger();
      menu->close();
    });
    auto& text = *box.findChild<QLineEdit*>();
    const QPoint point{4, text.height() / 2};
    QContextMenuEvent event{QContextMenuEvent::Mouse, point, text.mapToGlobal(point)};
    QApplication::sendEvent(&text, &event);
  }

  static QString Shown(const std::optional<Moment>& day) {
    return day ? Value{*day}.format("dd.MM.yyyy") : "NULL";
  }

  /// The record of worker 101.
  void openWorker() {
    auto* record = new Tn_agentsEdit{owner()};
    record->Isn = 101;
    use(*record);
  }

  /// A new time record of the packer, with everything but the times chosen.
  void newTimeRecord() {
    lastRecord_ = stored("SELECT MAX(ISN) FROM O_ZQ_TIME").value(0).toInt();
    use(Ensure(TimeData, owner()));
    click("BtNew");
    choose("ISAGENTS", "Uldis Žagars");
    choose("ISNODALA", "Gatavā produkcija");
    choose("cmbProdukts", "Starpsienas panelis");
    choose("ISZQDARBI", "Iepakošana");
  }
  /// Saves it, and gives a column of the record saved, or NULL when none was.
  QString savedTimeRecord(const QString& column) {
    click("BtSave");
    return stored("SELECT " + column + " FROM O_ZQ_TIME WHERE ISN > :ISN", {{"ISN", lastRecord_}})
        .value(0, "NULL");
  }

 private:
  Key lastRecord_ = 0;
};

/// A kind of box: the window it is in, opened with the box showing a day, and what the window
/// then takes from it.
struct Box {
  const char* kind;
  const char* name;
  std::function<void(std::optional<Moment> shown)> open;
  std::function<QString()> taken;
  /// The window gives the box a day, and nobody can empty it.
  bool alwaysADay = false;
};

struct Typing {
  Into into;
  const char* before;
  const char* keys;
  const char* shown;
  const char* refusal = "";
  /// What the box shows after the keys, while it still holds an entry that Tab then ends.
  const char* whileTyping = nullptr;
};

}  // namespace

TEST_F(TypedDates, EachDateBoxHoldsWhatIsTypedAndRefusesADayThatDoesNotExist) {
  const auto show = [this](const char* name, std::optional<Moment> day) {
    control<DateEdit>(name).setDay(day);
  };
  const std::vector<Box> boxes{
      {"report launcher, period", "DatumsLidz",
       [this, show](std::optional<Moment> day) {
         use(Ensure(StandartizetasAtskaites, owner()));
         show("DatumsLidz", day);
       },
       [] {
         const Moment to = StandartizetasAtskaites->periodTo();
         return Shown(to == kZeroDay ? std::nullopt : std::optional{to});
       }},
      {"plan window, period", "dtDatumsNo",
       [this, show](std::optional<Moment> day) {
         use(Ensure(DarbuPlans, owner()));
         show("dtDatumsNo", day);
       },
       [this] { return Shown(control<DateEdit>("dtDatumsNo").day()); }},
      {"filter dialog", "DatumsNo",
       [this, show](std::optional<Moment> day) {
         use(Ensure(TimeDataFiltrs, owner()));
         show("DatumsNo", day);
       },
       [this] {
         click("btAtlasit");
         return Shown(TimeDataFiltrs->selection().from);
       }},
      {"worker record", "STRADA_NO",
       [this, show](std::optional<Moment> day) {
         openWorker();
         show("STRADA_NO", day);
       },
       [this] {
         click("BtSave");
         return stored("SELECT STRADA_NO FROM N_AGENTS WHERE ISN = 101").value(0);
       }},
      {"comparison window, period", "DatumsNo",
       [this, show](std::optional<Moment> day) {
         use(Ensure(DarbinProduktivSalidzin, owner()));
         show("DatumsNo", day);
       },
       [this] {
         click("btAtskVeidot");
         return Shown(DarbinProduktivSalidzin->periodFrom());
       },
       true},
      {"worker record, days off", "edDatums",
       [this, show](std::optional<Moment> day) {
         openWorker();
         choose("pgLappuses", "Aizņemtie laiki");
         show("edDatums", day);
       },
       [this] {
         click("btAddDatums");
         const QStringList lines = stored("SELECT NESTRADA_DATUMS FROM N_AGENTS WHERE ISN = 101")
                                       .value(0)
                                       .split('\n', Qt::SkipEmptyParts);
         return lines.isEmpty() ? "NULL" : lines.last().section('|', 0, 0);
       },
       true},
      {"project record", "edDatums",
       [this, show](std::optional<Moment> day) {
         use(Ensure(Pasutijumi, owner()));
         clickRow("grdZQ_O_PASUT_HD", 0);
         click("BtEdit");
         show("edDatums", day);
       },
       [this] {
         click("BtSave");
         return stored("SELECT DATUMS FROM O_ZQ_PASUT_HD WHERE ISN = 101").value(0);
       },
       true},
      {"project note", "edDatumsPiezimes",
       [this, show](std::optional<Moment> day) {
         use(Ensure(Pasutijumi, owner()));
         clickRow("grdZQ_O_PASUT_HD", 1);
         choose("pgProjekti", "Piezīmes");
         click("btEditPiezimes");
         show("edDatumsPiezimes", day);
       },
       [this] {
         click("btSavePiezimes");
         return stored("SELECT DATUMS FROM O_ZQ_PASUT_PIEZIMES WHERE ISZQPASUTHD = 102").value(0);
       }},
      {"product record, due day", "dtTermins",
       [this, show](std::optional<Moment> day) {
         use(Ensure(Produkti, owner()));
         clickTitle("grdZQ_O_PRODUKTS", "Isn");
         clickRow("grdZQ_O_PRODUKTS", 0);
         click("btEditProdukts");
         show("dtTermins", day);
       },
       [this] {
         click("btSaveProdukts");
         return stored("SELECT TERMINS FROM O_ZQ_PRODUKTS WHERE ISN = 101").value(0);
       }},
      {"time record, start", "dtDatumsNo",
       [this, show](std::optional<Moment> day) {
         newTimeRecord();
         show("dtDatumsNo", day);
       },
       [this] { return savedTimeRecord("TIME_START").section(' ', 0, 0); }},
  };
  const std::vector<Typing> typings{
      // A click changes no date, and the keys typed then are taken as after any other click.
      {Into::ClickFrame, "18.03.2026", "", "18.03.2026"},
      {Into::ClickFrame, "18.03.2026", "15.06.2027", "15.06.2027"},
      // The cursor stands before the day, and nothing is selected.
      {Into::Click, "01.03.2026", "15.06.2027", "15.06.2027"},
      {Into::Click, "01.03.2026", "29.02.2028", "29.02.2028"},
      // The day is longer than the month that the box still shows.
      {Into::Tab, "30.04.2026", "31.03.2026", "31.03.2026"},
      {Into::WholeText, "30.04.2026", "31032026", "31.03.2026"},
      {Into::ClickYear, "", "15.06.2027", "15.06.2027"},
      {Into::ClickYear, "30.04.2026", "29.02.2028", "29.02.2028"},
      // A few digits alone change the part that was clicked, and only that part.
      {Into::ClickYear, "30.04.2026", "2027\t", "30.04.2027"},
      {Into::ClickYear, "30.04.2026", "2012\t", "30.04.2012"},
      {Into::ClickMonth, "18.03.2026", "04\t", "18.04.2026"},
      {Into::ClickMonth, "31.03.2026", "04\t", "31.03.2026",
       "Ievadīts nekorekts datums \"31.04.2026\" !!!"},
      {Into::Click, "30.04.2026", "31.03\t", "31.03.2026"},
      {Into::Tab, "", "^", "18.03.2026"},
      {Into::Tab, "30.04.2026", "31.03.2026^", "31.03.2027"},
      {Into::Click, "18.03.2026", "31.02.2026", "18.03.2026",
       "Ievadīts nekorekts datums \"31.02.2026\" !!!"},
      {Into::Tab, "18.03.2026", "00.01.2026", "18.03.2026",
       "Ievadīts nekorekts datums \"00.01.2026\" !!!"},
      {Into::WholeText, "", "31.04\t", "NULL", "Ievadīts nekorekts datums \"31.04.2026\" !!!"},
      // While typing after a click, the box shows the digits in the part clicked.
      {Into::ClickYear, "30.04.2026", "2031", "30.04.2031"},
      {Into::ClickMonth, "18.03.2026", "06", "18.06.2026", "", "18.06.2026"},
      {Into::ClickMonth, "18.03.2026", "1506", "18.03.2026",
       "Ievadīts nekorekts datums \"18.15.06\" !!!", "18.15.06"},
      // A pasted text is read as typed keys, and the box keeps its day when it is not one.
      {Into::Click, "18.03.2026", "|31.02.2026|", "18.03.2026",
       "Ievadīts nekorekts datums \"31.02.2026\" !!!"},
      {Into::ClickYear, "18.03.2026", "|31.04.2026|", "18.03.2026",
       "Ievadīts nekorekts datums \"31.04.2026\" !!!"},
      {Into::Tab, "", "|29.02.2027|", "NULL", "Ievadīts nekorekts datums \"29.02.2027\" !!!"},
      {Into::Click, "18.03.2026", "|2026-03-31|", "18.03.2026",
       "Ievadīts nekorekts datums \"2026-03-31\" !!!"},
      {Into::WholeText, "18.03.2026", "| 15.06.2027\n|", "15.06.2027"},
      {Into::Click, "18.03.2026", "3|01.07.2026|", "01.07.2026"},
      {Into::Click, "18.03.2026", "#31.04.2026#", "18.03.2026",
       "Ievadīts nekorekts datums \"31.04.2026\" !!!"},
      {Into::ClickMonth, "", "#29.02.2028#", "29.02.2028"},
      // Another program taking the activation ends no entry.
      {Into::Click, "30.04.2026", "31~.03.2026", "31.03.2026"},
      {Into::ClickYear, "30.04.2026", "20~27\t", "30.04.2027"},
  };
  for (const Box& box : boxes) {
    for (const Typing& typing : typings) {
      if (box.alwaysADay && !*typing.before) continue;
      const QString row = QString{box.kind} + ": " + typing.before + " + " + typing.keys;
      endProgram();
      const std::optional<Moment> before =
          *typing.before ? std::optional{At(typing.before)} : std::nullopt;
      box.open(before);
      enter(box.name, typing.into, typing.keys);
      const QString shown = text(box.name).trimmed();
      EXPECT_EQ(shown.isEmpty() ? "NULL" : shown,
                typing.whileTyping ? typing.whileTyping : typing.shown)
          << row.toStdString();
      if (typing.whileTyping) press(Qt::Key_Tab);
      EXPECT_EQ(box.taken(), typing.shown) << row.toStdString();
      if (*typing.refusal) {
        EXPECT_THAT(messages(), Contains(QString{typing.refusal})) << row.toStdString();
      } else {
        EXPECT_THAT(messages(), IsEmpty()) << row.toStdString();
      }
    }
  }
}

TEST_F(TypedDates, TheCalendarPicksTheDayThatItShows) {
  use(Ensure(StandartizetasAtskaites, owner()));
  control<DateEdit>("DatumsLidz").setDay(At("30.04.2026"));
  auto& box = control<DateEdit>("DatumsLidz");
  QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() - 6, box.height() / 2});  // the arrow
  auto* calendar = box.calendarWidget();
  ASSERT_TRUE(calendar->isVisible());
  QTest::keyClick(calendar->focusWidget(), Qt::Key_Right);
  QTest::keyClick(calendar->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(text("DatumsLidz"), "01.05.2026");
  EXPECT_EQ(StandartizetasAtskaites->periodTo(), At("01.05.2026"));
}

TEST_F(TypedDates, TabPassesAnEmptyDateBoxAndLeavesItEmpty) {
  openWorker();
  control("AMATS").setFocus(Qt::TabFocusReason);
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "STRADA_NO");
  press(Qt::Key_Tab);
  EXPECT_NE(focused(), "STRADA_NO");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "STRADA_NO");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "AMATS");
  EXPECT_EQ(text("STRADA_NO").trimmed(), "");
  click("BtSave");
  EXPECT_THAT(stored("SELECT STRADA_NO FROM N_AGENTS WHERE ISN = 101"), ElementsAre("NULL"));
}

TEST_F(TypedDates, ATimeBoxHoldsWhatIsTypedAndANewRecordsEndTakesTodaysDay) {
  const std::vector<Box> boxes{
      {"time record, end (H:mm:ss)", "dtTimeLidz",
       [this](std::optional<Moment>) {
         newTimeRecord();
         EXPECT_EQ(text("dtDatumsNo"), "18.03.2026");
         EXPECT_EQ(text("dtDatumsLidz"), "18.03.2026");
         type("dtTimeNo", "8:00:00");
       },
       [this] { return savedTimeRecord("TIME_END"); }},
      {"time record, start (H:mm:ss)", "dtTimeNo",
       [this](std::optional<Moment>) {
         newTimeRecord();
         type("dtTimeNo", "8:00:00");
       },
       [this] { return savedTimeRecord("TIME_START"); }},
      {"refused work, extra time (H:mm)", "dtLabosana",
       [this](std::optional<Moment>) {
         Db().execute("UPDATE O_ZQ_DARBI SET KONTROLE = 1 WHERE ISN = 1074");
         auto* dialog = new TNepienemtEdit{owner()};
         dialog->WorkIsn = 1074;
         use(*dialog);
         EXPECT_EQ(text("dtLabosana"), "2:00");
       },
       [this] {
         click("btNepienemt");
         return stored("SELECT KONTROLE_PAPILDLAIKS FROM O_ZQ_DARBI WHERE ISN = 1074")
             .value(0)
             .section(' ', 1);
       }},
      {"project record, stage time (HH:mm)", "dtStadijaLaiks",
       [this](std::optional<Moment>) {
         use(Ensure(Pasutijumi, owner()));
         clickRow("grdZQ_O_PASUT_HD", 0);
         click("BtEdit");
         type("dtStadijaDatums", "20.03.2026");
         type("dtStadijaLaiks", "10:00");
       },
       [this] {
         click("BtSave");
         return stored("SELECT STADIJA_DATUMS FROM O_ZQ_PASUT_HD WHERE ISN = 101").value(0);
       }},
  };
  const std::vector<std::tuple<const char*, Into, const char*, const char*, const char*>> typings{
      // ":" is typed with Shift held, and Shift alone ends nothing.
      {"dtTimeNo", Into::Click, "9:15", "18.03.2026 9:15:00", ""},
      {"dtTimeNo", Into::Tab, "9:1~5\t", "18.03.2026 9:15:00", ""},
      {"dtTimeNo", Into::Click, "|7:45|", "18.03.2026 7:45:00", ""},
      {"dtTimeNo", Into::Click, "|24:00|", "18.03.2026 8:00:00",
       "Ievadīts nekorekts laiks \"24:00:00\" !!!"},
      {"dtTimeLidz", Into::Click, "16:30", "18.03.2026 16:30:00", ""},
      {"dtTimeLidz", Into::Click, "17:30", "18.03.2026 17:30:00", ""},
      {"dtTimeLidz", Into::Tab, "9:05:30", "18.03.2026 9:05:30", ""},
      {"dtTimeLidz", Into::WholeText, "16:3", "18.03.2026 16:03:00", ""},
      {"dtTimeLidz", Into::Click, "25:10", "NULL", "Ievadīts nekorekts laiks \"25:10:00\" !!!"},
      {"dtTimeLidz", Into::Click, "", "NULL", ""},  // an end nobody touched leaves the record open
      {"dtLabosana", Into::Click, "1:30", "1:30:00", ""},
      {"dtLabosana", Into::Tab, "0:45", "0:45:00", ""},
      {"dtLabosana", Into::WholeText, "7:5\t", "7:05:00", ""},
      {"dtLabosana", Into::ClickFrame, "", "2:00:00", ""},
      {"dtLabosana", Into::Click, "25:10", "2:00:00", "Ievadīts nekorekts laiks \"25:10\" !!!"},
      {"dtStadijaLaiks", Into::Click, "8:15", "20.03.2026 8:15:00", ""},
      {"dtStadijaLaiks", Into::Tab, "2359", "20.03.2026 23:59:00", ""},
      {"dtStadijaLaiks", Into::WholeText, "07:5\t", "20.03.2026 7:05:00", ""},
      {"dtStadijaLaiks", Into::Click, "24:00", "20.03.2026 10:00:00",
       "Ievadīts nekorekts laiks \"24:00\" !!!"},
  };
  for (const auto& [name, into, keys, taken, refusal] : typings) {
    const Box& box =
        *std::ranges::find(boxes, QString{name}, [](const Box& box) { return box.name; });
    const std::string row = std::string{box.kind} + ": " + keys;
    endProgram();
    box.open(std::nullopt);
    if (*keys || into == Into::ClickFrame) enter(name, into, keys);
    EXPECT_EQ(box.taken(), taken) << row;
    if (*refusal) {
      EXPECT_THAT(messages(), Contains(QString{refusal})) << row;
    } else {
      EXPECT_THAT(messages(), IsEmpty()) << row;
    }
  }
}
