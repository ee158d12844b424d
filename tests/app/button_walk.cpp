#include "button_walk.h"

#include <cxxabi.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/db/connection.h"
#include "platform/ui/form.h"

namespace {

/// How often a modal window is opened anew for the controls that its closing left unpressed.
constexpr int kReopenings = 8;

QString ClassName(const QObject& object) {
  const std::unique_ptr<char, decltype(&std::free)> name{
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free};
  return QString{name.get()}.section("::", -1);
}

bool IsOurs(const QString& name) {
  return !name.startsWith("qt_") && !name.startsWith("_q_") && !name.startsWith("Scroll");
}

/// The window that the object lies in, for actions too.
QWidget* WindowOf(QObject* object) {
  while (object && !object->isWidgetType()) object = object->parent();
  return object ? static_cast<QWidget*>(object)->window() : nullptr;
}

/// Turns every tab widget around the control to the page that holds it, the outermost first, as a
/// person would.
void Reveal(QWidget* control) {
  QList<std::pair<QTabWidget*, QWidget*>> turns;
  for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    const int tab = pages ? pages->indexOf(page) : -1;
    if (tab >= 0 && pages->isTabEnabled(tab) && pages->isTabVisible(tab)) {
      turns.prepend({pages, page});
    }
  }
  for (const auto& [pages, page] : turns) {
    pages->setCurrentWidget(page);
    QApplication::processEvents();
  }
}

/// Whether a person can press the control, turning to its page if need be.
bool Reachable(QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object))
    return action->isEnabled() && action->isVisible();
  auto* control = static_cast<QWidget*>(object);
  if (!control->isEnabled()) return false;
  for (QWidget* widget = control; !widget->isWindow(); widget = widget->parentWidget()) {
    QWidget* stack = widget->parentWidget();
    auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    const int tab = pages ? pages->indexOf(widget) : -1;
    if (tab >= 0) {
      if (!pages->isTabEnabled(tab) || !pages->isTabVisible(tab)) return false;
    } else if (widget->isHidden()) {
      return false;
    }
  }
  return true;
}

QString StateOf(QWidget& window) {
  QStringList parts{window.windowTitle(), QString::number(window.windowState()),
                    QString::number(window.isVisible())};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() != &window) continue;
    parts << widget->objectName() + (widget->isVisible() ? "+" : "-") +
                 (widget->isEnabled() ? "+" : "-") + QString::number(widget->width()) + "x" +
                 QString::number(widget->height());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      parts << edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      parts << memo->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      parts << label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      parts << button->text() + (button->isChecked() ? "*" : "");
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
      parts << box->currentText() + "/" + QString::number(box->count());
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
      parts << picker->text();
    } else if (auto* number = qobject_cast<QAbstractSpinBox*>(widget)) {
      parts << number->text();
    } else if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
      parts << QString::number(pages->currentIndex());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
      const QModelIndex current = view->currentIndex();
      const auto checked = view->model()->match(view->model()->index(0, 0), Qt::CheckStateRole,
                                                Qt::Checked, -1, Qt::MatchRecursive);
      parts << QString::number(view->model()->rowCount()) + "/" +
                   QString::number(view->model()->columnCount()) + "@" +
                   QString::number(current.row()) + ":" + current.data().toString() + "#" +
                   QString::number(view->selectionModel()
                                       ? view->selectionModel()->selectedIndexes().size()
                                       : 0) +
                   "v" + QString::number(checked.size());
    }
  }
  return parts.join(QChar{0x1f});
}

QList<QWidget*> ShownWindows() {
  QList<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const bool popup = widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip;
    if (widget->isVisible() && !popup) shown << widget;
  }
  return shown;
}

/// Words that a Latvian message does not hold, but an English or a server's text does.
const QRegularExpression kForeign{
    "\\b(the|error|failed|cannot|unknown|invalid|not|exception|violation|attempt|column|table|"
    "file|access|denied|unable|statement|token|deadlock|lock|conflict|update|insert|delete|"
    "select|null|key|constraint|sql|dsql|gds|isc|arithmetic|overflow|conversion|string|"
    "truncation|procedure|trigger|database|transaction|range|size|which|this|bad|alloc|out|of|"
    "is|in|at|for|with|from|and|or)\\b|::",
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption};

}  // namespace

