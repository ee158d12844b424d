// What each item of the standard-reports launcher hands to its report, and how it runs it.

#include "reports/ui/darba_apmaksa.h"
#include "reports/ui/darba_kavejuma_iemesls.h"
#include "reports/ui/darbinieku_nostradatais_laiks.h"
#include "reports/ui/darbinieku_produktivitate.h"
#include "reports/ui/darbu_apjomu_atlikums.h"
#include "reports/ui/darbu_grupu_plans.h"
#include "reports/ui/graph_windows.h"
#include "reports/ui/izliet_material_attieciba.h"
#include "reports/ui/komandu_produktivitate.h"
#include "reports/ui/kontrole_darbam.h"
#include "reports/ui/laika_paterins_darbam.h"
#include "reports/ui/materialu_apjoms.h"
#include "reports/ui/materialu_aprites_laiks.h"
#include "reports/ui/materialu_nepieciesamiba.h"
#include "reports/ui/paskontrole.h"
#include "reports/ui/produkta_raz_salidzin.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "reports/ui/transportesanas_atskaite.h"

const std::vector<StandardReport>& StandardReports() {
  using Launcher = TStandartizetasAtskaites;
  using enum SelectionPage;
  static const std::vector<StandardReport> kReports{
      // 0
      {"Darbinieku produktivitāte",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrDarbiniekuProduktivitate);
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.SortChoice = launcher.sortChoice();
         report.Preview(&launcher);
       }},
      // 1
      {"Komandu produktivitāte",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrKomanduProduktivitate);
         report.KomandasAtlase = launcher.choice(Teams).caption();
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.DarbiAtlase = launcher.choice(Works).caption();
         // A record of no team is the reserved row's.
         report.TeamFilter = launcher.choice(Teams).condition("COALESCE(O_ZQ_TIME.ISKOMANDA, 1)");
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.SortChoice = launcher.sortChoice();
         report.Preview(&launcher);
       }},
      // 2
      {"Darbinieku nostrādātais laiks",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrDarbiniekuNostradataisLaiks);
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.Preview(&launcher);
       }},
      // 3
      {"Darbu grupu plāns - atskaite",
       [](Launcher& launcher) {
         TPrDarbuGrupuPlans& report = launcher.form(PrDarbuGrupuPlans);
         report.DarbuGrupasAtlase = launcher.choice(WorkGroups).caption();
         report.WorkGroupFilter = launcher.choice(WorkGroups).condition("N_KLPREC.ISPRGRUPA");
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.Preview(&launcher);
       }},
      // 4
      {"Darbu grupu plāns - Grafiks",
       [](Launcher& launcher) {
         auto& window = launcher.form(PrDarbuGrupuPlansGrafiks);
         window.WorkGroupFilter = launcher.choice(WorkGroups).condition("ISPRGRUPA");
         window.ProductFilter = launcher.choice(Products).condition("ISPRODUKTS");
         window.present();
       }},
      // 5
      {"Darbu apjomu atlikums - atskaite",
       [](Launcher& launcher) {
         TPrDarbuApjomuAtlikums& report = launcher.form(PrDarbuApjomuAtlikums);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.Preview(&launcher);
       }},
      // 6
      {"Darbu apjomu atlikums - Grafiks",
       [](Launcher& launcher) {
         auto& window = launcher.form(PrDarbuApjomuAtlikumsGrafiks);
         window.WorkFilter = launcher.choice(Works).condition("ISPRECE");
         window.ProductFilter = launcher.choice(Products).condition("ISPRODUKTS");
         window.present();
       }},
      // 7
      {"Produkta ražošanas salīdzinājums",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrProduktaRazSalidzin);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.StacijasAtlase = launcher.choice(Stations).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         // The product's station, which the report prints.
         report.StationFilter = launcher.choice(Stations).condition("O_ZQ_PRODUKTS.ISNODALA");
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.Preview(&launcher);
       }},
      // 8
      {"Laika patēriņš konkrētam darbam",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrLaikaPaterinsDarbam);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.DarbuGrupasAtlase = launcher.choice(WorkGroups).caption();
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.WorkGroupDarbsFilter = launcher.choice(WorkGroups).condition("N_DARBS.ISPRGRUPA");
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.Preview(&launcher);
       }},
      // 9
      {"Izlietoto materiālu attiecība",
       [](Launcher& launcher) {
         TPrIzlietMaterialAttieciba& report = launcher.form(PrIzlietMaterialAttieciba);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.Preview(&launcher);
       }},
      // 10
      {"Darba kavējuma iemesls",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrDarbaKavejumaIemesls);
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.Preview(&launcher);
       }},
      // 11: waits for its figures
      {"Pašizmaksas aprēķins - NAV, JO GAIDU INFO NO PASŪTĪTĀJA", {}},
      // 12
      {"Materiālu aprites laiks",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrMaterialuApritesLaiks);
         report.MaterialiAtlase = launcher.choice(Materials).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.MaterialFilter = launcher.choice(Materials).condition("O_PASPRC.ISPRECE");
         report.ProductNotesFilter = launcher.choice(Products).textCondition("O_PASPRC.PIEZIMES");
         report.Preview(&launcher);
       }},
      // 13
      {"Materiālu apjoms",
       [](Launcher& launcher) { launcher.form(PrMaterialuApjoms).Preview(&launcher); }},
      // 14
      {"Materiālu nepieciešamība",
       [](Launcher& launcher) { launcher.form(PrMaterialuNepieciesamiba).Preview(&launcher); }},
      // 15
      {"Darba samaksa",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrDarbaApmaksa);
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.Preview(&launcher);
       }},
      // 16
      {"Paškontroles atskaite",
       [](Launcher& launcher) {
         auto& report = launcher.form(PrPaskontrole);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.WorkerFilter = launcher.choice(Workers).condition("O_ZQ_TIME.ISAGENTS");
         report.Preview(&launcher);
       }},
      // 17
      {"Kontrole konkrētam darbam, ar bildēm",
       [](Launcher& launcher) {
         // The workers that the dialog chose are the controllers here.
         auto& report = launcher.form(PrKontroleDarbam);
         report.DarbiAtlase = launcher.choice(Works).caption();
         report.ProduktiAtlase = launcher.choice(Products).caption();
         report.DarbiniekiAtlase = launcher.choice(Workers).caption();
         report.WorkFilter = launcher.choice(Works).condition("O_ZQ_DARBI.ISPRECE");
         report.ProductFilter = launcher.choice(Products).condition("O_ZQ_PRODUKTS.ISPRODUKTS");
         report.ControllerFilter = launcher.choice(Workers).condition("O_ZQ_DARBI.ISKONTROLETAJS");
         report.Preview(&launcher);
       }},
      // 18
      {"Transportēšanas atskaite",
       [](Launcher& launcher) { launcher.form(PrTransportesanasAtskaite).Preview(&launcher); }},
  };
  return kReports;
}
