#pragma once

#include "support/person.h"

/// Presses the button that opens the goods catalogue to pick from, finds the goods by the text and
/// picks the first that the catalogue lists.
inline void PickFromCatalogue(Person& person, const QString& button, const QString& search) {
  person.inNextDialog([&person, search] {
    person.type("shMeklet", search + "\r");
    person.doubleClickRow("grdN_KLPREC", 0);
  });
  person.click(button);
}
