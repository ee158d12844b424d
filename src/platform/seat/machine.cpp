#include "platform/seat/machine.h"

#include <QNetworkInterface>
#include <QSettings>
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

/// False when standard input is no terminal.
bool SetTerminalEcho(bool on) {
#ifdef Q_OS_WIN
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  return GetConsoleMode(input, &mode) &&
         SetConsoleMode(input, on ? mode | ENABLE_ECHO_INPUT : mode & ~ENABLE_ECHO_INPUT);
#else
  termios mode{};
  if (tcgetattr(STDIN_FILENO, &mode) != 0) return false;
  mode.c_lflag = on ? mode.c_lflag | ECHO : mode.c_lflag & ~tcflag_t{ECHO};
  return tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0;
#endif
}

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
  const bool atTerminal = SetTerminalEcho(false);
  if (atTerminal) std::cerr << prompt.toStdString();
  std::string line;
  const bool read = static_cast<bool>(std::getline(std::cin, line));
  if (atTerminal) {
    SetTerminalEcho(true);
    std::cerr << '\n';
  }
  if (!read) return std::nullopt;
  return QString::fromLocal8Bit(line.c_str()).remove('\r');
}
