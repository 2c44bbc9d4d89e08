/*
 * Hands checks from calling threads to a fixed set of workers. Run queues a job and sleeps on that
 * job's own condition; work takes one job from the address at the front of turns_, runs it with no
 * lock held and wakes the caller. lock_ guards the queues and counts, each job's Lock its two
 * flags.
 */
#include "platform/net/AuthPool.h"

#include <algorithm>

struct TAuthPool::Job {
  std::function<void()> Check;
  std::mutex Lock;
  std::condition_variable Ended;
  bool Done = false;  // ran to its end
  bool Over = false;  // ran, or was dropped
};

TAuthPool::TAuthPool(int threads, int perAddress, int total)
    : perAddress_(std::max(1, perAddress)), total_(std::max(1, total)) {
  for (int i = 0; i < std::max(1, threads); ++i)
    threads_.emplace_back([this] { work(); });
}

TAuthPool::~TAuthPool() {
  std::vector<std::shared_ptr<Job>> dropped;
  {
    std::lock_guard<std::mutex> l(lock_);
    stop_ = true;
    for (auto& [addr, q] : queues_)
      dropped.insert(dropped.end(), q.begin(), q.end());
    queues_.clear();
    turns_.clear();
    inFlight_.clear();
  }
  cv_.notify_all();
  for (auto& t : threads_)
    t.join();
  for (auto& job : dropped) {
    std::lock_guard<std::mutex> l(job->Lock);
    job->Over = true;
    job->Ended.notify_all();
  }
}

bool TAuthPool::Run(const std::string& address, std::function<void()> check, std::chrono::milliseconds timeout) {
  auto job = std::make_shared<Job>();
  job->Check = std::move(check);
  {
    std::lock_guard<std::mutex> l(lock_);
    auto flight = inFlight_.find(address);
    // waiting_ counts queued jobs only, inFlight_ running ones too: with perAddress_ 2, one
    // running and one queued refuse a third.
    if (stop_ || waiting_ >= total_ || (flight != inFlight_.end() && flight->second >= perAddress_))
      return false;
    ++inFlight_[address];
    auto& q = queues_[address];
    // An address stands in turns_ once, and only while its queue has jobs.
    if (q.empty())
      turns_.push_back(address);
    q.push_back(job);
    ++waiting_;
  }
  cv_.notify_one();
  std::unique_lock<std::mutex> l(job->Lock);
  // After a time-out the job stays queued or running and keeps its counts; shared ownership keeps
  // it alive for the worker.
  job->Ended.wait_for(l, timeout, [&] { return job->Over; });
  return job->Done;
}

int TAuthPool::Waiting() {
  std::lock_guard<std::mutex> l(lock_);
  return waiting_;
}

void TAuthPool::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    std::string addr;
    {
      std::unique_lock<std::mutex> l(lock_);
      cv_.wait(l, [&] { return stop_ || !turns_.empty(); });
      if (stop_)
        return;
      addr = turns_.front();
      turns_.pop_front();
      auto& q = queues_[addr];
      job = q.front();
      q.pop_front();
      --waiting_;
      // With two jobs for A and one for B, turns_ goes from A B to B A, so they start as A, B, A.
      if (q.empty())
        queues_.erase(addr);
      else
        turns_.push_back(addr);
    }
    bool done = true;
    try {
      job->Check();
    } catch (...) {
      done = false;  // told as not run; the check keeps its own reason
    }
    job->Check = nullptr;  // what it holds goes now, not with the last waiter
    {
      std::lock_guard<std::mutex> l(lock_);
      auto flight = inFlight_.find(addr);
      // The entry is gone if the destructor cleared the map while this check ran.
      if (flight != inFlight_.end() && --flight->second <= 0)
        inFlight_.erase(flight);
    }
    std::lock_guard<std::mutex> l(job->Lock);
    job->Done = done;
    job->Over = true;
    job->Ended.notify_all();
  }
}
