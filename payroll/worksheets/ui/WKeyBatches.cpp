#include "payroll/worksheets/ui/WKeyBatches.h"

void TWKeyBatches::Add(int key) {
  if (count_ > 0)
    keys_ += QLatin1Char(',');
  keys_ += QString::number(key);
  if (++count_ >= size_)
    handOver();
}

void TWKeyBatches::Flush() {
  if (count_ > 0)
    handOver();
}

void TWKeyBatches::handOver() {
  // Emptied first: a handler that fails leaves no list to hand over again.
  const QString keys = keys_;
  keys_.clear();
  count_ = 0;
  ++calls_;
  handler_(keys);
}
