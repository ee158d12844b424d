#pragma once

#include <QString>

// Scrambling keeps stored names and passwords from being read at a glance. It is not encryption:
// the sibling product shares these columns and needs them reversible.
//
// A scrambled text is as long as the plain one and has no blanks, and both of the database's
// character sets can store it. Characters outside the Baltic alphabets turn into "?".

/// The form of user names, full names and passwords in O_USERS.
QString ScrambleText(const QString& plain);
QString UnscrambleText(const QString& scrambled);

/// The form of the texts in O_LOGON, which nothing reads back.
QString ScrambleText2(const QString& plain);

/// Whether the text comes back whole from scrambling.
inline bool CanScramble(const QString& plain) {
  return UnscrambleText(ScrambleText(plain)) == plain;
}
