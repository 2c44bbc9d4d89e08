// The one root of the program's exceptions, and the error classes the
// run-time routines raise. Messages are wide (Persian for users, English
// "Sys Error: ..." for internal faults).
#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

class Exception : public std::exception {
 public:
  explicit Exception(const QString& message) : Message(message), utf8_(message.toUtf8()) {}
  ~Exception() override = default;

  const char* what() const noexcept override { return utf8_.constData(); }
  const QString& message() const { return Message; }
  void setMessage(const QString& m) {
    Message = m;
    utf8_ = m.toUtf8();
  }
  // Rethrows a copy of the most derived type; lets code keep an exception
  // and raise it again later (for example after a reconcile step).
  [[noreturn]] virtual void raise() const { throw *this; }
  virtual Exception* clone() const { return new Exception(*this); }

  QString Message;

 private:
  QByteArray utf8_;
};

// Declares an exception class with the usual constructor, clone and raise.
#define VIVUR_DECLARE_EXCEPTION(Name, Base)                                    \
  class Name : public Base {                                                   \
   public:                                                                     \
    using Base::Base;                                                          \
    [[noreturn]] void raise() const override { throw *this; }                  \
    Exception* clone() const override { return new Name(*this); }              \
  }

VIVUR_DECLARE_EXCEPTION(EConvertError, Exception);
VIVUR_DECLARE_EXCEPTION(EArgumentError, Exception);
VIVUR_DECLARE_EXCEPTION(ERangeError, Exception);
VIVUR_DECLARE_EXCEPTION(EOverflow, Exception);
VIVUR_DECLARE_EXCEPTION(EZeroDivide, Exception);
VIVUR_DECLARE_EXCEPTION(EListError, Exception);
VIVUR_DECLARE_EXCEPTION(EStringListError, EListError);
VIVUR_DECLARE_EXCEPTION(EInOutError, Exception);
// An object used as a class it is not ("Invalid class typecast").
VIVUR_DECLARE_EXCEPTION(EInvalidCast, Exception);
// Files opened or created as streams ("Cannot open file ...").
VIVUR_DECLARE_EXCEPTION(EStreamError, Exception);
VIVUR_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VIVUR_DECLARE_EXCEPTION(EFCreateError, EStreamError);
// Silent exception: ends an operation without showing a message.
VIVUR_DECLARE_EXCEPTION(EAbort, Exception);

// Raises EAbort (the program's silent "stop here").
[[noreturn]] void Abort();
