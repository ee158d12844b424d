#include "app/ui/program.h"
#include "platform/seat/machine.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  const Application application{argc, argv};
  Application::setApplicationName("Kalvetra");
  RunProgram(RegionalShortDateFormat());
  return 0;
}
