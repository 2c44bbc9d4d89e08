// Events of components: typed, nullable callables. An unassigned event is
// empty and calling code tests it first (`if (OnClick) OnClick(this);`);
// var parameters of handlers are references. An event bound from a form's
// stored text or resource remembers the handler's name, so the writer can
// store it back and compare it with an ancestor's.
#pragma once

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  Event() = default;
  // From any callable of the signature (a lambda, a bound member).
  template <class F, class = std::enable_if_t<std::is_constructible_v<Function, F> &&
                                              !std::is_same_v<std::decay_t<F>, Event>>>
  Event(F&& f) : fn_(std::forward<F>(f)) {}  // NOLINT: implicit, as assigning a handler reads
  template <class F, class = std::enable_if_t<std::is_constructible_v<Function, F> &&
                                              !std::is_same_v<std::decay_t<F>, Event>>>
  Event& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    name_.clear();
    return *this;
  }
  Event(const Event&) = default;
  Event(Event&&) = default;
  Event& operator=(const Event&) = default;
  Event& operator=(Event&&) = default;
  Event& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  explicit operator bool() const { return bool(fn_); }
  bool Assigned() const { return bool(fn_); }
  R operator()(A... args) const { return fn_(std::forward<A>(args)...); }

  void Clear() {
    fn_ = nullptr;
    name_.clear();
  }
  // Binds a handler known by name (a form's method).
  void Bind(Function f, const QString& methodName) {
    fn_ = std::move(f);
    name_ = methodName;
  }
  const QString& MethodName() const { return name_; }
  const Function& function() const { return fn_; }

 private:
  Function fn_;
  QString name_;
};

class TObject;
using TNotifyEvent = Event<void(TObject* Sender)>;
