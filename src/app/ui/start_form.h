#pragma once

#include "platform/ui/form.h"

/// The splash window. It hosts the login, and later serves as "Par sistēmu".
class TStartForm : public Form {
 public:
  TStartForm();

  /// Shows the splash, runs the login dialog and loads the user's rights. False when the user gave
  /// up; throws when the rights cannot be read.
  bool logIn();
};

inline QPointer<TStartForm> StartForm;
