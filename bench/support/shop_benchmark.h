#pragma once

// A benchmark runs once, on its own copy of the large shop with ADMIN logged in, and names its
// figures; scripts/bench prints them as "clients.ms 12.5":
//
//     SHOP_BENCHMARK(clients) {
//       figures["statements"] = CountStatements(open);
//       figures["ms"] = MedianMs(open);
//     }
//
// Several files may add figures under one name. Questions are answered no; a message is a failure.

#include <benchmark/benchmark.h>

#include <functional>

#include "common/main_form_dati.h"

class Form;

using Figures = benchmark::UserCounters;
using Step = std::function<void()>;

/// The median time of the step, in milliseconds.
double MedianMs(const Step& step, int runs = 5);
int CountStatements(const Step& step);
/// The most memory that the process held while the step ran, in megabytes.
double PeakMb(const Step& step);
/// Shows the window and paints all of it.
void ShowAndPaint(Form& window);

bool RegisterShopBenchmark(const char* name, void (*body)(Figures&));

#define SHOP_BENCHMARK(name)                                                           \
  static void Measure_##name(Figures& figures);                                        \
  static const bool kRegistered_##name = RegisterShopBenchmark(#name, Measure_##name); \
  static void Measure_##name(Figures& figures)
