/*
 * Hands out a per-file write turn by ticket: acquire() queues a number and sleeps until it is
 * first and the turn is free, and release() wakes the sleepers to check again.
 */
#include "platform/db/DbWriterQueue.h"

#include <QHash>
#include <algorithm>

std::shared_ptr<DbWriterQueue> DbWriterQueue::forFile(const QString& canonicalPath) {
  static std::mutex registryLock;
  static QHash<QString, std::weak_ptr<DbWriterQueue>> registry;
  std::lock_guard<std::mutex> l(registryLock);
  std::weak_ptr<DbWriterQueue>& slot = registry[canonicalPath];
  std::shared_ptr<DbWriterQueue> q = slot.lock();
  if (!q) {
    q = std::make_shared<DbWriterQueue>();
    // The strong reference in q keeps this new entry from being swept below.
    slot = q;
  }
  // Files closed for good leave no entry behind for long.
  for (auto it = registry.begin(); it != registry.end();)
    it = it.value().expired() ? registry.erase(it) : std::next(it);
  return q;
}

bool DbWriterQueue::acquire(Clock::time_point deadline) {
  std::unique_lock<std::mutex> l(lock_);
  const uint64_t me = next_++;
  line_.push_back(me);
  // The condition is tested before sleeping, so even a past deadline gets a free turn when nobody
  // is ahead.
  const bool mine = turn_.wait_until(l, deadline, [&] { return !held_ && line_.front() == me; });
  if (!mine) {
    line_.erase(std::find(line_.begin(), line_.end(), me));
    // The one behind may now be first.
    l.unlock();
    turn_.notify_all();
    return false;
  }
  line_.pop_front();
  held_ = true;
  return true;
}

void DbWriterQueue::release() {
  {
    std::lock_guard<std::mutex> l(lock_);
    held_ = false;
  }
  // notify_one could wake a writer that is not first; it would sleep again and the turn would stay
  // idle.
  turn_.notify_all();
}

int DbWriterQueue::waiting() const {
  std::lock_guard<std::mutex> l(lock_);
  return int(line_.size());
}

bool DbWriterQueue::held() const {
  std::lock_guard<std::mutex> l(lock_);
  return held_;
}
