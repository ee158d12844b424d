#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/ui/form.h"

/// Works the program's windows with the mouse and the keyboard, and reads them back.
///
/// Controls are found by name in the modal window, if one is open, or else in the window last
/// given to use(). Acting on a control that is missing, hidden or disabled fails the test.
class Person {
 public:
  Person();
  ~Person();

  /// Shows the window and works in it from now on.
  template <class Window>
  Window& use(Window& window) {
    turnToWindow(window);
    return window;
  }

  /// What to do in the next modal window that opens. If it is still open afterwards, it is closed.
  /// A modal window that nobody expects fails the test.
  void inNextDialog(std::function<void()> steps) { dialogSteps_.push_back(std::move(steps)); }
  /// Drops the steps of dialogs that did not open, as when a command failed before its dialog.
  void forgetDialogs() { dialogSteps_.clear(); }
  /// Whether the person may stop short of the steps in a dialog, finding a control hidden or
  /// disabled: as when a message said that the command failed.
  std::function<bool()> mayStopShort;

  QWidget& window() const;

  template <class Control = QWidget>
  Control& control(const QString& name) const {
    for (QObject* candidate : named(name)) {
      if (auto* found = dynamic_cast<Control*>(candidate)) return *found;
    }
    throw std::logic_error{"No such control: " + name.toStdString()};
  }

  /// Clicks a button, a check box or any other control, or triggers an action.
  void click(const QString& name);
  /// Replaces the text of an edit, a memo or a picker by typing.
  void type(const QString& name, const QString& text);
  /// Types into whatever has the focus; "\r" is Enter.
  void typeKeys(const QString& text);
  /// Swipes a card: the card reader types its code and Enter.
  void swipe(const QString& code) { typeKeys(code + "\r"); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  /// Turns to another program and back: the window loses its activation and gets it again.
  void turnAway();
  /// Chooses by its text in a combo box, a radio group, a list or the tabs of a tab widget.
  void choose(const QString& name, const QString& text);

  void clickRow(const QString& grid, int row, Qt::KeyboardModifiers modifiers = {});
  /// Clicks the first row of a grid whose cell in the column shows the text.
  void clickRow(const QString& grid, const QString& title, const QString& text);
  void doubleClickRow(const QString& grid, int row);
  void clickTitle(const QString& grid, const QString& title);
  /// Drags a node of a tree, found by its text as choose() finds it, and drops it on the text of
  /// another node, on a control of the window, or, with `to` empty, below the last node.
  void drag(const QString& tree, const QString& from, const QString& to = {});

  /// What an edit, a memo, a label, a button, a combo box or a picker shows.
  QString text(const QString& name) const;
  /// The entries of a combo box or a list. For a grid, each row's cells joined by "|"; for a tree,
  /// each node with two blanks before it for each level.
  QStringList items(const QString& name) const;
  /// The cells of a grid's column, by its title.
  QStringList column(const QString& grid, const QString& title) const;
  bool isEnabled(const QString& name) const;
  /// The name of the control that has the focus.
  QString focused() const;

  /// Leaves a picture of the window in build/screens/, named after its class and the suffix.
  void snap(const QString& suffix = {}) const;

 private:
  class DialogWatch;

  void turnToWindow(Form& window);
  void serve(QDialog& dialog);
  QList<QObject*> named(const QString& name) const;
  QWidget& usable(const QString& name) const;

  std::unique_ptr<DialogWatch> watch_;
  QPointer<QWidget> window_;
  std::deque<std::function<void()>> dialogSteps_;
};
