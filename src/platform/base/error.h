#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

/// A failure whose text is fit to be shown to the user.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Input that a rule does not accept. The window shows the text and, when `control` names one of
/// its controls, puts the focus there.
class Refusal : public Error {
 public:
  explicit Refusal(const QString& message, QString control = {})
      : Error(message), control_(std::move(control)) {}

  const QString& control() const { return control_; }

 private:
  QString control_;
};

inline QString MessageOf(const std::exception& error) { return QString::fromUtf8(error.what()); }
