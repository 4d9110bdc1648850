// SPDX-License-Identifier: MIT
// Bench.cpp: the game's benchmarks, printed as one table. First the start-up
// race on the X display in DISPLAY: the game, a bare Qt window of its size and
// its first frame written plainly in Qt (the content floor), started in turn,
// each timed from launch to its first complete frame, with its peak memory
// until then; then each once more under callgrind for the instructions it
// runs until that frame. Then micro-benchmarks of the search, the drawing and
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
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "BoardDrawing.h"
#include "Puzzle.h"
#include "RandomGenerator.h"
#include "U_Hexlace.h"

#ifndef HEXLACE_STARTUP_GAME
#error "HEXLACE_STARTUP_GAME, HEXLACE_STARTUP_FLOOR and HEXLACE_STARTUP_CONTENT_FLOOR must name the start-up programs"
#endif

namespace {
constexpr int WarmUpRounds = 3;
constexpr int Rounds = 60;          // of game, bare window and content floor, in turn
constexpr int CallgrindRuns = 3;    // instruction counts vary little

struct TLaunch {
  double Milliseconds;
  long PeakKilobytes;
  pid_t Process;
};

// Starts a command with a pipe at descriptor 3 and waits for its report and
// its end.
TLaunch Launch(const std::vector<std::string>& command) {
  int report[2];
  if (pipe(report) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(report[1], 3);
    unsetenv("QT_QPA_PLATFORM");
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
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
    throw std::runtime_error(command.back() + " did not report its first frame");
  return {std::chrono::duration<double, std::milli>(shown - start).count(), usage.ru_maxrss, pid};
}

// The instructions that callgrind counts from the program's start to its
// first complete frame, where the program ends; a process that it forks
// counts apart, in a log of its own.
double Instructions(const char* program) {
  char folder[] = "/tmp/hexlace-bench-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  const std::string logs = std::string(folder) + "/callgrind-";
  const TLaunch run = Launch({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                              "--log-file=" + logs + "%p.log", program});
  std::ifstream in(logs + std::to_string(run.Process) + ".log");
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove_all(folder);
  std::smatch collected;
  const std::string all = text.str();
  if (!std::regex_search(all, collected, std::regex("Collected : ([0-9]+)")))
    throw std::runtime_error(std::string("callgrind counted nothing for ") + program);
  return std::stod(collected[1]);
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

struct TRow {
  std::string What;
  std::string Value;
};
std::vector<TRow> Table;

std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A median with the middle half of the values around it.
std::string WithSpread(const char* pattern, const std::vector<double>& values) {
  return Format(pattern, Median(values)) + " (" + Format(pattern, Quantile(values, 0.25)) + " to " +
         Format(pattern, Quantile(values, 0.75)) + ")";
}

struct TProgram {
  const char* Name;
  const char* Path;
  std::vector<double> Milliseconds, Megabytes, Instructions;
};

void StartupRace() {
  std::vector<TProgram> programs = {{"game", HEXLACE_STARTUP_GAME, {}, {}, {}},
                                    {"bare Qt window", HEXLACE_STARTUP_FLOOR, {}, {}, {}},
                                    {"content floor", HEXLACE_STARTUP_CONTENT_FLOOR, {}, {}, {}}};
  std::vector<double> bareRatios, contentRatios;
  for (int round = 0; round < WarmUpRounds + Rounds; ++round) {
    std::vector<TLaunch> launches;
    for (const TProgram& program : programs) launches.push_back(Launch({program.Path}));
    if (round < WarmUpRounds) continue;
    for (std::size_t i = 0; i < programs.size(); ++i) {
      programs[i].Milliseconds.push_back(launches[i].Milliseconds);
      programs[i].Megabytes.push_back(static_cast<double>(launches[i].PeakKilobytes) / 1024);
    }
    bareRatios.push_back(launches[0].Milliseconds / launches[1].Milliseconds);
    contentRatios.push_back(launches[0].Milliseconds / launches[2].Milliseconds);
  }
  for (TProgram& program : programs)
    for (int run = 0; run < CallgrindRuns; ++run) program.Instructions.push_back(Instructions(program.Path));

  const std::string rounds = " (median of " + std::to_string(Rounds) + ", middle half)";
  for (const TProgram& program : programs) {
    const std::string name = program.Name;
    Table.push_back({"start-up to first complete frame, " + name + rounds, WithSpread("%.1f ms", program.Milliseconds)});
    Table.push_back({"peak memory to first complete frame, " + name, WithSpread("%.2f MB", program.Megabytes)});
    Table.push_back({"instructions to first complete frame, " + name, Format("%.1f M", Median(program.Instructions) / 1e6)});
  }
  Table.push_back({"time ratio game / bare window (median of rounds, middle half)", WithSpread("%.3f", bareRatios)});
  Table.push_back({"time ratio game / content floor (median of rounds, middle half)", WithSpread("%.3f", contentRatios)});
  Table.push_back({"peak memory ratio game / bare window", Format("%.3f", Median(programs[0].Megabytes) / Median(programs[1].Megabytes))});
  Table.push_back({"peak memory ratio game / content floor", Format("%.3f", Median(programs[0].Megabytes) / Median(programs[2].Megabytes))});
  Table.push_back({"instruction ratio game / bare window", Format("%.3f", Median(programs[0].Instructions) / Median(programs[1].Instructions))});
  Table.push_back({"instruction ratio game / content floor", Format("%.3f", Median(programs[0].Instructions) / Median(programs[2].Instructions))});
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
