#include <QCoreApplication>
#include <iostream>

#include "platform/ui/messages.h"
#include "setup/setup_command.h"

int main(int argc, char** argv) {
  const QCoreApplication application{argc, argv};
  bool failed = false;
  const auto fail = [&](const std::string& text) {
    std::cerr << text << '\n';
    failed = true;
  };
  PromptAnswerer = [&](const Prompt& prompt) {
    fail(prompt.text.toStdString());
    return std::nullopt;
  };
  try {
    std::cout << RunSetupCommand(QCoreApplication::arguments().mid(1)).toStdString();
  } catch (const std::exception& error) {
    fail(error.what());
  }
  return failed ? 1 : 0;
}
