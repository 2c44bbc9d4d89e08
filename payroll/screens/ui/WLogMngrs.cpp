/*
 * Reorganises salary posting logs and back-pay logs, each run ending in at most one request to the
 * server. An Execute builds a select from the checked keys and WLogMngrWhere, sorts the rows into
 * counters and comma-separated key lists kept in the manager's fields, asks the user, then copies
 * the lists into the request's attributes. Finding nothing raises an error, and a refusal ends in
 * Abort, both before anything is sent. The counters and lists start from the initial values of a
 * new object and are not reset when a run begins, so an object serves one run; the static entry
 * points build a temporary for that.
 */
#include "payroll/screens/ui/WLogMngrs.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "payroll/definitions/WDataRequests.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/WXMLStreamer.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

namespace {

QString wlm(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception, so the callers can use the reference
// without a null test.
TAccCltApp& wlmApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// The comma goes in before each key but the first, so 4 and then 7 give "4,7". With no trailing
// comma the list can stand inside an SQL "in (...)" as it is.
void appendKey(QString& list, int key) {
  if (!list.isEmpty())
    list += QLatin1Char(',');
  list += QString::number(key);
}

// The records of a select, read with the hourglass up (and down again on
// every path).
std::unique_ptr<TDataSet> wlmRead(const QString& sql) {
  Screen::SetCursor(crHourGlass);
  struct Restore {
    ~Restore() { Screen::SetCursor(crDefault); }
  } restore;
  // The texts passed in begin at the column list, without the word "select"; a new caller has to
  // keep to that form.
  std::unique_ptr<TDataSet> ds = OpenWCltQuery(sql);
  ds->Open();
  return ds;
}

// The request sent under the server's wait form, which goes (with the
// hourglass) before any error is shown.
void wlmSend(int reqNo, TDOMDocument& doc) {
  TWaitForm* wait = ShowServerSaveForm(nullptr);
  Screen::SetCursor(crHourGlass);
  struct Restore {
    TWaitForm* w;
    ~Restore() {
      Screen::SetCursor(crDefault);
      w->Free();
    }
  } restore{wait};
  wlmApp().SendRequest(reqNo, doc);
}

// Only an explicit yes counts; whatever else the dialog returns is taken as a refusal.
bool wlmAsk(const QString& text) { return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes; }

// The sums as the back-pay writer reads stored values: a column of an
// aggregate has no declared type on every backend (SQLite answers it as
// text), so each sum is taken by its field's type — money and integers as
// the stored integers, the rest as numbers.
void wlmTypedSums(const TWFieldMngr& mngr, TDataSet& sums, TClientDataSet& typed) {
  std::vector<std::pair<const TWFieldDef*, TField*>> columns;
  int column = 0;
  for (int i = 0; i < mngr.Count(); ++i) {
    const TWFieldDef* def = mngr.Items(i);
    // The select holds no sum for a text field, so the field is skipped without advancing the
    // column. For fields of money, text and integer, the integer is column 1, not 2. This relies
    // on BuildColumnList naming the other fields in the order of Items.
    if (def->DataType == wdtText)
      continue;
    TField* f = sums.Fields()[column++];
    // The two range tests depend on the order in which the data types are declared: a type added
    // inside either range is summed as a whole number, one added outside as a float.
    const bool whole = def->DataType <= wdtFreeAmount || (def->DataType >= wdtInteger && def->DataType <= wdtAmntUnit);
    typed.FieldDefs().Add(f->FieldName, whole ? TFieldType::ftLargeint : TFieldType::ftFloat);
    columns.emplace_back(def, f);
  }
  // Two passes are needed: the definitions of all columns must be there before the data set is
  // created, and values can be stored only once it has a row.
  typed.CreateDataSet();
  typed.Append();
  for (size_t i = 0; i < columns.size(); ++i) {
    TField* from = columns[i].second;
    // A sum over nothing but nulls is itself null; it stays null in the typed row instead of
    // turning into 0.
    if (from->IsNull())
      continue;
    TField* to = typed.Fields()[int(i)];
    // A whole sum is parsed from its text straight to 64 bits. Going through a double would lose
    // digits above 2^53.
    if (to->DataType() == TFieldType::ftLargeint)
      to->SetAsLargeInt(from->AsString().toLongLong());
    else
      to->SetAsFloat(from->AsFloat());
  }
  typed.Post();
}

[[noreturn]] void wlmNothingFound() { throw Exception(wlm(SWLogNothingFound)); }

}  // namespace

// Returns a condition without "where" or a leading "and". It may be empty, so the callers test it
// before they join it to their own.
QString WLogMngrWhere(TWDeptOUParams& params, int facility, const QString& deptColumn) {
  QString where;
  params.AddWhereFor(deptColumn, QStringLiteral("ou_Code"), where);
  bool all = false;
  const QString depts = TWageVQParams::GetDeptNumList(facility, all);
  // Three outcomes: a list such as "3,5" gives "mi_Dept in (3,5)", the all flag adds nothing, and
  // an empty list gives "in (-1)", because "in ()" is not valid standard SQL. The empty list is
  // tested first, so it restricts the select even if the flag is set.
  if (depts.isEmpty())
    TWageVQParams::AddAndCondition(where, QStringLiteral("%1 in (-1)").arg(deptColumn));
  else if (!all)
    TWageVQParams::AddAndCondition(where, QStringLiteral("%1 in (%2)").arg(deptColumn, depts));
  return where;
}

// ---- salary posting logs merged ----

TWMainMergeMngr::TWMainMergeMngr(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                                 TWDeptOUParams& params)
    : Count(count), LogKeys(logKeys), LogDesc(logDesc), LogODesc(logODesc), Params(params) {}

void TWMainMergeMngr::Run(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                          TWDeptOUParams& params) {
  TWMainMergeMngr(count, logKeys, logDesc, logODesc, params).Execute();
}

void TWMainMergeMngr::Execute() {
  QString sql = QStringLiteral("mi_Key, mi_Month from _WMainInf ");
  // The join extends the from clause, so it has to be added after the table name and before the
  // where; the blank that ends the text above keeps the two apart.
  Params.AddOUJoin(QStringLiteral("mi_OrgUnitKey"), sql);
  // WCheckedKeyList raises on anything but a list of integers, "AA" included, so the caller must
  // resolve the logs to real keys first.
  sql += QStringLiteral("where (mi_MainLogKey in (%1))").arg(WCheckedKeyList(LogKeys));
  const QString where = WLogMngrWhere(Params, WMainMergeAllDeptsFacility, QStringLiteral("mi_Dept"));
  if (!where.isEmpty())
    sql += QStringLiteral(" and ") + where;
  {
    std::unique_ptr<TDataSet> ds = wlmRead(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int month = ds->FieldByName(QStringLiteral("mi_Month"))->AsInteger();
      // -1 means that no row has been read yet. The first row sets the month and each later one
      // must agree: 14, 14 passes, while 14, 15 raises before the user is asked anything.
      if (Month == -1)
        Month = month;
      else if (month != Month)
        throw Exception(QString::fromLatin1(WDataRequests::SWMainMonthMismatch));
      appendKey(MainKeys, ds->FieldByName(QStringLiteral("mi_Key"))->AsInteger());
      ++MainCount;
    }
  }
  // Tested before the question, so the user is not asked to confirm a merge of 0 records.
  if (MainCount == 0)
    wlmNothingFound();
  if (!wlmAsk(Format(wlm(SWMainMergeConfirm), {Count, MainCount})))
    Abort();
  auto doc = wlmApp().CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Month"), Month);
  root.setAttribute(QStringLiteral("Logs"), LogKeys);
  // The records go by key and not just by log, so the request names the very rows that were
  // counted in the question, after the department and unit filter.
  root.setAttribute(QStringLiteral("Keys"), MainKeys);
  root.setAttribute(QStringLiteral("LogDesc"), LogDesc);
  root.setAttribute(QStringLiteral("LogODesc"), LogODesc);
  wlmSend(WDataRequests::MergeMainLogsReqNo, *doc);
}

// ---- back-pay records deleted ----

TWBPDelMngr::TWBPDelMngr(int count, const QString& logKeys, const QString& recordKeys, TWDeptOUParams& params)
    : Count(count), LogKeys(logKeys), RecordKeys(recordKeys), Params(params) {}

void TWBPDelMngr::DeleteLogs(int count, const QString& logKeys, TWDeptOUParams& params) {
  TWBPDelMngr(count, logKeys, QString(), params).Execute();
}

// The select goes by recordKeys; logKey only fills the request's "Logs", and the count of 1 is for
// the message. An empty recordKeys would make Execute select by log and so cover the whole log, so
// pass at least one key.
void TWBPDelMngr::DeleteRecords(int logKey, const QString& recordKeys, TWDeptOUParams& params) {
  TWBPDelMngr(1, QString::number(logKey), recordKeys, params).Execute();
}

void TWBPDelMngr::Execute() {
  // The inner join brings in the main record's mi_ArtKey, which the sorting below compares with
  // bpi_MainArtKey. A back-pay row without a main record does not appear at all.
  QString sql = QStringLiteral(
      "bpi_Key, bpi_ArtKey, bpi_MainArtKey, mi_ArtKey from _WBPInf inner join _WMainInf on "
      "bpi_MainKey = mi_Key ");
  Params.AddOUJoin(QStringLiteral("bpi_OrgUnitKey"), sql);
  if (RecordKeys.isEmpty())
    sql += QStringLiteral("where (bpi_BPLogKey in (%1))").arg(WCheckedKeyList(LogKeys));
  else
    sql += QStringLiteral("where (bpi_Key in (%1))").arg(WCheckedKeyList(RecordKeys));
  const QString where = WLogMngrWhere(Params, WBPDelAllDeptsFacility, QStringLiteral("bpi_Dept"));
  if (!where.isEmpty())
    sql += QStringLiteral(" and ") + where;
  {
    std::unique_ptr<TDataSet> ds = wlmRead(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->FieldByName(QStringLiteral("bpi_Key"))->AsInteger();
      // The order of the tests decides the class. A row with its own bpi_ArtKey is in a voucher
      // and is only counted, since its key is not needed. A row with neither bpi_ArtKey nor
      // bpi_MainArtKey, whose main record does have an mi_ArtKey, was made after the main voucher
      // and is held back for a separate question. Each other row can be deleted.
      if (!ds->FieldByName(QStringLiteral("bpi_ArtKey"))->IsNull()) {
        ++InVoucherCount;
      } else if (ds->FieldByName(QStringLiteral("bpi_MainArtKey"))->IsNull() &&
                 !ds->FieldByName(QStringLiteral("mi_ArtKey"))->IsNull()) {
        ++AfterVoucherCount;
        appendKey(AfterVoucherKeys, key);
      } else {
        ++DelCount;
        appendKey(DelKeys, key);
      }
    }
  }
  // All three classes are added up: rows that exist but cannot be deleted deserve the explanation
  // further down, not the message that nothing was found.
  if (DelCount + InVoucherCount + AfterVoucherCount == 0)
    wlmNothingFound();
  TAccCltApp& a = wlmApp();
  // Needs both the facility and a yes. With 5 deletable rows and 2 of these, a yes makes DelCount
  // 7 and clears the held-back count, so the summary no longer reports them as kept. A no, or a
  // missing facility, leaves them out, and the run goes on with the other 5.
  if (AfterVoucherCount > 0) {
    const QString text = Format(wlm(SWBPAfterVoucher), {AfterVoucherCount}) + QStringLiteral("\r\r");
    if (a.HasRight(WBPDelAfterVoucherFacility)) {
      if (ShowMessageDlg(text + wlm(SWBPAfterVoucherAsk), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes) {
        DelCount += AfterVoucherCount;
        for (const QString& k : AfterVoucherKeys.split(QLatin1Char(','), Qt::SkipEmptyParts))
          appendKey(DelKeys, k.toInt());
        AfterVoucherCount = 0;
        AfterVoucherKeys.clear();
      }
    } else {
      ShowMessageDlg(text + wlm(SWBPAfterVoucherRefused), mtError, MsgBtn(mbOK));
    }
  }
  QStringList parts;
  if (DelCount > 0)
    parts << Format(wlm(SWBPDelRequest), {DelCount, Count});
  if (InVoucherCount > 0)
    parts << Format(wlm(SWBPDelInVouchers), {InVoucherCount});
  if (AfterVoucherCount > 0)
    parts << Format(wlm(SWBPDelAfterVoucherKept), {AfterVoucherCount});
  // Checked only once the parts are complete, so that the error message also tells which records
  // stand in the way.
  if (DelCount == 0) {
    parts << wlm(SWLogCannotGoOn);
    ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtError, MsgBtn(mbOK));
    Abort();
  }
  parts << wlm(SWLogGoOnAsk);
  if (!wlmAsk(parts.join(QStringLiteral("\r\r"))))
    Abort();
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Logs"), LogKeys);
  root.setAttribute(QStringLiteral("Keys"), DelKeys);
  wlmSend(WDataRequests::DeleteBPRecordsReqNo, *doc);
}

// ---- back-pay logs merged ----

TWBPMergeMngr::TWBPMergeMngr(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                             TWDeptOUParams& params)
    : Count(count), LogKeys(logKeys), LogDesc(logDesc), LogODesc(logODesc), Params(params) {}

void TWBPMergeMngr::Run(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                        TWDeptOUParams& params) {
  TWBPMergeMngr(count, logKeys, logDesc, logODesc, params).Execute();
}

// Returns null for a main record not met yet. The pointer stays valid while Mains grows, because
// the vector holds unique_ptrs and only those are moved.
TWBPMergeMngr::TMain* TWBPMergeMngr::findMain(int mainKey) const {
  for (const auto& m : Mains)
    if (m->MainKey == mainKey)
      return m.get();
  return nullptr;
}

// Works in two passes, since the fate of a record depends on the others of the same main record:
// the first groups the rows by bpi_MainKey, the second judges each complete group. Execute must
// call it before Summary or the building of the request, and only once, because the counters and
// lists are added to.
void TWBPMergeMngr::Classify() {
  QString sql = QStringLiteral("bpi_Key, bpi_MainKey, bpi_ArtKey, bpi_MainArtKey, bpi_Month from _WBPInf ");
  Params.AddOUJoin(QStringLiteral("bpi_OrgUnitKey"), sql);
  sql += QStringLiteral("where (bpi_BPLogKey in (%1))").arg(WCheckedKeyList(LogKeys));
  const QString where = WLogMngrWhere(Params, WBPMergeAllDeptsFacility, QStringLiteral("bpi_Dept"));
  if (!where.isEmpty())
    sql += QStringLiteral(" and ") + where;
  {
    std::unique_ptr<TDataSet> ds = wlmRead(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int month = ds->FieldByName(QStringLiteral("bpi_Month"))->AsInteger();
      if (Month == -1)
        Month = month;
      else if (month != Month)
        throw Exception(wlm(SWBPMonthMismatch));
      const int mainKey = ds->FieldByName(QStringLiteral("bpi_MainKey"))->AsInteger();
      TMain* m = findMain(mainKey);
      if (!m) {
        Mains.push_back(std::make_unique<TMain>());
        m = Mains.back().get();
        m->MainKey = mainKey;
      }
      TField* mainArt = ds->FieldByName(QStringLiteral("bpi_MainArtKey"));
      // Null and 0 both count as no main voucher; only a key above 0 marks the record as made
      // before it.
      const int mainArtKey = mainArt->IsNull() ? 0 : mainArt->AsInteger();
      m->BPs.push_back(
          std::make_unique<TBP>(TBP{ds->FieldByName(QStringLiteral("bpi_Key"))->AsInteger(),
                                    !ds->FieldByName(QStringLiteral("bpi_ArtKey"))->IsNull(), mainArtKey > 0}));
      // The last key above 0 in the group is kept. It reaches the request only for a merged group,
      // and there the records are all on the same side of the voucher.
      if (mainArtKey > 0)
        m->MainArtKey = mainArtKey;
    }
  }
  for (const auto& m : Mains) {
    // A reference, not a copy: what is erased here is also gone when Execute collects the keys to
    // add up.
    TBPList& bps = m->BPs;
    // (a) Records in payroll vouchers stay where they are.
    if (bps.size() > 1) {
      // The size before the erasure gives the number taken out. Of 3 records with 1 in a voucher,
      // 2 are left; InVoucherCount and InVoucherPersons each rise by 1, and the pair goes on to
      // the next test.
      const size_t before = bps.size();
      std::erase_if(bps, [](const std::unique_ptr<TBP>& bp) { return bp->InVoucher; });
      if (bps.size() != before) {
        InVoucherCount += int(before - bps.size());
        ++InVoucherPersons;
      }
    }
    // (b) Records made on both sides of the main voucher do not merge.
    if (bps.size() > 1) {
      // Flags of true, true, false give 2 before and 1 after. The group is then emptied, which
      // keeps it out of both branches below, so its records are neither merged nor moved but only
      // counted for the summary.
      int beforeVoucher = 0;
      for (const auto& bp : bps)
        beforeVoucher += bp->BeforeVoucher ? 1 : 0;
      const int afterVoucher = int(bps.size()) - beforeVoucher;
      if (beforeVoucher > 0 && afterVoucher > 0) {
        bps.clear();
        ++DisagreePersons;
        BeforeVoucherCount += beforeVoucher;
        AfterVoucherCount += afterVoucher;
      }
    }
    // (c) The rest of a person merges; (d) a lone record moves.
    if (bps.size() > 1) {
      // The old records go to DelKeys because a new record with their sums takes their place. A
      // group of 3 adds 3 to MergedCount and 1 to MergedPersons.
      m->Merge = true;
      MergedCount += int(bps.size());
      ++MergedPersons;
      for (const auto& bp : bps)
        appendKey(DelKeys, bp->Key);
    } else if (bps.size() == 1) {
      // A record left alone has nothing to be added to, so it keeps its key and is listed as
      // moved. This includes the last one left after step (a).
      appendKey(MoveKeys, bps.front()->Key);
      ++MovedCount;
    }
  }
}

QString TWBPMergeMngr::Summary() const {
  QStringList parts{Format(wlm(SWBPMergeRequest), {Count})};
  if (MovedCount > 0)
    parts << Format(wlm(SWBPMergeMoved), {MovedCount});
  // MergedPersons is passed twice because each person gets one new record: 5 records of 2 persons
  // read as 5 merged, 2 persons, 2 new records, 5 deleted.
  if (MergedCount > 0)
    parts << Format(wlm(SWBPMergeMerged), {MergedCount, MergedPersons, MergedPersons, MergedCount});
  if (InVoucherCount > 0)
    parts << Format(wlm(SWBPMergeInVouchers), {InVoucherCount, InVoucherPersons});
  if (DisagreePersons > 0)
    parts << Format(wlm(SWBPMergeDisagree), {DisagreePersons, BeforeVoucherCount, AfterVoucherCount});
  return parts.join(QStringLiteral("\r\r"));
}

void TWBPMergeMngr::Execute() {
  Classify();
  // Any row read raises at least one of these four counters, so all at zero means that the select
  // was empty. The next test is for rows that were found but must all stay where they are.
  if (MovedCount == 0 && MergedCount == 0 && InVoucherCount == 0 && DisagreePersons == 0)
    wlmNothingFound();
  if (MovedCount == 0 && MergedCount == 0) {
    ShowMessageDlg(Summary() + QStringLiteral("\r\r") + wlm(SWLogCannotGoOn), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (!wlmAsk(Summary() + QStringLiteral("\r\r") + wlm(SWLogGoOnAsk)))
    Abort();
  TAccCltApp& a = wlmApp();
  auto doc = a.CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("Month"), Month);
  root.setAttribute(QStringLiteral("Logs"), LogKeys);
  root.setAttribute(QStringLiteral("MoveKeys"), MoveKeys);
  root.setAttribute(QStringLiteral("DelKeys"), DelKeys);
  root.setAttribute(QStringLiteral("LogDesc"), LogDesc);
  root.setAttribute(QStringLiteral("LogODesc"), LogODesc);
  // Appended even when no person merges; a request that only moves records then carries an empty
  // "_ADD".
  TDOMNode add = doc->createElement(QStringLiteral("_ADD"));
  root.appendChild(add);
  // The merged records' sums, one new record per person, in the order the
  // back-pay writer reads the main fields.
  const TWFieldMngr& main = WCltFieldMngrs().Main;
  QString columns;
  int count = 0;
  main.BuildColumnList(columns, wrkBPInf, count);
  QStringList items;
  // The split must use the same ", " that BuildColumnList puts between the names. The alias keeps
  // the field's own name on the sum, as in "Sum(X) as X", and wlmTypedSums passes that name on to
  // the typed data set.
  for (const QString& c : columns.split(QStringLiteral(", "), Qt::SkipEmptyParts))
    items << QStringLiteral("Sum(%1) as %1").arg(c);
  const QString sums = items.join(QStringLiteral(", "));
  for (const auto& m : Mains) {
    if (!m->Merge || count == 0)
      continue;
    QString keys;
    for (const auto& bp : m->BPs)
      appendKey(keys, bp->Key);
    // The keys are integers read by Classify, so they need no further check. An aggregate without
    // "group by" answers with one row, which becomes this person's one record.
    std::unique_ptr<TDataSet> ds = wlmRead(sums + QStringLiteral(" from _WBPInf where bpi_Key in (%1)").arg(keys));
    if (ds->IsEmpty())
      continue;
    TDOMNode record = doc->createElement(QStringLiteral("_BPINF"));
    add.appendChild(record);
    record.setAttribute(QStringLiteral("MainKey"), m->MainKey);
    // The attribute is left out, not written as 0, when the merged records have no main voucher.
    if (m->MainArtKey > 0)
      record.setAttribute(QStringLiteral("ArtKey"), m->MainArtKey);
    ds->First();
    TClientDataSet typed;
    wlmTypedSums(main, *ds, typed);
    WCltValues::WriteAllValuesXML(main, typed, 0, record);
  }
  wlmSend(WDataRequests::MergeBPLogsReqNo, *doc);
}
