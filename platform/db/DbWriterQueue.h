// The writers of one SQLite file in this process, served in the order they
// arrive. SQLite lets one writer in at a time and makes the others poll for
// the lock, so under load a writer could lose every race until its busy
// time-out ran out while later ones got in. A write transaction of this
// process therefore takes its turn here before it asks SQLite for the lock
// (BEGIN IMMEDIATE), and gives the turn back when it ends: the lock is then
// free for it at once, and the writers behind it wait without polling, first
// come first served. Writers of other processes still meet the busy time-out.
//
//   auto queue = DbWriterQueue::forFile(canonicalPath);
//   if (!queue->acquire(deadline)) ...;   // its turn did not come in time
//   ... write ...
//   queue->release();
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

class DbWriterQueue {
 public:
  using Clock = std::chrono::steady_clock;

  // The queue of a file, shared by every connection of the process that
  // opened it under this path.
  static std::shared_ptr<DbWriterQueue> forFile(const QString& canonicalPath);

  // Waits until every writer that came before has finished, then holds the
  // turn. False when the deadline passed first: the writer leaves the queue
  // and holds nothing.
  bool acquire(Clock::time_point deadline);
  // Gives the turn to the next writer in line.
  void release();

  // Writers waiting now, and whether one holds the turn (for tests and the
  // server's log).
  int waiting() const;
  bool held() const;

 private:
  mutable std::mutex lock_;
  std::condition_variable turn_;
  std::deque<uint64_t> line_;
  uint64_t next_ = 0;
  bool held_ = false;
};
