// What the grouped balance's tests share: the message a step raises.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <functional>

namespace mlbaltest {

inline QString u(const char* s) { return QString::fromUtf8(s); }

// The message of the exception the step raised; empty when it raised none.
inline QString refusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

}  // namespace mlbaltest
