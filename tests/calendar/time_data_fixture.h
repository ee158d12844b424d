#pragma once

#include "calendar/ui/time_data.h"
#include "support/window_test.h"

/// The sample shop's time-records window. Its 144 records run from 04.02.2026 to 17.03.2026, each
/// team's two workers clocking a work in two pieces around the lunch hour; the packer Uldis Žagars
/// works alone, under team 1.
class TimeRecordsWindow : public WindowTest {
 protected:
  TimeRecordsWindow() : WindowTest(Shop::Sample) {}

  TTimeData& open() { return use(Ensure(TimeData, owner())); }
  /// Ends the program and opens the window in a new one.
  TTimeData& restart() {
    endProgram();
    return open();
  }

  QStringList rows() { return items("grdZQ_O_TIME"); }
  QStringList starts() { return column("grdZQ_O_TIME", "Sākuma laiks"); }

  /// Chooses in the filter dialog, and closes it with its button.
  void filter(const std::function<void()>& steps) {
    inNextDialog([this, steps] {
      steps();
      click("btAtlasit");
    });
    click("BtFiltrs");
  }

  /// An open record of Jānis Liepa's team on the first work of product 111.
  Key openRecord(const QString& start) {
    return insert("O_ZQ_TIME", {{"ISAGENTS", 121},
                                {"ISKOMANDA", 102},
                                {"ISNODALA", 104},
                                {"ISZQDARBI", 1111},
                                {"TIME_START", At(start)}});
  }
};
