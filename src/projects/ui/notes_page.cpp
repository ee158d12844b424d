#include "projects/ui/notes_page.h"

#include "platform/seat/clock.h"
#include "platform/ui/bind.h"
#include "platform/ui/layout.h"
#include "projects/project_record.h"

NotesPage::NotesPage(TPasutijumiDati& data)
    : Panel("tbPiezimes"),
      data_(data),
      O_PASUT_PIEZIMES(data.O_PASUT_PIEZIMES),
      editor_(this, data.O_PASUT_PIEZIMES, grdZQ_O_PASUT_PIEZIMES,
              {btNewPiezimes, btEditPiezimes, btDeletePiezimes, btSavePiezimes}, setup()) {
  setLayout(Column{
      Row{btNewPiezimes, btEditPiezimes, btDeletePiezimes, btSavePiezimes, Stretch{}},
      Row{edDatumsPiezimes, "Virsraksts", Grow(GNOS_PIEZIMES)},
      "Piezīmes :",
      PIEZIMES_PIEZIMES,
      Grow(grdZQ_O_PASUT_PIEZIMES),
  });
  TabOrder(
      {grdZQ_O_PASUT_PIEZIMES, btNewPiezimes, btEditPiezimes, btDeletePiezimes, btSavePiezimes});
  PIEZIMES_PIEZIMES->setMaximumHeight(140);

  Bind(edDatumsPiezimes, O_PASUT_PIEZIMES, "DATUMS");
  Bind(GNOS_PIEZIMES, O_PASUT_PIEZIMES, "GNOS");
  Bind(PIEZIMES_PIEZIMES, O_PASUT_PIEZIMES, "PIEZIMES");
  grdZQ_O_PASUT_PIEZIMES->allowSeveralRows();
  grdZQ_O_PASUT_PIEZIMES->setColumns(O_PASUT_PIEZIMES, {
                                                           {"DATUMS", "Datums", 80, "dd.MM.yyyy"},
                                                           {"GNOS", "Nosaukums", 220},
                                                           {"PIEZIMES_TXT", "Piezīmes", 420},
                                                       });
}

RecordEditor::Setup NotesPage::setup() {
  return {
      .listName = "CreateO_PASUD_PIEZIMES_SQL",
      .open = [this](const QString& order) { data_.openNotes(project(), order); },
      .titleOrders = {{"DATUMS", " O_ZQ_PASUT_PIEZIMES.DATUMS "}, {"GNOS", "GNOS COLLATE LV"}},
      .orderAfterInsert = " O_ZQ_PASUT_PIEZIMES.ISN ",
      .right = "!F",
      // Without a project a note would belong to none.
      .canStart = [this] { return project() != 0; },
      .started =
          [this] {
            O_PASUT_PIEZIMES.set("ISZQPASUTHD", project());
            O_PASUT_PIEZIMES.set("DATUMS", Today());
          },
      .firstField = edDatumsPiezimes,
      .check =
          [this] {
            if (O_PASUT_PIEZIMES["GNOS"].toText().isEmpty()) {
              throw Refusal{"Nav ievadīts virraksts !!!", "GNOS_PIEZIMES"};
            }
          },
      .insertAttempts = 3,
      .lockedDay = [this] { return ProjectDay(data_.O_PASUT_HD); },
      .lockBarsSave = true,
      .lockBarsDelete = true,
      .logEntry = [this] { return ProjectLogEntry(data_.O_PASUT_HD); },
  };
}

void NotesPage::paintMandatoryFields(const QColor& color) {
  Tint({edDatumsPiezimes, GNOS_PIEZIMES}, color);
}
