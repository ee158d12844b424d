#include "platform/ui/form.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

QPointer<QWidget> mainWindow;
/// The last window, not counting modal ones, in which the user worked.
QPointer<QWidget> lastActive;

}  // namespace

Form::Form(QWidget* owner, const QString& caption, Kind kind)
    : QDialog(owner, kind == Kind::Window ? Qt::Window : Qt::Dialog), Wiring(this), kind_(kind) {
  setWindowTitle(caption);
  if (kind == Kind::Window) {
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  }
}

void Form::present() {
  if (!isVisible()) FormShow();
  lastActive = this;
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  activate();
}

bool Form::showModal() {
  hide();  // a window that is already shown cannot turn modal
  FormShow();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  activate();
  return exec() == Accepted;
}

void Form::activate() {
  Guarded([this] { FormActivate(); }, this);
}

void Form::setMainWindow(QWidget* window) { mainWindow = window; }

void Form::setVisible(bool visible) {
  const bool opens = visible && !isVisible();
  const bool closes = !visible && isVisible();
  if (opens) {
    // Qt would make the first button the default, and Enter in any edit would press it.
    for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  }
  // Left to itself a dialog centres on its owner, and the main window is only a bar.
  const bool places = opens && !testAttribute(Qt::WA_Moved);
  const QRect room = screen()->availableGeometry();
  if (places) {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    resize(size().boundedTo(room.size()));
    move(room.center() - rect().center());
  }
  QDialog::setVisible(visible);
  if (places) fitFrameInto(room);
  if (closes) Guarded([this] { FormClose(); }, this);
}

bool Form::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate && !isModal() && lastActive != this) {
    lastActive = this;
    activate();
  } else if (event->type() == QEvent::Resize && staysBelow_) {
    keepBelowMainWindow();
  }
  return handled;
}

void Form::keyPressEvent(QKeyEvent* event) {
  const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isEnter) {
    button->click();
  } else if (kind_ == Kind::Dialog || !event->matches(QKeySequence::Cancel)) {
    QDialog::keyPressEvent(event);
  }
}

void Form::fitFrameInto(const QRect& room) {
  // The frame is known only once the window is shown.
  const QSize frame = frameGeometry().size() - size();
  const QSize fits = size().boundedTo(room.size() - frame);
  if (fits == size()) return;
  QRect outer{{}, fits + frame};
  outer.moveCenter(room.center());
  move(outer.topLeft());
  resize(fits);
}

void Form::keepBelowMainWindow() {
  if (!mainWindow) return;
  const QRect bar = mainWindow->frameGeometry();
  const QSize frame = frameGeometry().size() - size();
  const QSize room =
      QSize{bar.width(), screen()->availableGeometry().bottom() - bar.bottom()} - frame;
  if (size() == room || y() <= bar.bottom()) move(bar.left(), bar.bottom() + 1);
  setMaximumSize(room);
}
