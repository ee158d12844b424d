// What the entries of the main menu do.

#include <QApplication>

#include "app/ui/main_form.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/start_form.h"
#include "calendar/ui/time_data.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "common/ui/grid_setup.h"
#include "dialogs/ui/list_window.h"
#include "planning/ui/darbu_plans.h"
#include "planning/ui/plan_prepare.h"
#include "platform/ui/messages.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "reports/ui/dienas_atskaite_e_mail.h"
#include "reports/ui/standartizetas_atskaites.h"
#include "shopfloor/ui/work_control_window.h"
#include "shopfloor/ui/worker_terminal.h"
#include "workers/ui/agenti_sar.h"
#include "workers/ui/nodalas_sar.h"

void TMainForm::wireCommands() {
  // Dati
  command("Darbimateriliproduktispecifikcijas1", [this] {
    EnsureGoodsCatalogueForm(this);
    n_klprec->present();
  });
  command("ProjektuStadijas1", [this] {
    EnsureKlasifikatorsForm(this, "!C");
    Klasifikators->RightCode = "!C";
    Klasifikators->TableName = "N_ZQ_STADIJA";
    Klasifikators->present();
  });
  command("Projekti1", [this] { Ensure(Pasutijumi, this).present(); });
  command("Darbiniekudarbaekrns1", [this] { Ensure(DarbinekuEkrans, this).present(); });
  command("Darbukontrole1", [this] { Ensure(DarbuKontrole, this).present(); });
  command("Laikaieraksti1", [this] { Ensure(TimeData, this).present(); });
  command("Darbuplns1", [this] { Ensure(DarbuPlans, this).present(); });
  command("Produkti1", [this] { Ensure(Produkti, this).present(); });
  onClick(entry("Beigtdarbu1"), [] { QApplication::exit(); });
  command("Klienti1", [this] {
    EnsureClientListForm(this);
    n_klientSaraksts->present();
  });
  command("Darbinieki1", [this] { Ensure(AgentiSar, this).present(); });
  command("Stacijas1", [this] {
    Ensure(NodalasSar, this).UseAllStationsRight = false;
    NodalasSar->present();
  });

  // Atskaites
  command("mStandartizetasAtskaites", [this] { Ensure(StandartizetasAtskaites, this).present(); });
  command("Darbiniekuproduktivittessaldzinana1",
          [this] { Ensure(DarbinProduktivSalidzin, this).present(); });
  command("Dienasatskaiteuzemail1", [this] { Ensure(DienasAtskaiteE_Mail, this).present(); });

  // Serviss
  command("Sistmasiestdana1", [this] { Ensure(SysCon, this).present(); });
  command("Saglabtoaiuplatumudzana1", [this] { Saglabtoaiuplatumudzana1Click(); });
  command("Darbuplnaprrins1", [this] { Ensure(DarbuPlansPrepare, this).present(); });

  // Palīgs, and the tool bar's own button
  onClick(entry("Parsistmu1"), [] { Ensure(StartForm).present(); });
  command("Samazinat", [this] { showMinimized(); });
}

/// A command first takes the splash window away.
void TMainForm::command(const QString& name, const std::function<void()>& handler) {
  onClick(entry(name), [handler] {
    if (StartForm) StartForm->close();
    handler();
  });
}

void TMainForm::Saglabtoaiuplatumudzana1Click() {
  if (!Ask("Vai dzēst saglabātos aiļu platumus un logu izmērus ?", "TOLMEXA-A")) return;
  ForgetStoredLayouts();
  ShowMessage("Aiļu platumu un logu izmēru iestādījumi izdzēsti !!!");
}