namespace {

QStringList* warnings = nullptr;

void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen screen of the tests places and raises no windows.
  if (type == QtDebugMsg || type == QtInfoMsg || text.startsWith("This plugin does not support")) {
    return;
  }
  if (warnings) *warnings << text;
}

}  // namespace

ButtonWalk::ButtonWalk() {
  qApp->installEventFilter(this);
  warnings = &faults;
  previousHandler_ = qInstallMessageHandler(NoteWarning);
  Connection::observer = [this](const QString&) { ++statements_; };
}

ButtonWalk::~ButtonWalk() {
  Connection::observer = nullptr;
  qInstallMessageHandler(previousHandler_);
  warnings = nullptr;
}

void ButtonWalk::noteMessage(const QString& text) {
  effects_ << "\"" + text + "\"";
  if (text.trimmed().isEmpty()) faults << "An empty message";
  if (const auto found = kForeign.match(text); found.hasMatch()) {
    faults << "Not Latvian (" + found.captured() + "): " + text;
  }
}

bool ButtonWalk::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (event->type() == QEvent::Show && !event->spontaneous() && dialog && dialog->isModal()) {
    effects_ << "opens " + ClassName(*dialog);
    modalsShown_ << dialog;
    QTimer::singleShot(0, dialog, [this, dialog] { serveDialog(*dialog); });
  }
  return false;
}

void ButtonWalk::serveDialog(QDialog& dialog) {
  if (dynamic_cast<Form*>(&dialog) && depth_ < deepest) walkIn(dialog, depth_ + 1);
  if (dialog.isVisible()) dialog.reject();
}

void ButtonWalk::walk(QWidget& window) {
  walkIn(window, 0);
  if (window.isVisible()) window.close();
  if (window.isVisible()) faults << ClassName(window) + " stays open when closed";
}

void ButtonWalk::pressForEveryChoice(QWidget& window, int depth) {
  const auto& [group, buttons] = everyChoice[ClassName(window)];
  auto* choices = window.findChild<QWidget*>(group);
  if (!choices) {
    faults << ClassName(window) + " has no " + group;
    return;
  }
  for (QRadioButton* choice : choices->findChildren<QRadioButton*>()) {
    for (const QString& button : buttons) {
      if (auto* form = dynamic_cast<Form*>(&window)) form->present();
      QApplication::processEvents();
      auto* acting = window.findChild<QAbstractButton*>(button);
      if (!choice->isEnabled() || !choice->isVisible() || !acting || !Reachable(acting)) continue;
      QTest::mouseClick(choice, Qt::LeftButton, {},
                        {std::min(8, choice->width() / 2), choice->height() / 2});
      press(window, {button + " (" + choice->text().remove('&') + ")", acting}, depth);
    }
  }
}

QStringList ButtonWalk::unpressed() const {
  QStringList left;
  for (auto it = seen_.begin(); it != seen_.end(); ++it) {
    for (const QString& name : it.value()) {
      if (!pressed_.value(it.key()).contains(name) && !skipped.contains(it.key() + ": " + name)) {
        left << it.key() + ": " + name;
      }
    }
  }
  return left;
}

void ButtonWalk::openContextMenus(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() != &window || !widget->isVisible() ||
        widget->contextMenuPolicy() != Qt::CustomContextMenu) {
      continue;
    }
    // A right click, on the list's rows where it has them.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area ? area->viewport() : widget;
    QPoint point = target->rect().center();
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
      const QModelIndex first = view->model()->index(0, 0);
      if (first.isValid()) point = view->visualRect(first).center();
    }
    QStringList offered;
    QTimer::singleShot(0, [&offered] {  // a menu that runs a loop of its own is closed too
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) offered << action->text();
        menu->close();
      }
    });
    QContextMenuEvent event{QContextMenuEvent::Mouse, point, target->mapToGlobal(point)};
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    if (offered.isEmpty())
      faults << ClassName(window) + ": " + widget->objectName() + " opens no menu on a right click";
  }
}

void ButtonWalk::checkTexts(QWidget& window) {
  QStringList texts{window.windowTitle()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() != &window) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
      for (int tab = 0; tab < pages->count(); ++tab) texts << pages->tabText(tab);
    }
    texts << widget->toolTip();
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    if (WindowOf(action) == &window) texts << action->text() << action->toolTip();
  }
  for (const QString& text : texts) {
    if (const auto found = kForeign.match(text); found.hasMatch()) {
      faults << ClassName(window) + " shows English (" + found.captured() + "): " + text;
    }
  }
}

