#pragma once

#include "support/person.h"

/// The worker terminal's status bar and the buttons that it offers, as the person at it sees
/// them: "Darbs nav uzsākts | Darbu sāku".
inline QString TerminalScreen(const Person& person) {
  QStringList shown;
  if (person.control("edDarbaStatuss").isVisible()) shown << person.text("edDarbaStatuss");
  for (const auto* button : {"btDarbuSaku", "btKontrole", "btDienasBeigas"}) {
    if (person.control(button).isVisible()) shown << person.text(button);
  }
  return shown.join(" | ");
}
