// The figures of a benchmark's runs: elapsed milliseconds, medians of rounds,
// two statements timed in alternation so a changing load weighs on both.
// Header only, for the benchmark programs of every folder.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Milliseconds since `start`.
inline double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The middle of the figures of several runs.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The figures of `first` and `second` timed in alternation, one pair a
// round after the warm-ups.
struct TAlternatedTimes {
  std::vector<double> First, Second;
  // The middle of the rounds' own ratios first / second: both halves of a
  // round meet the same load, so a machine that speeds up or slows down
  // between rounds moves it less than the ratio of the medians.
  double MedianRatio() const {
    std::vector<double> r;
    for (size_t i = 0; i < First.size() && i < Second.size(); ++i)
      r.push_back(Second[i] > 0 ? First[i] / Second[i] : 0);
    return r.empty() ? 0 : Median(r);
  }
};

inline TAlternatedTimes AlternatedTimesOf(int warmUps, int runs, const std::function<void()>& first,
                                          const std::function<void()>& second) {
  TAlternatedTimes out;
  for (int i = 0; i < warmUps + runs; ++i) {
    auto t = std::chrono::steady_clock::now();
    first();
    const double x = MsSince(t);
    t = std::chrono::steady_clock::now();
    second();
    const double y = MsSince(t);
    if (i >= warmUps) {
      out.First.push_back(x);
      out.Second.push_back(y);
    }
  }
  return out;
}

// Times `first` then `second` in each of warmUps + runs rounds; the medians
// of the rounds after the warm-ups, first's then second's.
inline std::pair<double, double> MedianTimesOf(int warmUps, int runs, const std::function<void()>& first,
                                               const std::function<void()>& second) {
  const TAlternatedTimes t = AlternatedTimesOf(warmUps, runs, first, second);
  return {Median(t.First), Median(t.Second)};
}

// Runs `once` warmUps + runs times; the last run's figures, with each of
// `fields` the median of the runs after the warm-ups.
template <class Run>
Run MedianRunOf(int warmUps, int runs, const std::function<Run()>& once, std::initializer_list<double Run::*> fields) {
  std::vector<Run> kept;
  for (int i = 0; i < warmUps + runs; ++i) {
    Run r = once();
    if (i >= warmUps)
      kept.push_back(r);
  }
  Run out = kept.back();
  for (double Run::*f : fields) {
    std::vector<double> v;
    for (const Run& r : kept)
      v.push_back(r.*f);
    out.*f = Median(v);
  }
  return out;
}
