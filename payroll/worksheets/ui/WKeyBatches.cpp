/*
 * Gathers the keys of a walk over dataset rows into comma-separated lists and gives each list to a
 * handler as soon as it is full. WWalkRowKeys picks the rows, feeds Add and ends with Flush, which
 * delivers the last partial list. Two helpers answer for the row under the cursor, with 0 meaning
 * no row or no value.
 */
#include "payroll/worksheets/ui/WKeyBatches.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGrids.h"
#include "ui/main/MainForm.h"

void TWKeyBatches::Add(int key) {
  if (count_ > 0)
    keys_ += QLatin1Char(',');
  keys_ += QString::number(key);
  // With size_ 3, the keys 12, 15, 17 and 20 give "12,15,17" on the third Add and "20" from Flush.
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

void WWalkRowKeys(TDataSet& ds, TBookmarkList* marks, TWRowWalk walk, const QString& keyField, TWKeyBatches& batches) {
  TField* key = ds.FieldByName(keyField);
  switch (walk) {
    case TWRowWalk::All:
      for (ds.First(); !ds.Eof(); ds.Next())
        batches.Add(key->AsInteger());
      break;
    case TWRowWalk::Marked:
      for (int i = 0; marks && i < marks->Count(); ++i)
        if (ds.BookmarkValid(marks->Items(i))) {
          // A mark that fails the test is skipped, so fewer keys than marks can come out.
          ds.GotoBookmark(marks->Items(i));
          batches.Add(key->AsInteger());
        }
      break;
    case TWRowWalk::Current: batches.Add(key->AsInteger()); break;
  }
  batches.Flush();
}

int WCurrentFixKey(TDataSet& ds) {
  if (!ds.Active() || ds.IsEmpty())
    return 0;
  TField* key = ds.FindField(QStringLiteral("fi_Key"));
  return key && !key->IsNull() ? key->AsInteger() : 0;
}

bool WAnswerPersonMessage(TMessage& m, TDataSet& ds) {
  const char* column = m.Msg == fmPersonKey ? "fi_Key"
                       : m.Msg == fmDetKey  ? "fi_DetKey"
                       : m.Msg == fmICKey   ? "fi_ICKey"
                                            : nullptr;
  if (!column)
    return false;
  TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(QString::fromLatin1(column)) : nullptr;
  m.Result = f && !f->IsNull() ? f->AsInteger() : 0;
  return true;
}
