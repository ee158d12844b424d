#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include <functional>
#include <type_traits>

/// Runs the step and shows what it throws; false when it threw. A Refusal that names a control of
/// `window` leaves the focus there.
bool Guarded(const std::function<void()>& step, QWidget* window = nullptr);

/// Gives the control the focus, turning to the page that it is on.
void Focus(QWidget* control);

/// Connects a window's handlers. They run Guarded, so a handler simply throws, and they are
/// disconnected before the window's controls are destroyed.
///
/// A handler is a lambda or a member function, and takes all of the signal's arguments or none.
class Wiring {
 protected:
  explicit Wiring(QWidget* widget) : widget_(widget) {}

  template <class Sender, class Owner, class... Args, class Handler>
  void on(Sender* sender, void (Owner::*signal)(Args...), Handler handler) {
    auto call = callable(handler);
    if constexpr (std::is_invocable_v<decltype(call)>) {
      QObject::connect(sender, signal, &lifetime_, [this, call] { Guarded(call, widget_); });
    } else {
      QObject::connect(sender, signal, &lifetime_,
                       [this, call](Args... args) { Guarded([&] { call(args...); }, widget_); });
    }
  }

  template <class Handler>
  void onClick(QAbstractButton* button, Handler handler) {
    on(button, &QAbstractButton::clicked, handler);
  }

  template <class Handler>
  void onClick(QAction* action, Handler handler) {
    on(action, &QAction::triggered, handler);
  }

 private:
  template <class Result, class Widget, class... Args>
  auto callable(Result (Widget::*method)(Args...)) {
    return
        [self = static_cast<Widget*>(widget_), method](Args... args) { (self->*method)(args...); };
  }

  template <class Lambda>
  static Lambda callable(Lambda lambda) {
    return lambda;
  }

  QWidget* widget_;
  QObject lifetime_;
};

/// A part of a window that has handlers of its own, such as one page of several.
class Panel : public QWidget, protected Wiring {
 public:
  explicit Panel(const QString& name) : Wiring(this) { setObjectName(name); }
};
