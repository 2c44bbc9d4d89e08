// A save held open inside the server, for tests and benchmarks of what
// other users meet meanwhile: the module's commit waits in its test hook
// (TServerModule::OnBeforeCommit) until it is let go.
//
//   HeldSave held(module);
//   held.Start([&] { broker.AS_ApplyUpdates(...); });   // back once it waits
//   ... other calls ...
//   held.Finish();                                       // commits, rethrows its error
#pragma once

#include "platform/data/ServerModule.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>

class HeldSave {
 public:
  explicit HeldSave(TServerModule& module) : module_(module) {
    module_.OnBeforeCommit = [this](TServerModule&) {
      std::unique_lock<std::mutex> l(lock_);
      held_ = true;
      changed_.notify_all();
      changed_.wait(l, [&] { return released_; });
    };
  }
  ~HeldSave() {
    Release();
    if (done_.valid())
      done_.wait();
    module_.OnBeforeCommit = nullptr;
  }
  HeldSave(const HeldSave&) = delete;
  HeldSave& operator=(const HeldSave&) = delete;

  // Runs the save on a thread of its own and comes back once its commit
  // waits; raises the save's own error when it ended before, and when it
  // does not come there within a minute.
  void Start(std::function<void()> save) {
    done_ = std::async(std::launch::async, [this, save = std::move(save)] {
      struct Ended {
        HeldSave* h;
        ~Ended() {
          std::lock_guard<std::mutex> l(h->lock_);
          h->ended_ = true;
          h->changed_.notify_all();
        }
      } ended{this};
      save();
    });
    std::unique_lock<std::mutex> l(lock_);
    if (!changed_.wait_for(l, std::chrono::seconds(60), [&] { return held_ || ended_; }))
      throw std::runtime_error("the save never came to its commit");
    if (!held_) {
      l.unlock();
      done_.get();
      throw std::runtime_error("the save ended without coming to its commit");
    }
  }
  void Release() {
    std::lock_guard<std::mutex> l(lock_);
    released_ = true;
    changed_.notify_all();
  }
  // Lets the save commit and waits for it; its failure is raised here.
  void Finish() {
    Release();
    done_.get();
  }

 private:
  TServerModule& module_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool held_ = false, released_ = false, ended_ = false;
  std::future<void> done_;
};
