/*
 * Gathers amounts per goods key and compares them with the stored amounts a query returns.
 * AddMatAmount finds or creates the record of a key; CtrlMatsAmountRange has ReadStored query
 * those same keys, tests each returned row against its record, and raises, asks or goes on. A Yes
 * is kept in confirmed_, and WriteMatAmntConfirm turns such an answer into an element of a request
 * document. So the amounts have to be added before the check, and the check has to run before its
 * answer is written.
 */
#include "inventory/documents/ui/MatAmntList.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

namespace {

QString mal(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& malApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the goods amount check needs the application object"));
  return *a;
}

// An amount column of the free query: sums come back as the stored count
// of ten-thousandths, a money column typed.
Currency malAmount(TField* f) {
  if (f->IsNull())
    return Currency();
  switch (f->DataType()) {
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return f->AsCurrency();
    // The integer is taken as the raw count, without scaling: 12500 becomes 1.25.
    default: return Currency::fromRaw(f->AsLargeInt());
  }
}

}  // namespace

void TBaseMatAmntList::AddMatAmount(int matKey, int transKind, Currency amount, bool remove, bool reserved,
                                    TMatAmntKind kind) {
  int i = IndexOfMat(matKey);
  if (i < 0) {
    items_.push_back(std::make_unique<TMatAmntInf>());
    i = Count() - 1;
  }
  // Here i is either the record found or the one just appended, so repeated calls for one goods
  // key feed a single record.
  items_[size_t(i)]->Update(matKey, transKind, amount, remove, reserved, kind);
}

int TBaseMatAmntList::IndexOfMat(int matKey) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->MatKey == matKey)
      return int(i);
  return -1;
}

QString TBaseMatAmntList::GetMatKeysText() const {
  QStringList keys;
  for (const auto& m : items_)
    keys << QString::number(m->MatKey);
  return keys.join(QLatin1Char(','));
}

std::vector<TMatAmntStored> TBaseMatAmntList::ReadStored(TDateTime fyStart) const {
  std::vector<TMatAmntStored> rows;
  if (items_.empty())
    return rows;
  TAccCltApp& a = malApp();
  // The year runs up to the next one's start; the keys are the list's own
  // integers.
  const TDateTime fyEnd = a.SysInf().NextFiscalYearStart(fyStart);
  const QString keys = GetMatKeysText();
  const QString sql = MatAmountsSql(keys);
  TReqQuery q(a, sql, {qpDate(fyStart), qpDate(fyEnd), qpDate(fyStart), qpDate(fyEnd)});
  TOrvaCDS* ds = a.ReqCDS();
  auto amount = [ds](int col) { return malAmount(ds->Fields()[col]); };
  // Columns are read by position, so this order must match the select list of MatAmountsSql: 0 to
  // 2 identify the goods, 3 to 11 are amounts.
  for (; !q.Eof(); q.Next()) {
    TMatAmntStored r;
    r.MatKey = q.Int(0);
    r.Code = q.Text(1);
    r.Name = q.Text(2);
    r.MinAmount = amount(3);
    r.MinSAmount = amount(4);
    r.CritAmount = amount(5);
    r.MaxAmount = amount(6);
    r.Stock = amount(7);
    r.RcvReqs = amount(8);
    r.IssReqs = amount(9);
    r.Reserved = amount(10);
    r.Proformas = amount(11);
    rows.push_back(r);
  }
  return rows;
}

void TBaseMatAmntList::CtrlMatsAmountRange(TDateTime fyStart) {
  confirmed_ = false;
  if (items_.empty())
    return;
  TAccCltApp& a = malApp();
  for (const TMatAmntStored& m : ReadStored(fyStart)) {
    const int i = IndexOfMat(m.MatKey);
    if (i < 0)
      throw Exception(mal(SMatAmntNotInList));
    const TMatAmntBreach b = TestMatAmounts(Item(i), m, [&a](int f) { return a.HasRight(f); });
    if (b.Messages.isEmpty())
      continue;
    // Located before the throw below, so the editor already stands on the goods when the report
    // appears. The result may be null, and FocusLinesFrame is then given null.
    TDataSet* found = LocateMatLine(m.MatKey);
    const QString report = FormatV(mal(SMatAmntReport), m.Code, m.Name, b.Messages.join(QLatin1Char('\r')));
    if (!b.CanContinue)
      throw Exception(report + mal(SMatAmntStop));
    FocusLinesFrame(found);
    if (ShowMessageDlg(report + mal(SMatAmntAsk), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    confirmed_ = true;
  }
}

TDataSet* TInvPreMatAmntList::LocateMatLine(int matKey) {
  TClientDataSet* lines = lines_ ? lines_() : nullptr;
  if (!lines || !lines->Active())
    return nullptr;
  return lines->Locate(QStringLiteral("iptr_MatKey"), matKey, {}) ? lines : nullptr;
}

void WriteMatAmntConfirm(bool confirmed, TDOMDocument& request) {
  TDOMNode root = request.documentElement();
  // Old marks go first: a document used again after an unconfirmed check would otherwise keep the
  // earlier mark, and after a confirmed one it would hold two.
  for (const TDOMNode& old : root.selectNodes(QString::fromLatin1(SMatAmntConfirmElement)))
    root.removeChild(old);
  if (confirmed)
    root.appendChild(request.createElement(QString::fromLatin1(SMatAmntConfirmElement)));
}
