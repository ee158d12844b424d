#pragma once

#include <QString>
#include <QStringList>

/// " AND " before each condition that is not empty, to follow a WHERE clause that has one already.
QString JoinConditions(const QStringList& conditions);

/// Where the n-th occurrence of the needle begins, counting from 1; 0 when there are fewer.
/// Occurrences may overlap.
int PosNth(const QString& needle, const QString& text, int n);

/// Each character found in `fromChars` becomes the one at the same place in `toChars`.
QString ReplaceChars(QString text, const QString& fromChars, const QString& toChars);

/// Latvian letters with their marks as the plain letters, Cyrillic letters as Latin ones and "/"
/// as "-", for readers that know only those; every other character stays.
QString ToLatinLetters(const QString& text);
