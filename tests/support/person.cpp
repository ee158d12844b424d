// What a person does. What a person sees is in person_reading.cpp.

#include "support/person.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "support/seat_test.h"

namespace {

void Activate(QWidget& window) {
  window.activateWindow();
  QApplication::processEvents();
}

void ClickAt(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {}) {
  QTest::mouseClick(&widget, Qt::LeftButton, modifiers, point);
}

/// A check box takes clicks only on its box and its caption, however wide it is.
void Click(QWidget& widget) {
  ClickAt(widget, {std::min(8, widget.width() / 2), widget.height() / 2});
}

QPoint Reveal(QAbstractItemView& view, const QModelIndex& index) {
  if (!index.isValid()) throw std::logic_error{"No such row in " + view.objectName().toStdString()};
  view.scrollTo(index);
  return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

/// Where a person points at a row's text: near its start.
QPoint OnText(QAbstractItemView& view, const QModelIndex& index) {
  Reveal(view, index);
  const QRect place = view.visualRect(index);
  return {place.left() + std::min(8, place.width() / 2), place.center().y()};
}

QModelIndex Find(const QAbstractItemView& view, const QString& text) {
  const auto found = view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, text, 1,
                                         Qt::MatchExactly | Qt::MatchRecursive);
  return found.value(0);
}

[[noreturn]] void NoSuchChoice(const QString& text) {
  throw std::logic_error{"No such choice: " + text.toStdString()};
}

void ChooseTab(QTabBar& tabs, const QString& text) {
  for (int tab = 0; tab < tabs.count(); ++tab) {
    if (tabs.tabText(tab).remove('&') == text) return ClickAt(tabs, tabs.tabRect(tab).center());
  }
  NoSuchChoice(text);
}

void ChooseButton(QWidget& group, const QString& text) {
  for (auto* button : group.findChildren<QAbstractButton*>()) {
    if (button->text().remove('&') == text) return Click(*button);
  }
  NoSuchChoice(text);
}

}  // namespace

class Person::DialogWatch : public QObject {
 public:
  explicit DialogWatch(Person& person) : person_(person) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && !event->spontaneous() && dialog && dialog->isModal()) {
      QTimer::singleShot(0, dialog, [this, dialog] { person_.serve(*dialog); });
    }
    return false;
  }

 private:
  Person& person_;
};

Person::Person() : watch_(std::make_unique<DialogWatch>(*this)) {}

Person::~Person() { EXPECT_TRUE(dialogSteps_.empty()) << "An expected dialog did not open"; }

void Person::turnToWindow(Form& window) {
  window_ = &window;
  if (!window.isVisible()) window.present();
  Activate(window);
}

void Person::serve(QDialog& dialog) {
  if (dialogSteps_.empty()) {
    ADD_FAILURE() << "Unexpected dialog: " << dialog.windowTitle();
  } else {
    const auto steps = std::move(dialogSteps_.front());
    dialogSteps_.pop_front();
    Activate(dialog);
    try {
      steps();
    } catch (const std::logic_error& error) {
      if (!mayStopShort || !mayStopShort()) ADD_FAILURE() << error.what();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    } catch (...) {
      ADD_FAILURE() << "An exception of an unknown kind";
    }
  }
  if (dialog.isVisible()) dialog.reject();
}

QWidget& Person::window() const {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal && !window_) throw std::logic_error{"No window is in use"};
  return modal ? *modal : *window_;
}

QList<QObject*> Person::named(const QString& name) const {
  QList<QObject*> found = window().findChildren<QObject*>(name);
  found.removeIf([this](QObject* object) {  // those of the windows that this one owns
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() != &window();
  });
  return found;
}

QWidget& Person::usable(const QString& name) const {
  if (!window().isActiveWindow()) Activate(window());
  QWidget& widget = control(name);
  if (!widget.isVisible() || !widget.isEnabled()) {
    throw std::logic_error{"Hidden or disabled: " + name.toStdString()};
  }
  return widget;
}

void Person::click(const QString& name) {
  if (auto* action = qobject_cast<QAction*>(&control<QObject>(name))) {
    EXPECT_TRUE(action->isEnabled()) << name;
    action->trigger();
  } else {
    Click(usable(name));
  }
}

void Person::type(const QString& name, const QString& text) {
  QWidget& edit = usable(name);
  edit.setFocus();
  if (auto* picker = qobject_cast<QDateTimeEdit*>(&edit)) {
    picker->setSelectedSection(picker->sectionAt(0));
  } else {
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) press(Qt::Key_Delete);
  }
  typeKeys(text);
}

