// What the fields of the record page do as the user works in them.

#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "common/prices.h"
#include "goods/articles.h"
#include "goods/ui/goods_record_page.h"
#include "platform/base/numbers.h"
#include "platform/ui/messages.h"

void GoodsRecordPage::wireHandlers() {
  exits_ = {{EdArtikuls, &GoodsRecordPage::EdArtikulsExit},
            {ARTIKULS2, &GoodsRecordPage::ARTIKULS2Exit},
            {PARDCENA1, &GoodsRecordPage::PARDCENA1Exit},
            {shPard1BEZ, &GoodsRecordPage::shPard1BEZExit}};
  for (const EditExit& each : exits_) {
    // Qt tells of an edit that was left only when its text changed; these run at every leaving
    // (eventFilter), and when a save takes the input of the box that still has the focus.
    QLineEdit* const edit = each.first;
    on(edit, &QLineEdit::editingFinished, [this, edit, exit = each.second] {
      if (edit->hasFocus()) (this->*exit)();
    });
    edit->installEventFilter(this);
  }
  on(shNodoklis, &QComboBox::activated, &GoodsRecordPage::shNodoklisChoose);
  on(Image1, &PictureBox::clicked, &GoodsRecordPage::LoadGoodsPicture);
  on(&EditN_KLPREC, &Dataset::currentChanged, &GoodsRecordPage::showVatRate);
  on(&EditN_KLPREC, &Dataset::stateChanged, &GoodsRecordPage::showVatRate);
  on(&EditN_KLPREC, &Dataset::fieldChanged, [this](const QString& field) {
    if (field == u"NODOKLIS") showVatRate();
  });
  cmbPRECGRUP->installEventFilter(this);
  shZimjuSkaits->installEventFilter(this);
}

bool GoodsRecordPage::eventFilter(QObject* watched, QEvent* event) {
  const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
  const bool isEnter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
  if (isEnter && (watched == EdArtikuls || watched == ARTIKULS2)) {
    (watched == EdArtikuls ? ARTIKULS2 : ARTIKULS3)->setFocus();
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window coming to the front does not leave the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const auto exit = std::ranges::find(exits_, watched, &EditExit::first);
    if (exit != exits_.end() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
      Guarded([this, exit] { (this->*exit->second)(); }, this);
    }
  } else if (watched == cmbPRECGRUP && event->type() == QEvent::FocusIn) {
    Guarded([this] { cmbPRECGRUPEnter(); }, this);
  } else if (watched == shZimjuSkaits && event->type() == QEvent::MouseButtonDblClick) {
    Guarded([this] { host_.shZimjuSkaitsDblClick(); }, this);
    return true;
  }
  return Panel::eventFilter(watched, event);
}

/// The VAT box offers some rates only; another rate is kept, and shown as no choice.
void GoodsRecordPage::showVatRate() {
  const Value rate = EditN_KLPREC["NODOKLIS"];
  int shown = -1;
  for (int index = 0; index < shNodoklis->count() && !rate.isNull(); ++index) {
    if (ParseNumber(shNodoklis->itemText(index)) == rate.toDouble()) shown = index;
  }
  shNodoklis->setCurrentIndex(shown);
  shNodoklis->setEnabled(EditN_KLPREC.isEditing());
}

void GoodsRecordPage::shNodoklisChoose() {
  if (!EditN_KLPREC.isEditing()) return;
  if (const auto rate = ParseNumber(shNodoklis->currentText())) EditN_KLPREC.set("NODOKLIS", *rate);
}

void GoodsRecordPage::EdArtikulsExit() {
  if (!EditN_KLPREC.isEditing()) return;
  const QString typed = EditN_KLPREC["ARTIKULS"].toText();
  const QString article = Ean13WithCheckDigit(typed);
  if (article != typed) EditN_KLPREC.set("ARTIKULS", article);
  if (EditN_KLPREC.state() != Dataset::State::Insert) return;
  if (HasWrongCheckDigit(article)) {
    ShowMessage(
        "Artikulam nav pareizi ievadīts kontrolcipars.\n Veicat pārrēķinu ar 12 zīmēm un 13. zīmē "
        "liekat '?' !!!");
  }
  if (!article.isEmpty() && IsFirstArticleTaken(article)) {
    ShowMessage("Atkārtojās pirmais artikuls, Jums saglabāt neizdosies !!!");
  }
}

void GoodsRecordPage::ARTIKULS2Exit() {
  if (!EditN_KLPREC.isEditing()) return;
  const QString typed = EditN_KLPREC["ARTIKULS2"].toText();
  const QString article = Ean13WithCheckDigit(typed);
  if (article != typed) EditN_KLPREC.set("ARTIKULS2", article);
}

void GoodsRecordPage::PARDCENA1Exit() {
  const double rate = EditN_KLPREC["NODOKLIS"].toDouble();
  shPard1BEZ->setText(NumberText(PriceWithoutVat(EditN_KLPREC["PARDCENA1"].toDouble(), rate)));
  shPard1BEZ->setModified(false);
}

void GoodsRecordPage::shPard1BEZExit() {
  if (!EditN_KLPREC.isEditing()) return;
  const auto price = ParseNumber(shPard1BEZ->text());
  if (!price) return;
  EditN_KLPREC.set("PARDCENA1", PriceWithVat(*price, EditN_KLPREC["NODOKLIS"].toDouble()));
  shPard1BEZ->setModified(false);
}

void GoodsRecordPage::cmbPRECGRUPEnter() { fillGroups(); }

void GoodsRecordPage::LoadGoodsPicture() {
  if (!EditN_KLPREC.isEditing()) {
    ShowMessage("Ieraksts neatrodas labošanas/jauns režīmā !!!");
    return;
  }
  const auto path = OpenDialog1.ask();
  if (!path) return;
  QFile file{*path};
  if (!file.open(QFile::ReadOnly)) throw Error{"Failu neizdevās atvērt: " + *path};
  // The bytes are stored as they came, so that the sibling product reads the very file.
  const QByteArray picture = file.readAll();
  if (!IsGoodsPicture(picture)) throw Error{"Attēlu nevar nolasīt: tas nav PNG vai JPG attēls !!!"};
  Image1->showPicture(picture);
  EditN_KLPREC.set("BILDE", picture);
}
