// Tab walks a window's record from top to bottom, then its list, and its buttons last.

#include <QTabWidget>
#include <deque>

#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "calendar/ui/time_data.h"
#include "catalogue/ui/goods_catalogue.h"
#include "clients/ui/client_list.h"
#include "dialogs/ui/list_window.h"
#include "planning/ui/darbu_plans.h"
#include "products/ui/produkti.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "support/window_test.h"

namespace {

struct Walk {
  const char* entry;
  Form* (*window)();
  /// Where the focus stands first, and where each Tab takes it.
  std::vector<const char*> stops;
  /// The page of a tab widget to turn to first, if any.
  const char* page = nullptr;
};

const Walk kWalks[] = {
    {"ProjektuStadijas1",
     []() -> Form* { return Klasifikators; },
     {"grdKlasifikators", "btJauns", "btKopet", "btLabot", "btDzest", "btAizvert",
      "grdKlasifikators"}},
    {"Laikaieraksti1",
     []() -> Form* { return TimeData; },
     {"chkBeigasNav", "grdZQ_O_TIME", "BtNew", "BtEdit", "BtDelete", "BtFiltrs", "BtClose"}},
    {"Projekti1",
     []() -> Form* { return Pasutijumi; },
     {"KOMENTARS", "grdZQ_O_PASUT_HD", "BtNew", "btCopyProjekts", "BtEdit", "BtDelete", "BtFiltrs",
      "btFaili", "BtClose"}},
    {"Darbimateriliproduktispecifikcijas1",
     []() -> Form* { return n_klprec; },
     {"TreeView1", "btJaunaGrupa", "btLabotGrupu", "btDzestGrupu", "qt_tabwidget_tabbar",
      "shMeklet", "btMeklet", "grdN_KLPREC", "NewN_KLPREC", "SpKopetJaunam", "SpDzestPreci",
      "Atlikt"}},
    {"Darbiniekuproduktivittessaldzinana1",
     []() -> Form* { return DarbinProduktivSalidzin; },
     // Tab steps through the day, the month and the year of a date first.
     {"cmbColor2", "DatumsNo", "DatumsNo", "DatumsNo", "DatumsLidz", "DatumsLidz", "DatumsLidz",
      "qt_tabwidget_tabbar", "grdZQDarbuPlans", "btAtlase", "btAtskVeidot", "btClose"}},
    {"Produkti1",
     []() -> Form* { return Produkti; },
     {"memModulisPiezimes", "grdZQ_O_PRODUKTS", "btNewProdukts", "btCopyProdukts", "btEditProdukts",
      "btDeleteProdukts", "btMaterialuSaraksts", "btPrintSpec", "btQR_Kods", "btFaili", "BtClose"}},
    {"Produkti1",
     []() -> Form* { return Produkti; },
     {"PIEZIMES", "grdZQ_O_DARBI", "btNewDarbi", "btEditDarbi", "btDeleteDarbi",
      "btAtjaunotSecibu"},
     "tbDarbi"},
    {"Produkti1",
     []() -> Form* { return Produkti; },
     {"CENA", "grdZQ_O_MATERIALI", "btNewMateriali", "btEditMateriali", "btDeleteMateriali"},
     "tbMateriali"},
    {"Klienti1",
     []() -> Form* { return n_klientSaraksts; },
     // The search, and the chosen kind of client.
     {"shKlienti", "", "Burti", "grdSaraksts", "NewKlients", "KopJaunKlients", "EditN_KLIENT",
      "Dzest", "spMekletKlientu", "btCenasRadit", "Atlikt"}},
    {"Darbuplns1",
     []() -> Form* { return DarbuPlans; },
     // The date choice is one stop, on its chosen button.
     {"edDarba_H", "edDarbinSk", "edCilvek_H", "", "dtDatumsNo", "dtDatumsNo", "dtDatumsNo",
      "dtDatumsLidz", "dtDatumsLidz", "dtDatumsLidz", "grdZQDarbuPlans", "btAtlase",
      "btExportExcel", "btRazIntervals", "btDikstave", "btRefresh", "btClose"}},
};

/// Turns the tab widgets that hold the page to it, the outer one first.
void TurnTo(Person& person, QWidget& page) {
  std::deque<std::pair<QTabWidget*, QWidget*>> turns;
  for (QWidget* inner = &page; inner->parentWidget() != nullptr; inner = inner->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(inner->parentWidget()->parentWidget())) {
      turns.emplace_front(tabs, inner);
    }
  }
  for (const auto& [tabs, shown] : turns) {
    person.choose(tabs->objectName(), tabs->tabText(tabs->indexOf(shown)));
  }
}

class TabOrder : public WindowTest, public testing::WithParamInterface<Walk> {
 protected:
  TabOrder() : WindowTest(Shop::Sample) {}
  ~TabOrder() override {
    delete MainForm;
    delete StartForm;
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, testing::ValuesIn(kWalks), [](const auto& info) {
  const Walk& walk = info.param;
  return std::string{walk.entry} + (walk.page ? std::string{"_"} + walk.page : "");
});

TEST_P(TabOrder, WalksTheRecordThenTheListAndTheButtonsLast) {
  const Walk& walk = GetParam();
  use(Ensure(MainForm, "PARAUGS"));
  click(walk.entry);
  use(*walk.window());
  if (walk.page) TurnTo(*this, control(walk.page));
  control(walk.stops.front()).setFocus();
  QStringList stops{focused()};
  for (size_t step = 1; step < walk.stops.size(); ++step) {
    press(Qt::Key_Tab);
    stops << focused();
  }
  EXPECT_EQ(stops, QStringList(walk.stops.begin(), walk.stops.end()));
}

}  // namespace
