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

class TBookmarkList;
class TDataSet;
struct TMessage;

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

// Which rows of a screen a command walks: every row from the first, the
// marked rows in the order they were marked, or the row under the cursor.
enum class TWRowWalk { All, Marked, Current };

// The key column's value of each row of the walk into the batches (the
// dataset left on the last row walked); then the rest is handed over.
void WWalkRowKeys(TDataSet& ds, TBookmarkList* marks, TWRowWalk walk, const QString& keyField, TWKeyBatches& batches);

// The current row's fi_Key, 0 when there is none.
int WCurrentFixKey(TDataSet& ds);

// The main window's questions about the current person (its key, detail
// account and centre) answered from the row; false for any other message.
bool WAnswerPersonMessage(TMessage& message, TDataSet& ds);
