// The refresh and clean-up task lists of the accounting application object:
// a definition module with a cached list registers a refresh task that
// reloads it after login and a clean-up task that empties it at logout.
//
//   tasks.Add(TAccRefreshTask::Of(module, &TModule::ReloadNames));
//
// A task is a routine bound to the object it runs on. Two tasks are the same
// only when both routine and object match: two modules of one class both
// register, and each gets its list refreshed.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

template <class Result>
class TAccTask {
 public:
  template <class T>
  static TAccTask Of(T* object, Result (T::*routine)()) {
    TAccTask t(typeid(routine));
    t.object_ = object;
    static_assert(sizeof(routine) <= sizeof(t.routine_));
    std::memcpy(t.routine_, &routine, sizeof(routine));
    t.run_ = [object, routine] { return (object->*routine)(); };
    return t;
  }
  Result operator()() const { return run_(); }
  bool SameRoutine(const TAccTask& other) const {
    return type_ == other.type_ && std::memcmp(routine_, other.routine_, sizeof(routine_)) == 0;
  }
  bool operator==(const TAccTask& other) const { return object_ == other.object_ && SameRoutine(other); }

 private:
  explicit TAccTask(std::type_index type) : type_(type) {}
  std::type_index type_;
  const void* object_ = nullptr;
  // The member pointer's bytes: its identity across the classes it may be of.
  unsigned char routine_[2 * sizeof(void*)] = {};
  std::function<Result()> run_;
};

using TAccRefreshTask = TAccTask<bool>;
using TAccCleanupTask = TAccTask<void>;

template <class Task>
class TAccTaskList {
 public:
  // Appends the task unless the same routine on the same object is there.
  void Add(const Task& task) {
    if (Find(task) < 0)
      items_.push_back(task);
  }
  // Index of the task (routine and object), or -1.
  int Find(const Task& task) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == task)
        return int(i);
    return -1;
  }
  int Count() const { return int(items_.size()); }
  const Task& operator[](int i) const { return items_.at(size_t(i)); }
  // Runs every task in the order added (results are not used).
  void RunAll() const {
    for (const Task& t : items_)
      t();
  }
  void Clear() { items_.clear(); }

 private:
  std::vector<Task> items_;
};

using TAccRefreshTasks = TAccTaskList<TAccRefreshTask>;
using TAccCleanUpTasks = TAccTaskList<TAccCleanupTask>;

// The two lists under the accounting object's names for them.
class TAccTasks {
 public:
  void AddRefreshTask(const TAccRefreshTask& task) { RefreshTasks.Add(task); }
  void AddCleanUpTask(const TAccCleanupTask& task) { CleanUpTasks.Add(task); }
  int FindRefreshTask(const TAccRefreshTask& task) const { return RefreshTasks.Find(task); }
  int FindCleanUpTask(const TAccCleanupTask& task) const { return CleanUpTasks.Find(task); }
  TAccRefreshTasks RefreshTasks;
  TAccCleanUpTasks CleanUpTasks;
};
