/*
 * Verifies several source vouchers into one newly inserted voucher and ties them to it. Run
 * gathers the distinct keys, loads the fiscal year and the limit dates, checks the new voucher's
 * date, and then reads and checks every source before it inserts the target; two updates then link
 * the sources and their lines, and the reply receives the target's key and numbers. The date
 * checks compare with fields that readFiscalYear fills, so it has to run before them. Refusals are
 * exceptions and nothing here commits or rolls back: the caller's transaction must undo a partly
 * done run.
 */
#include "server/SWArtsVerifier.h"

#include "client/AccHU.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"

#include <QSet>

namespace {

// With a detail the message is the name followed by the detail in braces, such as
// "_ModifyArtPosted {12 (340)}"; without one it is the bare name. It does not return, so code
// after a check can rely on the check having passed.
[[noreturn]] void savRaise(const char* name, const QString& detail = QString()) {
  throw EDbError(
      detail.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("%1 {%2}").arg(QString::fromLatin1(name), detail),
      DbErrorKind::Raised);
}

// The inventory sheet's edit lock (its key is the sheet's).
constexpr int kInvArtLock = 3;

}  // namespace

TSWArtsVerifier::TSWArtsVerifier(DbConnection& conn, TSWArtsCaller caller) : conn_(conn), caller_(std::move(caller)) {}

// Null limit dates become 0, which checkLimits takes as no limit; without a system row both limits
// keep their initial 0.
void TSWArtsVerifier::readFiscalYear() {
  auto cur = conn_.query(QStringLiteral(
      "select orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_LockedDate, orvsys_PostedDate from _orva_SysInf"));
  TDateTime booksStart = 0;
  bool solar = false;
  if (cur->next()) {
    booksStart = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
    solar = cur->value(1).toInt() != 0;
    locked_ = cur->isNull(2) ? 0 : cur->value(2).toDateTime();
    posted_ = cur->isNull(3) ? 0 : cur->value(3).toDateTime();
  }
  const TArtWriter& w = caller_.Writer;
  // The session's year counts only when its end lies after its start. Otherwise, as when both are
  // 0, the year is worked out from the books' start and Today.
  if (w.FYEnd > w.FYStart) {
    fyStart_ = w.FYStart;
    fyEnd_ = w.FYEnd;
  } else {
    fyStart_ = FiscalYearStartOf(solar, booksStart, w.Today);
    fyEnd_ = NextFiscalYearStart(solar, fyStart_);
  }
}

TSWArtsVerifier::TSource TSWArtsVerifier::readSource(int key) {
  // Rows read for update: a concurrent verify of the same voucher waits
  // and then finds it verified (SQLite's write transaction holds the file).
  const QString lock = conn_.backend() == DbBackend::PostgreSQL ? QStringLiteral(" for update") : QString();
  auto cur =
      conn_.query(QStringLiteral("select art_Key, art_Num, art_NumInDept, art_Dept, art_State, art_OwnerSW, art_Date "
                                 "from _Arts where art_Key = ?") +
                      lock,
                  {DbValue(key)});
  // A key without a row stops the whole run, so no source is silently left out.
  if (!cur->next())
    savRaise("_VerifyArtNotFound", QStringLiteral("art_Key %1").arg(key));
  TSource s;
  s.Key = cur->value(0).toInt();
  s.Num = cur->value(1).toInt();
  s.NumInDept = cur->value(2).toInt();
  s.Dept = cur->value(3).toInt();
  s.State = cur->value(4).toInt();
  s.OwnerSW = cur->value(5).toInt();
  s.Date = cur->value(6).toDateTime();
  return s;
}

void TSWArtsVerifier::checkLimits(TDateTime date, const QString& detail) {
  // The limit day itself is closed, and times of day are dropped: with a limit of 45000, a date of
  // 45000.75 is refused and 45001 passes. Posting is tested first, so a date under both limits is
  // reported as posted.
  if (posted_ != 0 && int(date) <= int(posted_))
    savRaise("_ModifyArtPosted", detail);
  if (locked_ != 0 && int(date) <= int(locked_))
    savRaise("_ModifyArtLocked", detail);
}

void TSWArtsVerifier::checkSource(const TSource& s, int ows, int dept, TDateTime target) {
  // The voucher's numbers as the list shows them: in its department, overall.
  const QString numbers = QStringLiteral("%1 (%2)").arg(s.NumInDept).arg(s.Num);
  if (s.OwnerSW != ows)
    savRaise(SSWArtOwnerMismatch, numbers);
  QString holder;
  // An unset callback skips the lock test; when set, it names the holder, who becomes the
  // refusal's detail.
  if (caller_.Writer.LockedByOther && caller_.Writer.LockedByOther(s.Key, holder))
    savRaise(SArtEditLockedByOther, holder);
  // For this owner the inventory sheets made for the voucher are tested too, one by one, as the
  // query may give several.
  if (ows == 2 && caller_.OtherLock) {
    auto cur = conn_.query(QStringLiteral("select iart_Key from _InvArts where iart_ArtKey = ?"), {DbValue(s.Key)});
    while (cur->next())
      if (caller_.OtherLock(kInvArtLock, cur->value(0).toInt(), holder))
        savRaise(SArtEditLockedByOther, holder);
  }
  // Run moves its sources to state 2, so a voucher that has already been through it is refused
  // here.
  if (s.State != 1)
    savRaise("_VerifyArtNotOperational", numbers);
  // Unlike the lock callbacks, a missing DeptAllowed refuses the voucher unless AnyDept is set.
  if (!caller_.AnyDept && !(caller_.DeptAllowed && caller_.DeptAllowed(s.Dept)))
    savRaise("_VerifyDeptArtAccessDenied", numbers);
  if (s.Dept != dept)
    savRaise(SSWArtsDeptMismatch, numbers);
  // The year's end is exclusive: a voucher dated on fyEnd_ belongs to the next year.
  if (int(s.Date) < int(fyStart_) || int(s.Date) >= int(fyEnd_))
    savRaise(SSWArtNotInCurrentFY, numbers);
  checkLimits(s.Date, numbers);
  // Whole days are compared, so a source of the target's own day is accepted at any hour.
  if (int(s.Date) > int(target))
    savRaise(SSWArtDateAfterTarget, numbers);
}

