#pragma once

#include "platform/ui/form.h"
#include "support/person.h"
#include "support/shop_test.h"

/// A shop, and a person at its windows.
class WindowTest : public ShopTest, public Person {
 protected:
  using ShopTest::ShopTest;

  /// Stands in for the main window as the owner of the windows that a test makes.
  QWidget* owner() { return owner_.get(); }
  /// Destroys those windows, as the end of the program does.
  void endProgram() { owner_ = std::make_unique<QWidget>(); }

 private:
  std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};