void ButtonWalk::pickFirstRows(QWidget& window) {
  // As a person picks a row before pressing what works on one.
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    if (view->window() != &window || !view->isVisible() || !view->model()) continue;
    const bool picked = view->selectionModel() && view->selectionModel()->hasSelection();
    const QModelIndex first =
        view->currentIndex().isValid() ? view->currentIndex() : view->model()->index(0, 0);
    if (!first.isValid() || picked) continue;
    view->scrollTo(first);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
  }
  QApplication::processEvents();
}

void ButtonWalk::pressOne(QWidget& window, const QString& name) {
  for (const Control& control : controlsOf(window)) {
    if (control.name != name) continue;
    walking_ << &window;
    done_[ClassName(window)] << name;
    if (!Reachable(control.object)) faults << name + " is unavailable";
    if (Reachable(control.object)) press(window, control, 0);
    walking_.remove(&window);
    for (QWidget* shown : ShownWindows()) {
      if (shown != &window) faults << ClassName(*shown) + " is left open";
    }
    return;
  }
  faults << "No such control: " + name;
}

QList<ButtonWalk::Control> ButtonWalk::controlsOf(QWidget& window) const {
  QList<Control> controls;
  QSet<QAction*> actions;
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu() || WindowOf(action) != &window) continue;
    QString name = action->objectName();
    if (name.isEmpty()) name = action->text().remove('&');
    if (name.isEmpty() || !IsOurs(name)) continue;
    controls << Control{name, action};
    actions << action;
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->window() != &window) continue;
    if (qobject_cast<QRadioButton*>(button)) continue;
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
      if (tool->menu() || actions.contains(tool->defaultAction())) continue;
    }
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu()) continue;
    QString name = button->objectName();
    if (name.isEmpty()) name = button->text().remove('&');
    if (name.isEmpty() || !IsOurs(name)) continue;
    controls << Control{name, button};
  }
  return controls;
}

void ButtonWalk::walkIn(QWidget& window, int depth) {
  const QString cls = ClassName(window);
  walking_ << &window;
  const bool modal = window.isModal();
  if (!modal) {
    const QRect screen = window.screen()->availableGeometry();
    if (window.width() < 50 || window.height() < 30 || !screen.contains(window.geometry())) {
      faults << cls + " shows at " + QString::number(window.x()) + "," +
                    QString::number(window.y()) + " " + QString::number(window.width()) + "x" +
                    QString::number(window.height());
    }
  }
  checkTexts(window);
  openContextMenus(window);
  for (const Control& control : controlsOf(window)) seen_[cls] << control.name;
  done_[cls] &= pressed_[cls];  // what could not be pressed the last time is tried again
  pickFirstRows(window);
  QSet<QString> reachable;
  QPointer<QObject> last;
  bool reopened = false;
  const auto reachableNow = [&] {
    QSet<QString> names;
    for (const Control& control : controlsOf(window)) {
      if (Reachable(control.object)) names << control.name;
    }
    return names;
  };
  for (;;) {
    if (modal && !window.isVisible()) break;
    if (before.contains(cls)) {
      before[cls](window);
      QApplication::processEvents();
    }
    const QList<Control> controls = controlsOf(window);
    // What a press made available is pressed next: Save after New, as a person goes on.
    const QSet<QString> nowReachable = reachableNow();
    const auto fresh = [&](const Control& control) {
      return (waiting_[cls].contains(control.name) || !done_[cls].contains(control.name)) &&
             nowReachable.contains(control.name) && !reachable.contains(control.name);
    };
    // Of those, one beside the control last pressed comes first, and a button before a box.
    const auto isBox = [](const Control& control) {
      return qobject_cast<QCheckBox*>(control.object) != nullptr;
    };
    auto next = std::ranges::find_if(controls, [&](const Control& control) {
      return fresh(control) && last && control.object->parent() == last->parent();
    });
    if (next == controls.end()) {
      next = std::ranges::find_if(
          controls, [&](const Control& control) { return fresh(control) && !isBox(control); });
    }
    if (next == controls.end()) next = std::ranges::find_if(controls, fresh);
    if (next == controls.end()) {
      next = std::ranges::find_if(
          controls, [&](const Control& control) { return !done_[cls].contains(control.name); });
    }
    if (next == controls.end() && !modal && !waiting_[cls].isEmpty() && !reopened) {
      // What the window's state kept out of reach is tried once more in a window opened anew.
      reopened = true;
      window.close();
      if (auto* form = dynamic_cast<Form*>(&window)) form->present();
      pickFirstRows(window);
      reachable.clear();
      continue;
    }
    if (next == controls.end()) break;
    const Control control = *next;
    done_[cls] << control.name;
    waiting_[cls].remove(control.name);
    reachable = nowReachable;
    last = control.object;
    if (skipped.contains(cls + ": " + control.name)) continue;
    if (!Reachable(control.object)) {
      waiting_[cls] << control.name;
      continue;
    }
    for (int round = 0; round < kReopenings; ++round) {
      const qsizetype firstModal = modalsShown_.size();
      const int savedDepth = std::exchange(depth_, depth);
      press(window, control, depth);
      depth_ = savedDepth;
      // A modal window that closed before all of its controls were pressed opens again.
      bool left = false;
      for (qsizetype index = firstModal; index < modalsShown_.size(); ++index) {
        QWidget* shown = modalsShown_[index];
        if (!shown || !dynamic_cast<Form*>(shown) || depth + 1 >= deepest) continue;
        for (const Control& inner : controlsOf(*shown)) {
          left = left || !done_[ClassName(*shown)].contains(inner.name);
        }
      }
      modalsShown_.resize(firstModal);
      if (!left || (modal && !window.isVisible())) break;
      if (!modal && !window.isVisible()) static_cast<QWidget&>(window).show();
      if (!Reachable(control.object)) break;
    }
  }
  if (everyChoice.contains(cls)) pressForEveryChoice(window, depth);
  if (!modal || !window.isVisible()) {
    for (const QString& name : std::exchange(waiting_[cls], {})) {
      ++unavailable;
      presses << cls + ": " + name + " -> unavailable";
    }
  }
  walking_.remove(&window);
}

