// What each item of the standard-reports launcher hands to its report, and how it runs it.

#include "reports/ui/graph_windows.h"
#include "reports/ui/standartizetas_atskaites.h"

const std::vector<StandardReport>& StandardReports() {
  using Launcher = TStandartizetasAtskaites;
  using enum SelectionPage;
  static const std::vector<StandardReport> kReports{
      // 0
      {"Darbinieku produktivitāte", {}},
      // 1
      {"Komandu produktivitāte", {}},
      // 2
      {"Darbinieku nostrādātais laiks", {}},
      // 3
      {"Darbu grupu plāns - atskaite", {}},
      // 4
      {"Darbu grupu plāns - Grafiks",
       [](Launcher& launcher) {
         auto& window = launcher.form(PrDarbuGrupuPlansGrafiks);
         window.WorkGroupFilter = launcher.choice(WorkGroups).condition("ISPRGRUPA");
         window.ProductFilter = launcher.choice(Products).condition("ISPRODUKTS");
         window.present();
       }},
      // 5
      {"Darbu apjomu atlikums - atskaite", {}},
      // 6
      {"Darbu apjomu atlikums - Grafiks",
       [](Launcher& launcher) {
         auto& window = launcher.form(PrDarbuApjomuAtlikumsGrafiks);
         window.WorkFilter = launcher.choice(Works).condition("ISPRECE");
         window.ProductFilter = launcher.choice(Products).condition("ISPRODUKTS");
         window.present();
       }},
      // 7
      {"Produkta ražošanas salīdzinājums", {}},
      // 8
      {"Laika patēriņš konkrētam darbam", {}},
      // 9
      {"Izlietoto materiālu attiecība", {}},
      // 10
      {"Darba kavējuma iemesls", {}},
      // 11: waits for its figures
      {"Pašizmaksas aprēķins - NAV, JO GAIDU INFO NO PASŪTĪTĀJA", {}},
      // 12
      {"Materiālu aprites laiks", {}},
      // 13
      {"Materiālu apjoms", {}},
      // 14
      {"Materiālu nepieciešamība", {}},
      // 15
      {"Darba samaksa", {}},
      // 16
      {"Paškontroles atskaite", {}},
      // 17
      {"Kontrole konkrētam darbam, ar bildēm", {}},
      // 18
      {"Transportēšanas atskaite", {}},
  };
  return kReports;
}
