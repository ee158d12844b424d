#include <QSettings>

#include "app/ui/main_form.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/start_form.h"
#include "support/window_test.h"

namespace {

/// The sample shop's main window, whose menu opens every other window.
class BadInput : public WindowTest {
 protected:
  BadInput() : WindowTest(Shop::Sample) {}
  ~BadInput() override { quit(); }

  void start() { use(Ensure(MainForm, "PARAUGS")); }
  void quit() {
    delete MainForm;
    delete StartForm;
    endProgram();
  }
  QStringList settingsRow() {
    return stored("SELECT ZQ_PARTRAUKUMI, ZQ_SVETKI, ZQ_MEN_STUNDAS FROM N_ISI2");
  }
};

TEST_F(BadInput, WorkingTimeThatTheCalendarCannotReadIsRefusedAndStaysTyped) {
  struct Case {
    QString breaks;
    QString holidays;
    QString message;
    QString control;
  };
  const std::vector<Case> cases{
      {"00:00-8:00,pusdienas", "", "Nepareizs darba laika pātraukums \"pusdienas\" !!!",
       "ZQ_PARTRAUKUMI"},
      {"13:00-12:00", "", "Nepareizs darba laika pātraukums \"13:00-12:00\" !!!", "ZQ_PARTRAUKUMI"},
      {"0:00-8:00 | 12:00-13:00", "",
       "Nepareizs darba laika pātraukums \"0:00-8:00 | 12:00-13:00\" !!!", "ZQ_PARTRAUKUMI"},
      {"0:00-12:00,11:00-24:00", "", "Darba laika pātraukumi aizņem visu diennakti !!!",
       "ZQ_PARTRAUKUMI"},
      {"12:00-13:00", "1.5.2026", "Nepareiza svētku diena \"1.5.2026\" !!!", "ZQ_SVETKI"},
      {"12:00-13:00", "01.05.2026;31.02.2026", "Nepareiza svētku diena \"31.02.2026\" !!!",
       "ZQ_SVETKI"},
      {"12:00-13:00", "\"01.05.2026\"", "Nepareiza svētku diena \"\"01.05.2026\"\" !!!",
       "ZQ_SVETKI"},
      {"12:00-13:00", "Дом", "Nepareiza svētku diena \"Дом\" !!!", "ZQ_SVETKI"},
  };
  start();
  const QStringList before = settingsRow();
  click("Sistmasiestdana1");
  use(*SysCon);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    type("ZQ_PARTRAUKUMI", c.breaks);
    type("ZQ_SVETKI", c.holidays);
    click("Saglabat");
    EXPECT_THAT(messages(), ElementsAre(c.message));
    EXPECT_EQ(focused(), c.control);
    EXPECT_TRUE(SysCon->isVisible());
    EXPECT_EQ(text("ZQ_PARTRAUKUMI"), c.breaks);
    EXPECT_EQ(text("ZQ_SVETKI"), c.holidays);
  }
  EXPECT_EQ(settingsRow(), before);
  EXPECT_THAT(changeLog(), IsEmpty());

  type("ZQ_PARTRAUKUMI", " 00:00-8:00, 12:00-13:00,\n17:00-24:00");
  type("ZQ_SVETKI", "01.05.2026\n24.06.2026, 25.06.2026;");
  click("Saglabat");
  EXPECT_FALSE(SysCon->isVisible());
  EXPECT_EQ(MainFormDati->WorkBreaks, " 00:00-8:00, 12:00-13:00,\r\n17:00-24:00");
  EXPECT_THAT(changeLog(), ElementsAre("L|N_ISI2|10"));
}

}  // namespace
