// The event functions of the wage language (TRSUM, TRCOUNT, TRAVG, TRMIN,
// TRMAX, TRFIRST, TRLAST, TRDATEAVG and their kin): the requested event
// fields are grouped by event kind and each group is answered by one
// query over its kind's event table, the person, the dates and the kind's
// key going as parameters.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class TDataSet;
class TUserInf;
class TWFieldMngr;

inline constexpr char SWTransKindNotGranted[] = "کاربر مجاز به استفاده از اين نوع رخداد نيست.";

enum TWTRFunc : int {
  wtfDateAvg = 30,
  wtfSum = 31,
  wtfCount = 32,
  wtfAvg = 33,
  wtfMin = 34,
  wtfMax = 35,
  wtfFirst = 36,
  wtfLast = 37,
};

class TWTRFuncMngr {
 public:
  // Value modes of a requested field.
  enum TMode : int { vmPlain = 0, vmAmount = 1, vmEnumCode = 2, vmCurrCode = 3, vmUnitCode = 4 };
  struct TEntry {
    int Pos;  // in the request (0-based)
    int Num;  // the field number
    int Mode;
    // A fixed-point column (data types 0 to 3) whose values, not their
    // count, are read.
    bool Exact = false;
  };
  // The requested fields of one event kind.
  struct TTRKind {
    int KindKey = 0;
    std::vector<TEntry> Entries;  // at most 255
  };
  // One request.
  struct TTRFuncRunner {
    int Code = 0;
    std::vector<int> Nums;
    double* Results = nullptr;
    int Count = 0;
    int FixKey = 0;
    TDateTime Start = 0, End = 0;
    bool ConfirmedOnly = false;
    std::vector<TTRKind> Kinds;  // in order of first appearance
  };

  TWTRFuncMngr(TWFieldMngr* transFieldMngr, const TUserInf* rights);
  ~TWTRFuncMngr();

  // nums and results hold count entries in pair order; results arrive
  // zeroed and keep 0 for a field skipped or without a row.
  void Call(int code, const int* nums, bool confirmedOnly, TDateTime endDate, TDateTime startDate, int fixKey,
            int count, double* results);

  // The select text of a group (without "select") and its parameters.
  static QString GroupSQL(int code, const TTRKind& kind, int fixKey, TDateTime start, TDateTime end, bool confirmedOnly,
                          QVariantList& params);

 private:
  void group(TTRFuncRunner& r, bool dateAvg);
  void runGroup(int code, const TTRKind& kind, const TTRFuncRunner& r, TDateTime start, TDateTime end, double* into);
  void dateAverage(const TTRKind& kind, const TTRFuncRunner& r);
  TDataSet& query(const QString& sql, const QVariantList& params);

  TWFieldMngr* fields_;
  const TUserInf* rights_;
  std::unique_ptr<TDataSet> ds_;
};
