/*
 * Copies what a balance print needs from its window, so that header values, departments and
 * balance rows can be answered later without reading the window's balance again. Take fills the
 * copy and sets taken_; Value, Balance and the department queries then answer from it. Until a
 * window is taken, the department queries fall back to the window passed in and Value gives its
 * texts as Null.
 */
#include "accounting/balances/ui/BalPrnWindow.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"

TBalPrnWindowCopy::TBalPrnWindowCopy() = default;
TBalPrnWindowCopy::~TBalPrnWindowCopy() = default;

void TBalPrnWindowCopy::Take(TBalCenterFrame* window, int cols8) {
  taken_ = false;
  texts_ = TBalShownTexts();
  start_ = end_ = beforeStart_ = beforeEnd_ = 0;
  balance_.reset();
  if (!window)
    return;
  taken_ = true;
  texts_ = window->ShownTexts();
  const TArtParams& p = window->ArtParams();
  allDepts_ = p.AllDepts;
  dept_ = p.Dept;
  start_ = p.GetStartDate();
  end_ = p.GetEndDate();
  if (cols8) {
    TAccCltApp* a = AccCltApp();
    if (!a)
      throw Exception(QStringLiteral("Sys Error: the balance prints need the application object"));
    const TSysInf& inf = a->SysInf();
    // The range before the period runs from a fiscal year's start to the day before the period: a
    // start of 45000 gives an end of 44999. Without a start the end is 0, which Value turns into
    // Null.
    beforeStart_ = p.SingleFY ? inf.CurFYStart : inf.GetFiscalYearStart(p.FirstFY);
    beforeEnd_ = start_ > 0 ? start_ - 1 : 0;
  }
  balance_ = std::make_unique<TClientDataSet>();
  if (TClientDataSet* bal = window->BalCDS(); bal && bal->Active()) {
    balance_->SetData(bal->Data());
    balance_->SetLogChanges(false);
  }
}

bool TBalPrnWindowCopy::IsAllDepts(const TBalCenterFrame* window) const {
  if (taken_)
    return allDepts_;
  return window ? window->ArtParams().AllDepts : true;
}

int TBalPrnWindowCopy::ReportDept(const TBalCenterFrame* window) const {
  if (taken_)
    return allDepts_ ? -1 : dept_;
  return window && !window->ArtParams().AllDepts ? window->ArtParams().Dept : -1;
}

TDataSet* TBalPrnWindowCopy::Balance() const { return balance_.get(); }

namespace {

QVariant dateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); }

}  // namespace

bool TBalPrnWindowCopy::Value(int contentId, bool detail, int cols8, QVariant& value) const {
  const TBalShownTexts& t = texts_;
  auto text = [this](const QString& s) { return taken_ ? QVariant(s) : QVariant(); };
  switch (contentId) {
    case 130: value = text(t.Breakdown); return true;
    case 131: value = text(t.SWDetail); return true;
    case 132: value = text(t.SWSummary); return true;
    case 135: value = dateOrNull(start_); return true;
    case 136: value = dateOrNull(end_); return true;
    case 137: value = cols8 ? dateOrNull(beforeStart_) : QVariant(); return true;
    case 138: value = cols8 ? dateOrNull(beforeEnd_) : QVariant(); return true;
    default: break;
  }
  const QString* texts[] = {&t.Period, &t.Kinds, &t.States, &t.Depts, &t.Conds, &t.CalcTime};
  const QString* detTexts[] = {&t.Period, &t.Kinds, &t.States, &t.Depts, &t.Conds, &t.Acc, &t.DetNums, &t.CalcTime};
  const int n = detail ? 8 : 6;
  // Ids count from 101 into the side's list, so one id can differ by side: 106 is index 5,
  // CalcTime for accounts but Acc for details, whose CalcTime is 108. An id past the list returns
  // false with value untouched.
  if (contentId < 101 || contentId >= 101 + n)
    return false;
  value = text(*(detail ? detTexts : texts)[contentId - 101]);
  return true;
}
