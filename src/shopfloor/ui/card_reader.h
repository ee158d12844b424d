#pragma once

#include <QEvent>
#include <QKeyEvent>

/// Whether the key ends a code that a card reader types: a carriage return or a line feed.
inline bool EndsCardCode(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.text() == "\r" ||
         key.text() == "\n";
}
