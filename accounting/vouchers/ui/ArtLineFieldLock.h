// The fields of a voucher's lines that a kind of line keeps (a cost
// sheet's line, a line the payroll voucher maker wrote): read-only while
// such a line is current, writable on any other, and all writable while an
// operation that adds, copies or moves lines runs.
//
//   TArtLineFieldLock lock(TArtLineFieldLock::PartyAndAmountFields(false));
//   lock.Follow(lines, isKeptLine);          // on scroll and after open
//   lock.WhileWritable(lines, isKept, [&] { AddLines(n); });
#pragma once

#include <QStringList>
#include <functional>

class TDataSet;

class TArtLineFieldLock {
 public:
  explicit TArtLineFieldLock(QStringList fields) : fields_(std::move(fields)) {}
  // The account, its name, the five details with their names and the
  // amounts with the currency; with the units too.
  static QStringList PartyAndAmountFields(bool withUnits);

  bool ReadOnly() const { return readOnly_; }
  // Every field of the list the lines have, read-only or writable.
  void Set(TDataSet* lines, bool readOnly);
  // The state the current line wants (kept: read-only), changed only when
  // it differs and not while the lines' controls are disabled.
  void Follow(TDataSet* lines, bool kept);
  // The work with the fields writable; then the current line's state again,
  // also on failure.
  void WhileWritable(TDataSet* lines, const std::function<bool()>& kept, const std::function<void()>& work);

 private:
  QStringList fields_;
  bool readOnly_ = false;
};
