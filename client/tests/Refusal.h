// What a call refused with, for tests of the system's refusals: "abort" for
// a silent abort, an error's message, or nothing when it went through.
//
//   EXPECT_EQ(Refusal([&] { field->SetText("99"); }), QStringLiteral("abort"));
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>

template <class F>
QString Refusal(F&& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("abort");
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}
