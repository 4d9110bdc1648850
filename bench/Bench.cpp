// SPDX-License-Identifier: MIT
// Bench.cpp: the game's benchmarks, printed as one table. First the start-up
// race: the game and a bare Qt window of the same size, started in turn on the
// X display in DISPLAY, each timed from launch to its first frame that counts,
// with its peak memory; a third program, the same window with one line of
// text, shows what any text costs. Then micro-benchmarks of the search, the drawing and
// the handlers on Qt's offscreen platform, in nanoseconds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "BoardDrawing.h"
#include "Puzzle.h"
#include "RandomGenerator.h"
#include "U_Hexlace.h"

#ifndef HEXLACE_STARTUP_GAME
#error "HEXLACE_STARTUP_GAME, HEXLACE_STARTUP_FLOOR and HEXLACE_STARTUP_TEXT_FLOOR must name the start-up programs"
#endif

namespace {
constexpr int WarmUpPairs = 3;
constexpr int Pairs = 25;  // rounds of game, bare window, window with text

struct TLaunch {
  double Milliseconds;
  long PeakKilobytes;
};

// Starts a program with a pipe at descriptor 3 and waits for its report.
TLaunch Launch(const char* program) {
  int report[2];
  if (pipe(report) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(report[1], 3);
    unsetenv("QT_QPA_PLATFORM");
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(report[1]);
  char done = 0;
  const bool reported = read(report[0], &done, 1) == 1;
  const auto shown = std::chrono::steady_clock::now();
  close(report[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string(program) + " did not report its first paint");
  return {std::chrono::duration<double, std::milli>(shown - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TRow {
  std::string What;
  std::string Value;
};
std::vector<TRow> Table;

void StartupRace() {
  std::vector<double> game, floor, text, ratios, textRatios, gameMemory, floorMemory, textMemory;
  for (int round = 0; round < WarmUpPairs + Pairs; ++round) {
    const TLaunch g = Launch(HEXLACE_STARTUP_GAME);
    const TLaunch f = Launch(HEXLACE_STARTUP_FLOOR);
    const TLaunch t = Launch(HEXLACE_STARTUP_TEXT_FLOOR);
    if (round < WarmUpPairs) continue;
    game.push_back(g.Milliseconds);
    floor.push_back(f.Milliseconds);
    text.push_back(t.Milliseconds);
    ratios.push_back(g.Milliseconds / f.Milliseconds);
    textRatios.push_back(g.Milliseconds / t.Milliseconds);
    gameMemory.push_back(static_cast<double>(g.PeakKilobytes) / 1024);
    floorMemory.push_back(static_cast<double>(f.PeakKilobytes) / 1024);
    textMemory.push_back(static_cast<double>(t.PeakKilobytes) / 1024);
  }
  auto format = [](const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return std::string(text);
  };
  Table.push_back({"start-up to first board, game (median of " + std::to_string(Pairs) + ")",
                   format("%.1f ms", Median(game))});
  Table.push_back({"start-up to first paint, bare Qt window", format("%.1f ms", Median(floor))});
  Table.push_back({"start-up to first paint, Qt window with one line of text", format("%.1f ms", Median(text))});
  Table.push_back({"start-up ratio game / bare window (median of pairs)", format("%.2f", Median(ratios))});
  Table.push_back({"start-up ratio game / window with text (median of pairs)", format("%.2f", Median(textRatios))});
  Table.push_back({"peak memory, game", format("%.1f MB", Median(gameMemory))});
  Table.push_back({"peak memory, bare Qt window", format("%.1f MB", Median(floorMemory))});
  Table.push_back({"peak memory, Qt window with one line of text", format("%.1f MB", Median(textMemory))});
  Table.push_back({"peak memory ratio game / bare window", format("%.2f", Median(gameMemory) / Median(floorMemory))});
  Table.push_back({"peak memory ratio game / window with text", format("%.2f", Median(gameMemory) / Median(textMemory))});
}

// A window side and random source that do nothing, for the search alone.
class TNullView : public TPuzzleView, public TRandomSource {
 public:
  std::vector<std::string> Lines;
  void ClearSolutionList() override { Lines.clear(); }
  void AddSolutionLine(const std::string& line) override { Lines.push_back(line); }
  void DrawBoard() override {}
  void DrawCircle(int, int) override {}
  void DrawSelectionRing(int) override {}
  void DrawCentredChar(int, char) override {}
  void ShowMessage(const std::string&) override {}
  void UpdateBoard() override {}
  void Pause(int) override {}
  void Randomize() override {}
  int PickCircleIndex() override { return 0; }
};

void SearchWithListAppends(benchmark::State& state) {
  TNullView view;
  TPuzzle puzzle(view, view);
  for (auto _ : state) {
    puzzle.FormActivate();
    benchmark::DoNotOptimize(puzzle.State().Solutions);
  }
}
BENCHMARK(SearchWithListAppends);

struct TShownForm {
  TRandomGenerator Random;
  TForm1 Form{Random};
  TShownForm() {
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) throw std::runtime_error("the window never showed");
  }
  QPoint Center(int circle) const { return {Form.Board->Geometry().Centers[circle].x, Form.Board->Geometry().Centers[circle].y}; }
};

void StartupOnTheWindow(benchmark::State& state) {
  TShownForm shown;
  for (auto _ : state) shown.Form.FormActivate(&shown.Form);
}
BENCHMARK(StartupOnTheWindow);

void DrawBoardOnTheBitmap(benchmark::State& state) {
  TShownForm shown;
  TBoardGeometry geometry;
  for (auto _ : state) DrawBoard(*shown.Form.Image1, geometry);
}
BENCHMARK(DrawBoardOnTheBitmap);

void DrawCircleWithDigit(benchmark::State& state) {
  TShownForm shown;
  TBoardGeometry geometry;
  DrawBoard(*shown.Form.Image1, geometry);
  for (auto _ : state) DrawCircle(*shown.Form.Image1, geometry, 3, 4);
}
BENCHMARK(DrawCircleWithDigit);

void SelectionClick(benchmark::State& state) {
  TShownForm shown;
  int circle = 1;
  for (auto _ : state) {
    QTest::mouseClick(shown.Form.Image1, Qt::LeftButton, {}, shown.Center(circle));
    circle = circle % 6 + 1;
  }
}
BENCHMARK(SelectionClick);

void AcceptedDigit(benchmark::State& state) {
  TShownForm shown;
  for (auto _ : state) {
    state.PauseTiming();
    QTest::mouseClick(shown.Form.Image1, Qt::LeftButton, {}, shown.Center(4));
    state.ResumeTiming();
    QTest::keyClick(shown.Form.Memo1, '2');
  }
}
BENCHMARK(AcceptedDigit);

class TTableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      char text[64];
      std::snprintf(text, sizeof text, "%.0f ns", run.GetAdjustedRealTime());
      Table.push_back({run.benchmark_name(), text});
    }
  }
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  StartupRace();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argv[0]);
  TTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("| measure | value |\n|---|---|\n");
  for (const TRow& row : Table) std::printf("| %s | %s |\n", row.What.c_str(), row.Value.c_str());
  benchmark::Shutdown();
}
