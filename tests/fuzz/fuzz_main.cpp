// The fuzzer of one reader, named by the environment variable FUZZ_READER. Built only by
// scripts/fuzz, with clang's libFuzzer.

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "fuzz/readers.h"
#include "platform/ui/application.h"

namespace {
const Reader* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* name = std::getenv("FUZZ_READER");
  chosen = name ? FindReader(name) : nullptr;
  if (!chosen) {
    std::fprintf(stderr, "FUZZ_READER names no reader\n");
    std::exit(2);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static const Application application{*argc, *argv};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  chosen->read(QString::fromUtf8(data, static_cast<qsizetype>(size)));
  return 0;
}
