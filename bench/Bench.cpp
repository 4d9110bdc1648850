// SPDX-License-Identifier: MIT
// Bench.cpp: the game's benchmarks, printed as two tables. First the start-up
// race on the X display in DISPLAY and on each Wayland compositor named in
// HEXLACE_BENCH_WAYLAND (name=socket, separated by spaces), side by side:
// the game, a bare Qt window of its size and its first frame written plainly
// in Qt (the content floor), started in turn, each timed from launch to its
// first complete frame, with its peak memory until then; then each once more
// under callgrind for the instructions it runs until that frame. Then
// micro-benchmarks of the search, the drawing and the handlers on Qt's
// offscreen platform, in nanoseconds.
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
#include <functional>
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

// Where the programs start: the settings that choose the platform, each
// NAME=value to set or NAME alone to unset.
struct TDesktop {
  std::string Name;
  std::vector<std::string> Settings;
};

std::vector<TDesktop> Desktops() {
  std::vector<TDesktop> desktops = {{"X11", {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}}};
  std::istringstream named(std::getenv("HEXLACE_BENCH_WAYLAND") ? std::getenv("HEXLACE_BENCH_WAYLAND") : "");
  for (std::string entry; named >> entry;) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) throw std::runtime_error("HEXLACE_BENCH_WAYLAND: no name=socket in " + entry);
    desktops.push_back({entry.substr(0, equals), {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + entry.substr(equals + 1)}});
  }
  return desktops;
}

