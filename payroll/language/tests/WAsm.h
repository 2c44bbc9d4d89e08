// Hand assembly of wage byte code for the machine's tests and fuzz seeds:
// operands and instructions as byte strings, concatenated in order.
#pragma once

#include "payroll/language/WCode.h"

#include <QByteArray>
#include <cstring>
#include <initializer_list>

namespace wasm {

inline QByteArray i32(int v) {
  QByteArray b(4, '\0');
  const uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i)
    b[i] = char((u >> (8 * i)) & 0xFF);
  return b;
}
inline QByteArray byte(int v) { return QByteArray(1, char(v)); }
inline QByteArray num(double v) {
  QByteArray b(9, '\0');
  b[0] = char(WCode::OpdNumber);
  std::memcpy(b.data() + 1, &v, sizeof v);
  return b;
}
// "A0".."Z9"; any other pair of bytes as given.
inline QByteArray var(const char* name) {
  return byte(WCode::OpdVar) + byte(name[0]) + byte(name[1] >= '0' && name[1] <= '9' ? name[1] - '0' : name[1]);
}
inline QByteArray fld(int type, int n) { return byte(type) + i32(n); }
inline QByteArray tc(int n) { return fld(WCode::OpdConst, n); }
inline QByteArray ma(int n) { return fld(WCode::OpdMA, n); }
inline QByteArray fi(int n) { return fld(WCode::OpdFI, n); }
inline QByteArray tr(int n) { return fld(WCode::OpdTR, n); }
inline QByteArray sys(int type) { return byte(type); }
inline QByteArray tmp(int n) { return byte(n); }
// LA..LD: which is 'A'..'D'.
inline QByteArray arr(char which, const QByteArray& index) { return byte(WCode::OpdLA + (which - 'A')) + index; }

inline QByteArray op(int code, std::initializer_list<QByteArray> parts = {}) {
  QByteArray b = byte(code);
  for (const QByteArray& p : parts)
    b += p;
  return b;
}
inline QByteArray line(int n) { return op(WCode::OpLine, {i32(n)}); }
// The event loop the compiler gives a FOREACHTR_GOSUB at offset at.
inline QByteArray eventLoop(int at, int kind, int sub) {
  return op(WCode::OpLoopOpen, {i32(kind)}) + op(WCode::OpLoopTest, {i32(at + WCode::EventLoopCloseOffset)}) +
         op(WCode::OpGosub, {i32(sub)}) + op(WCode::OpLoopNext) +
         op(WCode::OpGoto, {i32(at + WCode::EventLoopTestOffset)}) + op(WCode::OpLoopClose);
}

}  // namespace wasm
