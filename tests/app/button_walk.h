#pragma once

// Presses every button, tool button, check box and menu action of a window, and of each window that
// opens on the way, and notes what each press did.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>

class ButtonWalk : public QObject {
 public:
  ButtonWalk();
  ~ButtonWalk() override;

  /// Walks the window, and closes it at the end.
  void walk(QWidget& window);
  /// Presses one control of the window, and walks what it opens.
  void pressOne(QWidget& window, const QString& control);

  /// Every press as "Window: control -> what it did".
  QStringList presses;
  /// What went wrong: a press that did nothing, a window left open, a message in English, a
  /// warning of Qt's.
  QStringList faults;
  /// How many controls were pressed, and how many were disabled or hidden when their turn came.
  int pressed = 0;
  int unavailable = 0;

  /// Controls of the windows walked that were never pressed, being disabled or hidden whenever
  /// their turn came.
  QStringList unpressed() const;

  /// Called for each message and question, to note it as the press's effect.
  void noteMessage(const QString& text);
  /// Called for each file box, with its filter.
  void noteFileBox(const QString& filter) { effects_ << "asks for a file " + filter; }
  /// Presses that are meant to do nothing here: "Window: control".
  QSet<QString> idle;
  /// Controls not to press: "Window: control".
  QSet<QString> skipped;
  /// How many files were handed to the desktop so far.
  std::function<int()> outside;
  /// What a person does in a window of the class before each press: swipes a card, say.
  QHash<QString, std::function<void(QWidget& window)>> before;
  /// Windows that offer a choice of radio buttons, and the buttons that act on the choice: they
  /// are pressed for each of them, as "Window: button (choice)".
  QHash<QString, std::pair<QString, QStringList>> everyChoice;
  /// How deep windows that open other windows are walked; 1 walks only the first window.
  int deepest = 4;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    QString name;
    QObject* object;
  };

  void walkIn(QWidget& window, int depth);
  void pickFirstRows(QWidget& window);
  void checkTexts(QWidget& window);
  void openContextMenus(QWidget& window);
  void pressForEveryChoice(QWidget& window, int depth);
  QList<Control> controlsOf(QWidget& window) const;
  void press(QWidget& window, const Control& control, int depth);
  void serveDialog(QDialog& dialog);

  QtMessageHandler previousHandler_ = nullptr;
  int depth_ = 0;
  QStringList effects_;
  int statements_ = 0;
  /// What has been pressed, by window class: modal windows open anew for what is left.
  QHash<QString, QSet<QString>> done_;
  /// Controls that were disabled or hidden when their turn came, by window class.
  QHash<QString, QSet<QString>> waiting_;
  QHash<QString, QSet<QString>> seen_;
  QHash<QString, QSet<QString>> pressed_;
  QSet<QWidget*> walking_;
  QList<QPointer<QWidget>> modalsShown_;
};
