#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/ui/wiring.h"

/// The base of every window. A window is made once, lives as long as its owner and only hides when
/// it is closed: its constructor lays it out and reads its settings, its destructor stores them.
class Form : public QDialog, protected Wiring {
 public:
  enum class Kind {
    /// Can be resized, minimised and maximised. Esc does not close it.
    Window,
    /// Esc closes it, and Enter presses its default button.
    Dialog,
  };

  Form(QWidget* owner, const QString& caption, Kind kind = Kind::Window);

  /// Shows the window and brings it to the front, also from the minimised state.
  void present();
  /// Shows the window and returns when it is closed; true when it was closed by accept().
  bool showModal();

  /// Names the main window, the bar across the top of the screen.
  static void setMainWindow(QWidget* window);
  /// Keeps this window, from now on, off the main window and within the room below it.
  void stayBelowMainWindow(bool stay) { staysBelow_ = stay; }

  void setVisible(bool visible) override;

 protected:
  /// Runs at each opening, before the window appears. If it throws, the window stays closed.
  virtual void FormShow() {}
  /// Runs at each calling up, and when the user comes back from another of the program's windows;
  /// not after a dialog, a message or another program. It must not wipe typed input.
  virtual void FormActivate() {}
  /// Runs at each closing, however it came about.
  virtual void FormClose() {}

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void activate();
  void fitFrameInto(const QRect& room);
  void keepBelowMainWindow();

  Kind kind_;
  bool staysBelow_ = false;
};

/// The one instance of a window, made on first use: `Ensure(SysCon, this).present()`. The pointer
/// stays empty when the constructor throws.
template <class Window, class... Args>
Window& Ensure(QPointer<Window>& instance, Args&&... args) {
  if (!instance) instance = new Window(std::forward<Args>(args)...);
  return *instance;
}