int TSWArtsVerifier::insertTarget(const TDOMNode& r, TDateTime date, int dept) {
  const int kind = GetXMLAttrInt(r, l1("Kind"));
  if (kind < 0 || kind > 3)
    throw Exception(QStringLiteral("Invalid Kind"));
  const int state = GetXMLAttrInt(r, l1("State"));
  if (state != 0 && state != 1)
    throw Exception(QStringLiteral("Invalid State"));
  auto text = [&](const char* name) {
    // Cut to 255 characters; an empty text is stored as null.
    const QString v = GetXMLAttrStr(r, l1(name)).left(255);
    return v.isEmpty() ? DbValue() : DbValue(v);
  };
  const int refNum = GetXMLAttrInt(r, l1("RefNum"));
  // Both numbers go in as 0 and are set by NumberNewArt, which needs the row's key. The eight
  // bound values follow the order of the placeholders; owner and version are literals and take
  // none.
  DbCommand insert(
      conn_, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Desc, art_OtherDesc, art_Dept, "
                            "art_Kind, art_State, art_OwnerSW, art_RefNum, art_Version, art_InserterNum) "
                            "values (0, 0, ?, ?, ?, ?, ?, ?, 0, ?, 1, ?) returning art_Key"));
  insert.bindAll({DbValue::fromDateTime(TDateTime(int(date))), text("Desc"), text("ODesc"), DbValue(dept),
                  DbValue(kind), DbValue(state), refNum == 0 ? DbValue() : DbValue(refNum),
                  DbValue(caller_.Writer.UserNum)});
  const int key = int(insert.executeReturningKey());
  AccArts::NumberNewArt(conn_, key);
  return key;
}

void TSWArtsVerifier::Run(const TDOMNode& r, const TDOMNode& reply) {
  const int ows = GetXMLAttrInt(r, l1("OWS"));
  const int dept = GetXMLAttrInt(r, l1("Dept"));
  const TDateTime date = TDateTime(int(GetXMLAttrFloat(r, l1("Date"))));
  std::vector<int> keys;
  QSet<int> seen;
  for (const TDOMNode& n : r.selectNodes(QStringLiteral("_SWArt"))) {
    const int key = GetXMLAttrInt(n, l1("Key"));
    // A repeated key is dropped and the order of the request kept: 5, 9, 5 becomes 5, 9.
    if (!seen.contains(key)) {
      seen.insert(key);
      keys.push_back(key);
    }
  }
  if (keys.empty())
    savRaise(SSWArtsNone);
  readFiscalYear();
  // The new voucher: the caller's date rights, the limit dates, the year.
  caller_.DateRights(conn_, date, caller_.Writer);
  // The detail is empty because the new voucher has no number yet.
  checkLimits(date, QString());
  if (int(date) < int(fyStart_) || int(date) >= int(fyEnd_))
    savRaise(SSWArtNotInCurrentFY);
  std::vector<TSource> sources;
  for (int key : keys) {
    const TSource s = readSource(key);
    // The first voucher's department binds the others; the new voucher's
    // must be the same.
    const int common = sources.empty() ? s.Dept : sources.front().Dept;
    checkSource(s, ows, common, date);
    sources.push_back(s);
  }
  // One comparison is enough, since the loop has held every source to the first one's department.
  if (sources.front().Dept != dept)
    savRaise(SSWArtsTargetDept);
  const int target = insertTarget(r, date, dept);
  QStringList list;
  for (int key : keys)
    list << QString::number(key);
  // The keys are ints, so the text holds just numbers and commas, and the earlier refusal of an
  // empty request keeps the "in" list from being empty.
  const QString in = list.join(QLatin1Char(','));
  conn_.execute(
      QStringLiteral("update _Arts set art_State = 2, art_VerifierNum = ?, art_MstArtKey = ? where art_Key in (%1)")
          .arg(in),
      {DbValue(caller_.Writer.UserNum), DbValue(target)});
  conn_.execute(QStringLiteral("update _Transes set tr_AuxArtKey = ? where tr_ArtKey in (%1)").arg(in),
                {DbValue(target)});
  // Read back because insertTarget returns the key alone, while the numbers were given after the
  // insert.
  auto cur =
      conn_.query(QStringLiteral("select art_Num, art_NumInDept from _Arts where art_Key = ?"), {DbValue(target)});
  cur->next();
  reply.setAttribute(l1("Key"), target);
  reply.setAttribute(l1("Num"), cur->value(0).toInt());
  reply.setAttribute(l1("NumInDept"), cur->value(1).toInt());
}
