#pragma once

#include <QStringList>
#include <QWidget>

/// The captions and column titles that the window shows cut short, each as "name: text"; and the
/// window itself when it does not fit on the screen. Each control is measured with its own font, so
/// the check holds in whatever font the machine has.
QStringList CutShort(const QWidget& window);
