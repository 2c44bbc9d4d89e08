// Runs its action when the scope ends, however it ends: a return, a break
// or an exception.
//
//   Screen::SetCursor(crHourGlass);
//   Finally restore{[&] { Screen::SetCursor(crDefault); }};
#pragma once

template <class F>
struct Finally {
  F f;
  ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;
