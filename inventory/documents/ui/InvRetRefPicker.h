// The return reference of a request line or a temporary-receipt line: the
// inventory line that the return gives back, picked in the inventory line
// list. The editor that owns the line fills the picker's filter from the
// line and its header, and takes the picked line's place and amount.
//
//   class TMyEditor : public TReportCDSFrame, public IInvRetRefEditor { ... };
//   PickRetRefInvTrans(seriesNumField);   // the field's ellipsis
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TDataSet;
class TField;
class TInvTransListParams;

inline constexpr char SRetRefGone[] = "رخداد مرجع يافت نشد (يا حذف شده است).";

class IInvRetRefEditor {
 public:
  virtual ~IInvRetRefEditor() = default;
  virtual void PrepareRetRefInvTransParams(TInvTransListParams& params) = 0;
  virtual void SetRetRefInvKey(int key, Currency amount) = 0;
};

// What the filter takes from the line and its header.
struct TRetRefFilter {
  int ReturnedKind = 0;
  QString MatCode;
  int StockKey = 0;  // 0: every warehouse
  int BatchCode = 0;
  QString CenterCode;
  TDateTime EndDate = 0;
  int Dept = 0;
};
// The returned kind's lines of the goods with an amount not yet returned,
// in the warehouse, batch and centre given, up to the date, of the
// department.
void FillRetRefInvTransParams(TInvTransListParams& params, const TRetRefFilter& filter);

// The reference line as the return takes it; OpenMinorAmount is its minor
// amount less what the lines that return it took (excludedLine aside).
struct TRetRefLine {
  int StockKey = 0, MatKey = 0, CenterKey = 0, BatchKey = 0, MinorUnit = 0;
  QString MatSpec;
  Currency OpenMinorAmount;
};
// Raises SRetRefGone when no line has the key.
TRetRefLine ReadRetRefInvTrans(int key, int excludedLine);

// The inventory line picker on the field's series/number, through the
// editor that owns the field's dataset; nothing without one.
void PickRetRefInvTrans(TField* seriesNum);