void ButtonWalk::press(QWidget& window, const Control& control, int depth) {
  const QString cls = ClassName(window);
  const QString where = cls + ": " + control.name;
  auto* widget = qobject_cast<QWidget*>(control.object);
  auto* action = qobject_cast<QAction*>(control.object);
  if (!window.isVisible()) {
    if (auto* form = dynamic_cast<Form*>(&window)) form->present();
  }
  if (!window.isActiveWindow()) {  // as a person's click would make it
    window.activateWindow();
    QApplication::processEvents();
  }
  if (widget) Reveal(widget);
  QApplication::processEvents();
  ++pressed;
  pressed_[cls] << control.name;
  const QString before = StateOf(window);
  const QList<QWidget*> shownBefore = ShownWindows();
  const QStringList outer =
      std::exchange(effects_, {});  // a press in a window that this one opened
  const int statementsBefore = statements_;
  const int outsideBefore = outside ? outside() : 0;

  if (widget) {
    // A check box takes clicks only on its box and its caption, however wide it is.
    const QPoint point = qobject_cast<QCheckBox*>(widget)
                             ? QPoint{std::min(8, widget->width() / 2), widget->height() / 2}
                             : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
  } else {
    action->trigger();
  }
  QApplication::processEvents();

  QStringList effects = std::exchange(effects_, outer);
  if (statements_ > statementsBefore) effects << "reads or writes";
  if (outside && outside() > outsideBefore) effects << "hands a file to the desktop";
  if (StateOf(window) != before) effects << "changes the window";
  if (!window.isVisible()) effects << "closes it";
  for (QWidget* shown : ShownWindows()) {
    if (shownBefore.contains(shown) || walking_.contains(shown) || shown->isModal()) continue;
    effects << "shows " + ClassName(*shown);
    if (dynamic_cast<Form*>(shown) && depth + 1 < deepest) walkIn(*shown, depth + 1);
    if (shown->isVisible()) shown->close();
    if (shown->isVisible()) faults << ClassName(*shown) + " stays open when closed";
  }
  presses << where + " -> " + (effects.isEmpty() ? "nothing" : effects.join(", "));
  if (effects.isEmpty() && !idle.contains(where)) faults << where + " does nothing";
}
