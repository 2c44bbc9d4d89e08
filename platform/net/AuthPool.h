// Runs the checks of accounts and passwords (PAM) on a few threads of their
// own, apart from the threads that serve requests, so that a check that
// takes its time (a remote account service, the delay of a module) holds
// none of them. Checks wait in one queue per client address and are taken
// in turn across addresses: a flood of logins from a few addresses delays
// a login from another by at most one check of each. An address with its
// share of checks waiting or running, or a pool whose queue is full, is
// refused at once.
//
//   TAuthPool pool(4, 8, 256);
//   bool done = pool.Run(addr, [&] { caller = authenticate(...); }, 120s);
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TAuthPool {
 public:
  TAuthPool(int threads, int perAddress, int total);
  // Checks that wait are dropped (their callers are told so); those
  // running end first.
  ~TAuthPool();
  TAuthPool(const TAuthPool&) = delete;
  TAuthPool& operator=(const TAuthPool&) = delete;

  // Runs check on a thread of the pool and waits for it at most timeout.
  // False when it was refused (queue full), dropped, or did not end in time:
  // then it may still run, later, so it must own what it touches.
  bool Run(const std::string& address, std::function<void()> check, std::chrono::milliseconds timeout);

  // Checks waiting for a thread now.
  int Waiting();

 private:
  struct Job;
  void work();

  int perAddress_, total_;
  std::map<std::string, int> inFlight_;  // waiting or running, by address
  std::mutex lock_;
  std::condition_variable cv_;
  bool stop_ = false;
  int waiting_ = 0;
  std::map<std::string, std::deque<std::shared_ptr<Job>>> queues_;
  std::deque<std::string> turns_;  // addresses with checks waiting, in turn
  std::vector<std::thread> threads_;
};
