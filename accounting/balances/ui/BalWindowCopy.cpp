/*
 * Takes a snapshot of a balance window in one call, then answers a print's header values and
 * department choice from it. Take must run before Value and SideValue, which return false until
 * Taken is set. Value covers the ids both sides share and SideValue those whose meaning differs;
 * the department queries also work before Take, reading the window instead.
 */
#include "accounting/balances/ui/BalWindowCopy.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"

namespace {

QVariant dateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); }

}  // namespace

// Defined here because the header only forward-declares TClientDataSet, and unique_ptr needs the
// complete type to delete it.
TBalWindowCopy::TBalWindowCopy() = default;
TBalWindowCopy::~TBalWindowCopy() = default;
TBalWindowCopy::TBalWindowCopy(TBalWindowCopy&&) noexcept = default;
TBalWindowCopy& TBalWindowCopy::operator=(TBalWindowCopy&&) noexcept = default;

void TBalWindowCopy::Take(const TBalCenterFrame* window, int cols8, bool rows) {
  *this = TBalWindowCopy();
  if (!window)
    return;
  Taken = true;
  Texts = window->ShownTexts();
  const TArtParams& p = window->ArtParams();
  AllDepts = p.AllDepts;
  Dept = p.Dept;
  Start = p.GetStartDate();
  End = p.GetEndDate();
  if (cols8) {
    TAccCltApp* a = AccCltApp();
    if (!a)
      throw Exception(QStringLiteral("Sys Error: the balance prints need the application object"));
    const TSysInf& inf = a->SysInf();
    BeforeStart = p.SingleFY ? inf.CurFYStart : inf.GetFiscalYearStart(p.FirstFY);
    // The day before the period, for example 44999 for a start of 45000; 0 when no start is set,
    // which Value gives as Null.
    BeforeEnd = Start > 0 ? Start - 1 : 0;
  }
  if (!rows)
    return;
  // From here Balance is non-null even when the window's dataset is closed; it is then left
  // without data.
  Balance = std::make_unique<TClientDataSet>();
  if (TClientDataSet* bal = window->BalCDS(); bal && bal->Active()) {
    Balance->SetData(bal->Data());
    Balance->SetLogChanges(false);
  }
}

bool TBalWindowCopy::Value(int contentId, int cols8, QVariant& value) const {
  if (!Taken)
    return false;
  switch (contentId) {
    case 101: value = Texts.Period; return true;
    case 102: value = Texts.Kinds; return true;
    case 103: value = Texts.States; return true;
    case 104: value = Texts.Depts; return true;
    case 105: value = Texts.Conds; return true;
    case 130: value = Texts.Breakdown; return true;
    case 131: value = Texts.SWDetail; return true;
    case 132: value = Texts.SWSummary; return true;
    case 135: value = dateOrNull(Start); return true;
    case 136: value = dateOrNull(End); return true;
    case 137: value = cols8 ? dateOrNull(BeforeStart) : QVariant(); return true;
    case 138: value = cols8 ? dateOrNull(BeforeEnd) : QVariant(); return true;
    default: return false;
  }
}

bool TBalWindowCopy::SideValue(int contentId, bool detail, QVariant& value) const {
  if (!Taken)
    return false;
  if (!detail) {
    if (contentId != 106)
      return false;
    value = Texts.CalcTime;
    return true;
  }
  switch (contentId) {
    case 106: value = Texts.Acc; return true;
    case 107: value = Texts.DetNums; return true;
    case 108: value = Texts.CalcTime; return true;
    default: return false;
  }
}

bool TBalWindowCopy::IsAllDepts(const TBalCenterFrame* window) const {
  if (Taken)
    return AllDepts;
  return !window || window->ArtParams().AllDepts;
}

int TBalWindowCopy::ReportDept(const TBalCenterFrame* window) const {
  // IsAllDepts is true for a null window before Take, so the window is dereferenced below only
  // when it exists.
  if (IsAllDepts(window))
    return -1;
  return Taken ? Dept : window->ArtParams().Dept;
}
