#include "dialogs/ui/list_window.h"

#include "common/reserved_rows.h"
#include "common/rights.h"
#include "common/ui/grid_setup.h"
#include "dialogs/list_rows.h"
#include "dialogs/ui/stage_dialog.h"
#include "platform/ui/layout.h"

namespace {
constexpr auto kStages = "N_ZQ_STADIJA";
}

void EnsureKlasifikatorsForm(QWidget* owner, const QString& rightCode) {
  if (!Klasifikators) Klasifikators = new TKlasifikators{owner, rightCode};
}

TKlasifikators::TKlasifikators(QWidget* owner, const QString& rightCode)
    : Form(owner, "Saraksts"), RightCode(rightCode) {
  resize(560, 600);
  setLayout(Column{
      Row{btJauns, btKopet, btLabot, btDzest, Stretch{}, btAizvert},
      grdKlasifikators,
  });
  TabOrder({grdKlasifikators, btJauns, btKopet, btLabot, btDzest, btAizvert});
  grdKlasifikators->setColumns(rows_, {{"GNOS", "Nosaukums", 380}, {"ISN", "Iekšējais Nr", 90}});
  LoadGridSetup(grdKlasifikators);
  onClick(btJauns, &TKlasifikators::JaunsClick);
  onClick(btKopet, &TKlasifikators::KopetClick);
  onClick(btLabot, &TKlasifikators::LabotClick);
  onClick(btDzest, &TKlasifikators::DzestClick);
  onClick(btAizvert, &Form::close);
  on(grdKlasifikators, &Grid::titleClicked, &TKlasifikators::SortBy);
}

bool TKlasifikators::hasDialog() const { return TableName == kStages; }

void TKlasifikators::FormShow() { refresh(rows_.key()); }

void TKlasifikators::FormActivate() {
  setWindowTitle(TableName == kStages ? "Projekta stadiju saraksts" : "Saraksts");
  btLabot->setEnabled(hasDialog() && CheckUserRight(RightCode, Right::Edit));
  btJauns->setEnabled(hasDialog() && CheckUserRight(RightCode, Right::Add));
  btKopet->setEnabled(btJauns->isEnabled());
  btDzest->setEnabled(CheckUserRight(RightCode, Right::Delete));
  if (TableName != listedTable_) refresh(0);
}

void TKlasifikators::FormClose() { SaveGridSetup(grdKlasifikators); }

void TKlasifikators::refresh(Key key) {
  listedTable_ = TableName;
  if (TableName.isEmpty()) return rows_.close();
  const int at = rows_.position();
  const QString order = sortField_ == "ISN" ? "ISN" : "GNOS COLLATE LV";
  rows_.open("SELECT ISN, GNOS FROM " + TableName + " ORDER BY " + order +
             (descending_ ? " DESC" : "") + ", ISN");
  if (!rows_.locate(key)) rows_.moveTo(at);
}

void TKlasifikators::SortBy(const QString& field) {
  descending_ = field == sortField_ && !descending_;
  sortField_ = field == "ISN" ? "ISN" : "GNOS";
  refresh(rows_.key());
}

void TKlasifikators::JaunsClick() {
  RequireUserRight(RightCode, Right::Add, kNoRightToAddRows);
  editStage(0);
}

void TKlasifikators::KopetClick() {
  RequireUserRight(RightCode, Right::Add, kNoRightToAddRows);
  if (!rows_.isEmpty()) editStage(-rows_.key());
}

void TKlasifikators::LabotClick() {
  RequireUserRight(RightCode, Right::Edit, kNoRightToEditRows);
  if (rows_.isEmpty()) return;
  if (rows_.key() == kReservedRow) throw Refusal{"Tas ir sistēmas parametrs, labot nevar !!!"};
  editStage(rows_.key());
}

void TKlasifikators::editStage(Key order) {
  Tn_zq_stadijaEdit& dialog = Ensure(n_zq_stadijaEdit, this);
  dialog.Isn = order;
  const Key current = rows_.key();
  const auto refreshAfter = [&] { refresh(dialog.Isn > 0 ? dialog.Isn : current); };
  try {
    dialog.showModal();
  } catch (const std::exception&) {
    refreshAfter();  // a copy may have been made before the failure
    throw;
  }
  refreshAfter();
}

void TKlasifikators::DzestClick() {
  RequireUserRight(RightCode, Right::Delete, kNoRightToDeleteRows);
  if (rows_.isEmpty()) throw Refusal{"Nav datu, ko dzēst !!!"};
  if (DeleteListRow(TableName, rows_.key(), rows_["GNOS"].toText())) refresh(0);
}
