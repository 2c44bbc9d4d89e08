// Key lists handed to the post and depost runners: the keys of a walk over
// a screen's rows gathered into comma-separated lists ("12,15,17", no
// blanks) of at most WKeyBatchSize keys, each full list handed over at
// once and the rest at the end, so that every call of the runner reads one
// bounded batch and no call is made with an empty list.
//
//   TWKeyBatches batches([&](const QString& keys) { runner.RunPostForPersons(keys, wait, total, done); });
//   for (...) batches.Add(key);
//   batches.Flush();
#pragma once

#include <QString>
#include <functional>

inline constexpr int WKeyBatchSize = 200;

class TWKeyBatches {
 public:
  using THandler = std::function<void(const QString& keys)>;
  explicit TWKeyBatches(THandler handler, int size = WKeyBatchSize) : handler_(std::move(handler)), size_(size) {}

  void Add(int key);
  // The rest, if any.
  void Flush();
  // Lists handed over so far.
  int Calls() const { return calls_; }

 private:
  void handOver();
  THandler handler_;
  int size_;
  int count_ = 0;
  int calls_ = 0;
  QString keys_;
};
