#include "projects/ui/projects_page.h"

#include "catalogue/ui/goods_catalogue.h"
#include "common/lookup.h"
#include "common/reserved_rows.h"
#include "platform/base/color.h"
#include "platform/seat/clock.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "projects/project_record.h"
#include "projects/ui/add_files.h"
#include "projects/ui/pasutijumi_filtrs.h"

ProjectsPage::ProjectsPage(TPasutijumiDati& data, TPasutijumiFiltrs& filter)
    : Panel("tbProjektiHD"),
      data_(data),
      O_PASUT_HD(data.O_PASUT_HD),
      filter_(filter),
      editor_(this, data.O_PASUT_HD, grdZQ_O_PASUT_HD, {BtNew, BtEdit, BtDelete, BtSave}, setup()) {
  NUMURS->setToolTip("Projekta numurs");
  setLayout(Column{
      Row{BtNew, btCopyProjekts, BtEdit, BtDelete, BtSave, BtFiltrs, btFaili, Stretch{}, BtClose},
      Row{
          Grow(
              Fields{
                  {"Datums", Row{edDatums, Stretch{}}},
                  {"Numurs", NUMURS},
                  {"Nosaukums", GNOS},
                  {"Klients", ISKLIENT},
                  {"Stadija", Row{Grow(ISSTADIJA), dtStadijaDatums, dtStadijaLaiks}},
              },
              3),
          Grow(Column{Row{btProdukti, Stretch{}}, PRODUKTI_LIST}, 2),
          Grow(Column{"Piezīmes :", KOMENTARS}, 2),
      },
      Grow(grdZQ_O_PASUT_HD),
  });
  TabOrder({grdZQ_O_PASUT_HD, BtNew, btCopyProjekts, BtEdit, BtDelete, BtSave, BtFiltrs, btFaili,
            BtClose});
  for (auto* memo : {PRODUKTI_LIST, KOMENTARS}) memo->setMaximumHeight(120);

  Bind(edDatums, O_PASUT_HD, "DATUMS");
  Bind(NUMURS, O_PASUT_HD, "NUMURS");
  Bind(GNOS, O_PASUT_HD, "GNOS");
  Bind(ISKLIENT, O_PASUT_HD, "ISKLIENT");
  Bind(ISSTADIJA, O_PASUT_HD, "ISSTADIJA");
  Bind(dtStadijaDatums, dtStadijaLaiks, O_PASUT_HD, "STADIJA_DATUMS");
  Bind(PRODUKTI_LIST, O_PASUT_HD, "PRODUKTI_LIST");
  Bind(KOMENTARS, O_PASUT_HD, "PIEZIMES");

  grdZQ_O_PASUT_HD->allowSeveralRows();
  grdZQ_O_PASUT_HD->setColumns(O_PASUT_HD,
                               {
                                   {"DATUMS", "Datums", 80, "dd.MM.yyyy"},
                                   {"NUMURS", "Numurs", 90},
                                   {"KLIENTS", "Klienta nosaukums", 180},
                                   {"GNOS", "Nosaukums", 220},
                                   {"STADIJA", "Stadija", 120},
                                   {"STADIJA_DATUMS", "Stadijas datums", 120, "dd.MM.yyyy HH:mm"},
                               });
  grdZQ_O_PASUT_HD->setStyler([](const Record& row, const QString&) {
    const int color = row["COLOR"].toInt();
    return CellStyle{.text = color >= 1 ? FromStoredColor(color) : QColor{}};
  });

  onClick(btCopyProjekts, &ProjectsPage::btCopyProjektsClick);
  onClick(BtFiltrs, &ProjectsPage::BtFiltrsClick);
  onClick(btFaili, &ProjectsPage::btFailiClick);
  onClick(btProdukti, &ProjectsPage::btProduktiClick);
  onClick(BtClose, [this] { window()->close(); });
}

RecordEditor::Setup ProjectsPage::setup() {
  return {
      .listName = "CreateO_PASUT_HD_SQL",
      .open = [this](const QString& order) { data_.openProjects(filter_.selection(), order); },
      .titleOrders = {{"DATUMS", "O_ZQ_PASUT_HD.DATUMS DESCENDING, O_ZQ_PASUT_HD.NUMURS"},
                      {"NUMURS", "LPAD(O_ZQ_PASUT_HD.NUMURS, 20, '0') DESCENDING"},
                      {"ISN", "O_ZQ_PASUT_HD.ISN"},
                      {"KLIENTS", "N_KLIENT.GNOS COLLATE LV"},
                      {"GNOS", "O_ZQ_PASUT_HD.GNOS COLLATE LV"},
                      {"STADIJA", "N_ZQ_STADIJA.GNOS COLLATE LV"}},
      .titleClickKeepsRow = false,
      .right = "!E",
      .likeNew = {btCopyProjekts},
      .started = [this] { started(); },
      .firstField = edDatums,
      .check = [this] { CheckProject(O_PASUT_HD); },
      .stampsAudit = true,
      .lockedDay = [this] { return O_PASUT_HD.oldValue("DATUMS").toMoment(); },
      .lockBarsEdit = true,
      .lockBarsDelete = true,
      .logEntry =
          [this] {
            return LogEntry{.number = O_PASUT_HD["NUMURS"].toText(), .date = O_PASUT_HD["DATUMS"]};
          },
      .deleteRow = DeleteProject,
      .deletesSelection = false,
  };
}

void ProjectsPage::started() {
  O_PASUT_HD.set("ISKLIENT", kReservedRow);
  O_PASUT_HD.set("ISSTADIJA", kReservedRow);
  O_PASUT_HD.set("DATUMS", Today());
  // The stage's time is shown to the minute, and stored as it is shown.
  O_PASUT_HD.set("STADIJA_DATUMS", Moment{std::chrono::floor<std::chrono::minutes>(Now())});
}

void ProjectsPage::fillLookups() {
  // Read at each activation, so that a client or a stage added in another window is offered.
  ISKLIENT->fill(TPasutijumiDati::Buyers());
  ISSTADIJA->fill(TPasutijumiDati::Stages());
}

void ProjectsPage::paintMandatoryFields(const QColor& color) {
  Tint({edDatums, NUMURS, GNOS, ISKLIENT, ISSTADIJA}, color);
}

void ProjectsPage::btCopyProjektsClick() {
  editor_.requireRightToAdd();
  if (O_PASUT_HD.key() == 0) throw Refusal{"Nav datu no kā kopēt !!!"};
  CreateO_PASUT_HD_SQL(CopyProject(O_PASUT_HD.key()));
}

void ProjectsPage::BtFiltrsClick() {
  filter_.showModal();
  CreateO_PASUT_HD_SQL(O_PASUT_HD.key());
}

void ProjectsPage::btFailiClick() { ShowAttachedFiles(window(), O_PASUT_HD); }

void ProjectsPage::btProduktiClick() {
  const Key picked = PickGoods(window());
  if (picked < 1 || !O_PASUT_HD.isEditing()) return;
  QString products = O_PASUT_HD["PRODUKTI_LIST"].toText();
  if (products.size() > 1) products += ',';
  O_PASUT_HD.set("PRODUKTI_LIST", products + GetNotUseString("N_KLPREC", picked, "GNOS"));
}
