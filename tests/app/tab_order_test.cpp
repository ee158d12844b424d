// Tab walks a window's record from top to bottom, then its list, and its buttons last.

#include "app/ui/main_form.h"
#include "app/ui/start_form.h"
#include "calendar/ui/time_data.h"
#include "catalogue/ui/goods_catalogue.h"
#include "dialogs/ui/list_window.h"
#include "projects/ui/pasutijumi.h"
#include "reports/ui/darbin_produktiv_salidzin.h"
#include "support/window_test.h"

namespace {

struct Walk {
  const char* entry;
  Form* (*window)();
  /// Where the focus stands first, and where each Tab takes it.
  std::vector<const char*> stops;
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
};

class TabOrder : public WindowTest, public testing::WithParamInterface<Walk> {
 protected:
  TabOrder() : WindowTest(Shop::Sample) {}
  ~TabOrder() override {
    delete MainForm;
    delete StartForm;
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string{info.param.entry}; });

TEST_P(TabOrder, WalksTheRecordThenTheListAndTheButtonsLast) {
  const Walk& walk = GetParam();
  use(Ensure(MainForm, "PARAUGS"));
  click(walk.entry);
  use(*walk.window());
  control(walk.stops.front()).setFocus();
  QStringList stops{focused()};
  for (size_t step = 1; step < walk.stops.size(); ++step) {
    press(Qt::Key_Tab);
    stops << focused();
  }
  EXPECT_EQ(stops, QStringList(walk.stops.begin(), walk.stops.end()));
}

}  // namespace
