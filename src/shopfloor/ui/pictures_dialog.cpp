#include "shopfloor/ui/pictures_dialog.h"

#include "common/rights.h"
#include "platform/base/error.h"
#include "platform/seat/files.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "shopfloor/control_list.h"
#include "shopfloor/work_pictures.h"

namespace {
constexpr auto kNoRightToStore = "Jums nav tiesības saglabāt attēlus !!!";
}

TAtteliEdit::TAtteliEdit(QWidget* owner)
    : Form(owner, "Attēlu pievienošana/apskate", Kind::Dialog) {
  resize(640, 360);
  setLayout(Column{
      Grow(Row{Grow(shAtteliList), Column{btAddAttels, btDelAttels, btViewAttels, Stretch{}}}),
      Row{Stretch{}, btSave, btClose},
  });
  onClick(btAddAttels, &TAtteliEdit::btAddAttelsClick);
  onClick(btDelAttels, &TAtteliEdit::btDelAttelsClick);
  onClick(btViewAttels, &TAtteliEdit::btViewAttelsClick);
  onClick(btSave, &TAtteliEdit::btSaveClick);
  onClick(btClose, &Form::close);
}

void TAtteliEdit::FormShow() {
  // Without the right to control works the pictures are only looked at.
  const bool mayStore = CheckUserRight(kWorkControlRight, Right::Edit);
  for (QPushButton* button : {btAddAttels, btDelAttels, btSave}) button->setEnabled(mayStore);
  shAtteliList->clear();
  shAtteliList->addItems(ReadWorkPictures(WorkIsn));
}

QString TAtteliEdit::selectedPath() const {
  const QListWidgetItem* item = shAtteliList->currentItem();
  return item && item->isSelected() ? item->text() : QString{};
}

void TAtteliEdit::btAddAttelsClick() {
  const auto file = AskFileToOpen("PNG faili (*.png *.PNG);;JPG faili (*.jpg *.JPG *.jpeg)", {},
                                  "Kur atrodas preces attēla fails ?");
  if (!file) return;
  if (!IsStorablePicturePath(*file)) {
    throw Refusal{"Attēla faila vārdā nedrīkst būt zīme | !!!"};
  }
  shAtteliList->addItem(*file);
}

void TAtteliEdit::btDelAttelsClick() {
  if (selectedPath().isEmpty()) throw Refusal{"Nav datu ko dzēst !!!"};
  delete shAtteliList->takeItem(shAtteliList->currentRow());
}

void TAtteliEdit::btViewAttelsClick() {
  const QString path = selectedPath();
  if (path.isEmpty()) throw Refusal{"Nav attēla, ko apskatīt !!!"};
  if (!IsViewablePicture(path)) throw Refusal{"Attēla fails nav atrasts vai nav PNG vai JPG !!!"};
  OpenLocalFile(path);
}

void TAtteliEdit::btSaveClick() {
  RequireUserRight(kWorkControlRight, Right::Edit, kNoRightToStore);
  QStringList paths;
  for (int row = 0; row < shAtteliList->count(); ++row) paths << shAtteliList->item(row)->text();
  SaveWorkPictures(WorkIsn, paths);
  accept();
}
