// The two tools that put voucher lines into a mean-date worksheet and
// choose their effective dates. TTransDropper turns rows dragged from a
// report grid (kinds 101 to 106, rows carrying `tr_Key`) into worksheet
// lines: the keys already in the worksheet are skipped, the dates of the
// new ones are read in one request with the keys as bound integers, each
// line takes the first date of the user's priority list, and the worksheet
// is saved and read again. TMultiEffDateEditor applies a priority list to
// the marked lines of the worksheet; its changes wait for the save.
//
//   TTransDropper(frame, sourceGrid).Execute();     // a drop that was accepted
//   TMultiEffDateEditor(frame).Execute();           // mi_MultiEdit
#pragma once

#include "accounting/ledgers/ui/MeanDateKindDlg.h"

#include <QList>
#include <memory>
#include <QString>

class TDataSet;
class TField;
class TMeanDateDocCDSFrame;
class TOrvaCDS;
class TWaitForm;
class TDBGrid;

inline constexpr char SDropNoTrans[] = "هيچ رخدادي براي افزودن به کاربرگ تشخيص داده نشد.";
inline constexpr char SDropWaitCaption[] = "افزودن سطر به کاربرگ از طريق Drag and Drop";
inline constexpr char SDropReading[] = "خواندن رخدادهاي مبداء از سرور";
inline constexpr char SDropAdding[] = "افزودن سطرها به کاربرگ (تعداد = %d)";
inline constexpr char SDropLineError[] = "خطا حين افزودن سطر به کاربرگ\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

class TTransDropper {
 public:
  TTransDropper(TMeanDateDocCDSFrame* frame, TDBGrid* source);
  ~TTransDropper();
  void Execute();

  // The keys of the source grid to add: its marked rows in marking order
  // (else its current row), each above 0 and not in `present`; `present`
  // takes them too.
  static QList<int> SourceKeys(TDBGrid* source, QList<int>& present);
  // The request that reads the dates of `count` keys, bound as integers.
  static QString DatesRequest(int count);

 private:
  QList<int> presentKeys();
  void readDates(const QList<int>& keys);
  // The rows of the query appended; the number appended.
  int addLines(TField* kind);
  TMeanDateDocCDSFrame* frame_;
  TDBGrid* source_;
  TMeanDateKindList priority_{};
  std::unique_ptr<TOrvaCDS> query_;
  TWaitForm* wait_ = nullptr;
};

class TMultiEffDateEditor {
 public:
  explicit TMultiEffDateEditor(TMeanDateDocCDSFrame* frame) : frame_(frame) {}
  void Execute();

 private:
  TMeanDateDocCDSFrame* frame_;
};