// Starts a command with a pipe at descriptor 3 and waits for its report and
// its end.
TLaunch Launch(const std::vector<std::string>& command, const TDesktop& desktop) {
  int report[2];
  if (pipe(report) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(report[1], 3);
    for (const std::string& setting : desktop.Settings) {
      const std::size_t equals = setting.find('=');
      if (equals == std::string::npos)
        unsetenv(setting.c_str());
      else
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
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
double Instructions(const char* program, const TDesktop& desktop) {
  char folder[] = "/tmp/hexlace-bench-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
  const std::string logs = std::string(folder) + "/callgrind-";
  const TLaunch run = Launch({"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                              "--log-file=" + logs + "%p.log", program},
                             desktop);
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

// A measure and its value on each desktop, or a benchmark and its time.
struct TRow {
  std::string What;
  std::vector<std::string> Values;
};
std::vector<TRow> RaceTable, MicroTable;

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

// The three programs and their ratios on one desktop.
struct TRace {
  std::vector<TProgram> Programs = {{"game", HEXLACE_STARTUP_GAME, {}, {}, {}},
                                    {"bare Qt window", HEXLACE_STARTUP_FLOOR, {}, {}, {}},
                                    {"content floor", HEXLACE_STARTUP_CONTENT_FLOOR, {}, {}, {}}};
  std::vector<double> BareRatios, ContentRatios;
};

// Each round starts the programs on every desktop in turn, so that a
// slower spell of the machine falls on all of them alike.
void StartupRace(const std::vector<TDesktop>& desktops) {
  std::vector<TRace> races(desktops.size());
  for (int round = 0; round < WarmUpRounds + Rounds; ++round)
    for (std::size_t d = 0; d < desktops.size(); ++d) {
      std::vector<TLaunch> launches;
      for (const TProgram& program : races[d].Programs) launches.push_back(Launch({program.Path}, desktops[d]));
      if (round < WarmUpRounds) continue;
      for (std::size_t i = 0; i < launches.size(); ++i) {
        races[d].Programs[i].Milliseconds.push_back(launches[i].Milliseconds);
        races[d].Programs[i].Megabytes.push_back(static_cast<double>(launches[i].PeakKilobytes) / 1024);
      }
      races[d].BareRatios.push_back(launches[0].Milliseconds / launches[1].Milliseconds);
      races[d].ContentRatios.push_back(launches[0].Milliseconds / launches[2].Milliseconds);
    }
  for (std::size_t d = 0; d < desktops.size(); ++d)
    for (TProgram& program : races[d].Programs)
      for (int run = 0; run < CallgrindRuns; ++run) program.Instructions.push_back(Instructions(program.Path, desktops[d]));

  auto row = [&](const std::string& what, const std::function<std::string(const TRace&)>& value) {
    TRow made{what, {}};
    for (const TRace& race : races) made.Values.push_back(value(race));
    RaceTable.push_back(made);
  };
  const std::string rounds = " (median of " + std::to_string(Rounds) + ", middle half)";
  for (std::size_t i = 0; i < races[0].Programs.size(); ++i) {
    const std::string name = races[0].Programs[i].Name;
    row("start-up to first complete frame, " + name + rounds,
        [i](const TRace& r) { return WithSpread("%.1f ms", r.Programs[i].Milliseconds); });
    row("peak memory to first complete frame, " + name,
        [i](const TRace& r) { return WithSpread("%.2f MB", r.Programs[i].Megabytes); });
    row("instructions to first complete frame, " + name,
        [i](const TRace& r) { return Format("%.1f M", Median(r.Programs[i].Instructions) / 1e6); });
  }
  auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) { return Format("%.3f", Median(a) / Median(b)); };
  row("time ratio game / bare window (median of rounds, middle half)", [](const TRace& r) { return WithSpread("%.3f", r.BareRatios); });
  row("time ratio game / content floor (median of rounds, middle half)", [](const TRace& r) { return WithSpread("%.3f", r.ContentRatios); });
  row("peak memory ratio game / bare window", [&](const TRace& r) { return ratio(r.Programs[0].Megabytes, r.Programs[1].Megabytes); });
  row("peak memory ratio game / content floor", [&](const TRace& r) { return ratio(r.Programs[0].Megabytes, r.Programs[2].Megabytes); });
  row("instruction ratio game / bare window", [&](const TRace& r) { return ratio(r.Programs[0].Instructions, r.Programs[1].Instructions); });
  row("instruction ratio game / content floor", [&](const TRace& r) { return ratio(r.Programs[0].Instructions, r.Programs[2].Instructions); });
  // The game's own memory on each desktop against its memory on X11.
  row("peak memory ratio game / game on X11", [&](const TRace& r) { return ratio(r.Programs[0].Megabytes, races[0].Programs[0].Megabytes); });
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
  for (auto _ : state) DrawBoard(shown.Form.Image1->Canvas(), shown.Form.Image1->width(), shown.Form.Image1->height(), geometry);
}
BENCHMARK(DrawBoardOnTheBitmap);

void DrawCircleWithDigit(benchmark::State& state) {
  TShownForm shown;
  TBoardGeometry geometry;
  DrawBoard(shown.Form.Image1->Canvas(), shown.Form.Image1->width(), shown.Form.Image1->height(), geometry);
  for (auto _ : state) DrawCircle(shown.Form.Image1->Canvas(), geometry, 3, 4);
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

void PrintTable(const std::vector<std::string>& columns, const std::vector<TRow>& rows) {
  std::printf("|");
  for (const std::string& column : columns) std::printf(" %s |", column.c_str());
  std::printf("\n|---|");
  for (std::size_t i = 1; i < columns.size(); ++i) std::printf("---|");
  std::printf("\n");
  for (const TRow& row : rows) {
    std::printf("| %s |", row.What.c_str());
    for (const std::string& value : row.Values) std::printf(" %s |", value.c_str());
    std::printf("\n");
  }
}

class TTableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      char text[64];
      std::snprintf(text, sizeof text, "%.0f ns", run.GetAdjustedRealTime());
      MicroTable.push_back({run.benchmark_name(), {text}});
    }
  }
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::vector<TDesktop> desktops = Desktops();
  StartupRace(desktops);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argv[0]);
  TTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::string> columns = {"measure"};
  for (const TDesktop& desktop : desktops) columns.push_back(desktop.Name);
  PrintTable(columns, RaceTable);
  std::printf("\n");
  PrintTable({"benchmark", "time"}, MicroTable);
  benchmark::Shutdown();
}
