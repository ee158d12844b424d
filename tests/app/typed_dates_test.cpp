// Every kind of date and time box keeps what a person types, however they got into it, and what
// a report, a filter or a save then takes is what the box shows.

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>

#include "calendar/ui/time_data.h"
#include "calendar/ui/time_data_filtrs.h"
#include "planning/ui/darbu_plans.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "support/window_test.h"
#include "workers/ui/agents_edit.h"

namespace {

/// How the person gets into the box before typing.
enum class Into { Click, ClickYear, Tab, WholeText };

class TypedDates : public WindowTest {
 protected:
  TypedDates() : WindowTest(Shop::Sample) { at("18.03.2026 14:35"); }

  /// Gets into the box, and types the keys: "\t" is Tab, "^" the up arrow.
  void enter(const QString& name, Into into, const QString& keys) {
    auto& box = control<QDateTimeEdit>(name);
    if (into == Into::Tab) {
      box.setFocus(Qt::TabFocusReason);
    } else {
      // The mouse lands on the text, near its start or on the year.
      auto& text = *box.findChild<QLineEdit*>();
      const int x = into == Into::ClickYear ? text.width() - 6 : 4;
      QTest::mouseClick(&text, Qt::LeftButton, {}, {x, text.height() / 2});
      if (into == Into::WholeText) press(Qt::Key_A, Qt::ControlModifier);
    }
    for (const QChar key : keys) {
      if (key == '\t') {
        press(Qt::Key_Tab);
      } else if (key == '^') {
        press(Qt::Key_Up);
      } else {
        typeKeys(key);
      }
    }
  }

  static QString Shown(const std::optional<Moment>& day) {
    return day ? Value{*day}.format("dd.MM.yyyy") : "NULL";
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
};

struct Typing {
  Into into;
  const char* before;
  const char* keys;
  const char* shown;
  const char* refusal = "";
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
         auto* record = new Tn_agentsEdit{owner()};
         record->Isn = 101;
         use(*record);
         show("STRADA_NO", day);
       },
       [this] {
         click("BtSave");
         return stored("SELECT STRADA_NO FROM N_AGENTS WHERE ISN = 101").value(0);
       }},
      {"time record, start", "dtDatumsNo",
       [this, show](std::optional<Moment> day) {
         newTimeRecord();
         show("dtDatumsNo", day);
       },
       [this] { return savedTimeRecord("TIME_START").section(' ', 0, 0); }},
  };
  const std::vector<Typing> typings{
      // The cursor stands before the day, and nothing is selected.
      {Into::Click, "01.03.2026", "15.06.2027", "15.06.2027"},
      {Into::Click, "01.03.2026", "29.02.2028", "29.02.2028"},
      // The day is longer than the month that the box still shows.
      {Into::Tab, "30.04.2026", "31.03.2026", "31.03.2026"},
      {Into::WholeText, "30.04.2026", "31032026", "31.03.2026"},
      {Into::ClickYear, "", "15.06.2027", "15.06.2027"},
      {Into::ClickYear, "30.04.2026", "29.02.2028", "29.02.2028"},
      {Into::Click, "30.04.2026", "31.03\t", "31.03.2026"},
      {Into::Tab, "", "^", "18.03.2026"},
      {Into::Tab, "30.04.2026", "31.03.2026^", "31.03.2027"},
      {Into::Click, "18.03.2026", "31.02.2026", "18.03.2026",
       "Ievadīts nekorekts datums \"31.02.2026\" !!!"},
      {Into::Tab, "18.03.2026", "00.01.2026", "18.03.2026",
       "Ievadīts nekorekts datums \"00.01.2026\" !!!"},
      {Into::WholeText, "", "31.04\t", "NULL", "Ievadīts nekorekts datums \"31.04.2026\" !!!"},
  };
  for (const Box& box : boxes) {
    for (const Typing& typing : typings) {
      const QString row = QString{box.kind} + ": " + typing.before + " + " + typing.keys;
      endProgram();
      const std::optional<Moment> before =
          *typing.before ? std::optional{At(typing.before)} : std::nullopt;
      box.open(before);
      enter(box.name, typing.into, typing.keys);
      const QString shown = text(box.name).trimmed();
      EXPECT_EQ(shown.isEmpty() ? "NULL" : shown, typing.shown) << row.toStdString();
      EXPECT_EQ(box.taken(), typing.shown) << row.toStdString();
      if (*typing.refusal) {
        EXPECT_THAT(messages(), Contains(QString{typing.refusal})) << row.toStdString();
      }
      messages();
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
  auto* record = new Tn_agentsEdit{owner()};
  record->Isn = 101;
  use(*record);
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
  const std::vector<std::tuple<Into, const char*, const char*, const char*>> typings{
      {Into::Click, "16:30", "18.03.2026 16:30:00", ""},
      {Into::Tab, "9:05:30", "18.03.2026 9:05:30", ""},
      {Into::WholeText, "16:3", "18.03.2026 16:03:00", ""},
      {Into::Click, "25:10", "NULL", "Ievadīts nekorekts laiks \"25:10:00\" !!!"},
      {Into::Click, "", "NULL", ""},  // an end nobody touched leaves the record open
  };
  for (const auto& [into, keys, end, refusal] : typings) {
    endProgram();
    newTimeRecord();
    EXPECT_EQ(text("dtDatumsNo"), "18.03.2026");
    EXPECT_EQ(text("dtDatumsLidz"), "18.03.2026");
    type("dtTimeNo", "8:00:00");
    if (*keys) enter("dtTimeLidz", into, keys);
    EXPECT_EQ(savedTimeRecord("TIME_END"), end) << keys;
    if (*refusal) {
      EXPECT_THAT(messages(), Contains(QString{refusal})) << keys;
    }
    messages();
  }
}