void Person::typeKeys(const QString& text) {
  // The characters that a keyboard types with Shift held: the capitals and the upper row.
  static const QString kShifted = "~!@#$%^&*()_+{}|:\"<>?";
  for (const QChar character : text) {
    const bool isEnter = character == '\r' || character == '\n';
    const auto key = isEnter ? Qt::Key_Return : static_cast<Qt::Key>(character.toUpper().unicode());
    const bool shifted = character.isUpper() || kShifted.contains(character);
    QWidget* target = window().focusWidget();
    // With a modifier, the test library presses and releases the modifier's own key around it.
    QTest::sendKeyEvent(QTest::Click, target ? target : &window(), key, QString{character},
                        shifted ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

void Person::turnAway() {
  QWidget other;
  other.setWindowTitle("Cita programma");
  other.show();
  Activate(other);
  other.hide();
  Activate(window());
}

void Person::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (!window().isActiveWindow()) Activate(window());
  QWidget* target = window().focusWidget();
  QTest::keyClick(target ? target : &window(), key, modifiers);
}

void Person::choose(const QString& name, const QString& text) {
  QWidget& widget = usable(name);
  if (auto* box = qobject_cast<QComboBox*>(&widget)) {
    const int index = box->findText(text);
    if (index < 0) NoSuchChoice(text);
    box->setFocus();
    box->setCurrentIndex(index);
    emit box->activated(index);
  } else if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
    const auto found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                            Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) NoSuchChoice(text);
    ClickAt(*view->viewport(), Reveal(*view, found.first()));
  } else if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
    ChooseTab(*pages->tabBar(), text);
  } else if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
    ChooseTab(*tabs, text);
  } else {
    ChooseButton(widget, text);
  }
}

void Person::clickRow(const QString& grid, int row, Qt::KeyboardModifiers modifiers) {
  auto& view = dynamic_cast<QAbstractItemView&>(usable(grid));
  ClickAt(*view.viewport(), Reveal(view, view.model()->index(row, 0)), modifiers);
}

void Person::clickRow(const QString& grid, const QString& title, const QString& text) {
  const auto row = column(grid, title).indexOf(text);
  if (row < 0)
    throw std::logic_error{"No row of " + grid.toStdString() + " shows " + text.toStdString()};
  clickRow(grid, static_cast<int>(row));
}

void Person::doubleClickRow(const QString& grid, int row) {
  clickRow(grid, row);
  auto& view = control<QAbstractItemView>(grid);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                     Reveal(view, view.model()->index(row, 0)));
}

void Person::clickTitle(const QString& grid, const QString& title) {
  auto& view = dynamic_cast<QTableView&>(usable(grid));
  QHeaderView& header = *view.horizontalHeader();
  for (int section = 0; section < header.count(); ++section) {
    if (view.model()->headerData(section, Qt::Horizontal) != title) continue;
    view.scrollTo(view.model()->index(std::max(view.rowAt(0), 0), section));
    return ClickAt(*header.viewport(),
                   {header.sectionViewportPosition(section) + header.sectionSize(section) / 2, 5});
  }
  NoSuchChoice(title);
}

void Person::drag(const QString& tree, const QString& from, const QString& to) {
  auto& view = dynamic_cast<QAbstractItemView&>(usable(tree));
  QWidget& area = *view.viewport();
  const QModelIndex dragged = Find(view, from);
  if (!dragged.isValid()) NoSuchChoice(from);
  QPoint end{area.width() / 2, area.height() - 2};
  if (const QModelIndex target = Find(view, to); !to.isEmpty() && target.isValid()) {
    end = OnText(view, target);
  } else if (!to.isEmpty()) {
    const QWidget& control = usable(to);
    end = area.mapFromGlobal(control.mapToGlobal(control.rect().center()));
  } else if (view.indexAt(end).isValid()) {
    throw std::logic_error{"No room below the last node of " + tree.toStdString()};
  }
  const QPoint start = OnText(view, dragged);
  QTest::mousePress(&area, Qt::LeftButton, {}, start);
  QTest::mouseMove(&area, start + QPoint{0, QApplication::startDragDistance() + 1});
  QTest::mouseMove(&area, end);
  QTest::mouseRelease(&area, Qt::LeftButton, {}, end);
}
