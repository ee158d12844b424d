#pragma once

#include <QString>
#include <span>
#include <string_view>

// Every routine that reads a text which the program did not write itself: from the shared
// database, the seat's settings, the card reader or the clipboard. Each reader feeds one text to
// its routines and checks what they give back; garbage may be refused, never crash or hang.
//
// The fuzzer (fuzz_main.cpp, built by scripts/fuzz) and the replay of the kept corpus in the test
// suite (replay_test.cpp) call the same readers.

struct Reader {
  const char* name;
  void (*read)(const QString& text);
};

std::span<const Reader> Readers();
const Reader* FindReader(std::string_view name);

/// Where the corpus of a reader is kept.
QString CorpusFolder(const QString& sourceFolder, const char* reader);
