#include "platform/seat/machine.h"

#include <QNetworkInterface>
#include <QSettings>
#include <array>
#include <csignal>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
DWORD echoingMode = 0;

BOOL WINAPI RestoreEchoOnBreak(DWORD) {
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), echoingMode);
  return FALSE;  // the break goes on to end the program
}
#else
termios echoingMode{};
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

void HideEcho() {
  termios hidden = echoingMode;
  hidden.c_lflag &= ~tcflag_t{ECHO};
  tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
}

/// Gives the terminal back as it was, then lets the signal do what it would have done; a stopped
/// prompt hides what is typed again once it goes on.
void RestoreEchoOnSignal(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &echoingMode);
  std::signal(signal, SIG_DFL);
  sigset_t blocked;  // the signal is blocked while its handler runs
  sigemptyset(&blocked);
  sigaddset(&blocked, signal);
  sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
  std::raise(signal);
  std::signal(signal, RestoreEchoOnSignal);
  HideEcho();
}
#endif

/// While it lives, what is typed at the terminal is not shown; the terminal is given back on every
/// way out, an interrupt too.
class HiddenInput {
 public:
  HiddenInput() {
#ifdef Q_OS_WIN
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    atTerminal_ = GetConsoleMode(input, &echoingMode);
    if (!atTerminal_) return;
    SetConsoleCtrlHandler(RestoreEchoOnBreak, TRUE);
    SetConsoleMode(input, echoingMode & ~DWORD{ENABLE_ECHO_INPUT});
#else
    atTerminal_ = tcgetattr(STDIN_FILENO, &echoingMode) == 0;
    if (!atTerminal_) return;
    for (const int signal : kEndingSignals) std::signal(signal, RestoreEchoOnSignal);
    HideEcho();
#endif
  }
  HiddenInput(const HiddenInput&) = delete;
  HiddenInput& operator=(const HiddenInput&) = delete;
  ~HiddenInput() {
    if (!atTerminal_) return;
#ifdef Q_OS_WIN
    SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), echoingMode);
    SetConsoleCtrlHandler(RestoreEchoOnBreak, FALSE);
#else
    tcsetattr(STDIN_FILENO, TCSANOW, &echoingMode);
    for (const int signal : kEndingSignals) std::signal(signal, SIG_DFL);
#endif
  }

  /// False when standard input is no terminal.
  bool atTerminal() const { return atTerminal_; }

 private:
  bool atTerminal_ = false;
};

}  // namespace

QString SystemUserName() {
#ifdef Q_OS_WIN
  return qEnvironmentVariable("USERNAME");
#else
  const passwd* user = getpwuid(geteuid());
  return user ? QString::fromLocal8Bit(user->pw_name) : QString{};
#endif
}

QString GetLocalIPAddress() {
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      return address.toString();
    }
  }
  return {};
}

std::optional<QString> RegionalShortDateFormat() {
#ifdef Q_OS_WIN
  const QSettings regional{R"(HKEY_CURRENT_USER\Control Panel\International)",
                           QSettings::NativeFormat};
  if (!regional.childKeys().isEmpty()) return regional.value("sShortDate").toString();
#endif
  return std::nullopt;
}

std::optional<QString> ReadSecretLine(const QString& prompt) {
  std::string line;
  bool read = false;
  {
    const HiddenInput hidden;
    if (hidden.atTerminal()) std::cerr << prompt.toStdString() << std::flush;
    read = static_cast<bool>(std::getline(std::cin, line));
    if (hidden.atTerminal()) std::cerr << '\n';
  }
  if (!read) return std::nullopt;
  return QString::fromLocal8Bit(line.c_str()).remove('\r');
}
