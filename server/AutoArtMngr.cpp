/*
 * Turns the voucher lines a request selects into one or more new vouchers carrying their totals.
 * The constructor refuses settings that cannot form a statement; CheckSettings tests the accounts
 * and sets, and Run does not call it, so the caller has to do so first. Run buffers the groups of
 * MainSQL, and with BySet those of SetSQL, from readConn_, then writes headers and lines through
 * conn_, debits before credits. artKey_, order_, lineCount_ and the two sums describe the voucher
 * being written and start afresh in insertHeader. Nothing here commits or rolls back.
 */
#include "server/AutoArtMngr.h"
#include "platform/rtl/Literal.h"
#include "server/TransesBySW.h"

#include "client/AccHU.h"
#include "core/XMLUtils.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The columns of a buffered main-query row, by position.
enum : int {
  // These must follow the select list of MainSQL. Details fill 1 to 5, tags 12 to 26 and kept
  // values 29 to 41; a column that a setting drops is selected as Null, so the later positions do
  // not move.
  colAcc = 0,
  colDet1 = 1,
  colUnit = 6,
  colUnitDeb = 7,
  colUnitCre = 8,
  colCurr = 9,
  colCurrDeb = 10,
  colCurrCre = 11,
  colTag1 = 12,
  colDeb = 27,
  colCre = 28,
  colKept = 29,  // key, desc, other desc, voucher date, voucher number, order, due number, due date,
                 // reference number, reference date, other number, other date, owner
  colDocKey = 42,
  colDocRel = 43,
};

// The kept values by name and column, in the order of the select list.
const char* const kKeptNames[] = {"UnaggKey",   "UnaggDesc", "UnaggODesc", "UnaggArtDate", "UnaggArtNum",
                                  "UnaggOrder", "UnaggDueN", "UnaggDueD",  "UnaggRefN",    "UnaggRefD",
                                  "UnaggOtherN", "UnaggOtherD", "UnaggOwnerSW"};
// Entry i pairs with kKeptNames[i], and readRows reads by the same offset: the due date is entry
// 7, so position 36. Moving an entry means changing all three places.
const char* const kKeptColumns[] = {"tr_Key",     "tr_Desc",    "tr_OtherDesc", "art_Date",   "art_Num",
                                    "tr_Order",   "tr_DueNum",  "tr_DueDate",   "tr_RefNum",  "tr_RefDate",
                                    "tr_OtherNum", "tr_OtherDate", "art_OwnerSW"};

// In the buffered rows 0 stands for no key; keyOrNull turns it back into null when a line is
// written.
int toKey(const DbValue& v) { return v.isNull() ? 0 : v.toInt(); }

DbValue keyOrNull(int k) { return k ? DbValue(k) : DbValue(); }

// Text is cut to 255 characters, which matters most for descriptions joined from the request's
// text and a line's own.
DbValue textOrNull(const QString& s) { return s.isEmpty() ? DbValue() : DbValue(s.left(255)); }

// With Rem the smaller side is taken off the larger one.
void net(Currency& d, Currency& c) {
  // Debit 100 and credit 30 leave 70 and 0. Equal sides take this branch and both end at zero.
  if (c >= d) {
    c = c - d;
    d = Currency();
  } else {
    d = d - c;
    c = Currency();
  }
}

// A condition of the client goes into the statement as one clause: one
// statement, no line comment, no open literal, and no bracket that closes
// what the server opened around it.
void checkClause(const QString& clause, const char* name, DbBackend backend) {
  if (!DbIsOneClause(clause, DbSqlRulesOf(backend)))
    throw Exception(FormatV(QString::fromLatin1(SAutoArtBadClause), QString::fromLatin1(name)));
}

// "zsf_TransesBySW(n)", optionally "dbo.", gives n; anything else raises.
int sourceBits(const QString& text) {
  // Just the number is taken from the client's text, and source() writes the call anew from it.
  // Nine digits at most keep it within an int.
  static const QRegularExpression re(QStringLiteral("^\\s*(?:dbo\\.)?zsf_TransesBySW\\s*\\(\\s*(\\d{1,9})\\s*\\)\\s*$"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(text);
  if (!m.hasMatch())
    throw Exception(QString::fromLatin1(SAutoArtBadSource));
  return m.captured(1).toInt();
}

}  // namespace

// One group of the main query. Kept texts and dates are held only when the
// query keeps lines apart.
struct TAutoArtMngr::TRow {
  int Acc = 0;
  int Det[5] = {};
  int Unit = 0, Curr = 0;
  Currency UnitDeb, UnitCre, CurrDeb, CurrCre, Deb, Cre;
  int Tag[15] = {};
  QString Desc, ODesc;
  int DueN = 0, RefN = 0, OtherN = 0;
  TDateTime DueD = 0, RefD = 0, OtherD = 0;
  int DocKey = 0, DocRel = 0;
};

// One set account with its totals. readRows fills it by position from SetSQL, so the fields keep
// the order of that select list.
struct TAutoArtMngr::TSetRow {
  int Acc = 0;
  QString Name;
  Currency Deb, Cre;
};

TAutoArtSettings TAutoArtSettings::Read(const TDOMNode& r) {
  TAutoArtSettings s;
  auto i = [&](const char* n) { return GetXMLAttrInt(r, l1(n)); };
  auto b = [&](const char* n) { return GetXMLAttrBool(r, l1(n)); };
  auto t = [&](const char* n) { return GetXMLAttrStr(r, l1(n)); };
  s.SW = i("SW");
  s.BySet = b("BySet");
  s.Set = i("Set");
  s.Acc = i("Acc");
  // Five bits, as there are five detail levels.
  s.DNums = i("DNums") & 0x1F;
  // Bit 0 is dropped because tags are numbered from 1 to 15.
  s.Tags = i("Tags") & 0xFFFE;
  s.XUnit = b("XUnit");
  s.XCurr = b("XCurr");
  s.XDoc = b("XDoc");
  s.Recn = i("Recn");
  s.RASet = i("RASet");
  s.RDSet = i("RDSet");
  // Trimming makes a condition of blanks empty, so that no "where ()" is built from it.
  s.Where = t("Where").trimmed();
  s.WhereND = t("WhereND").trimmed();
  s.TransesBySW = t("TransesBySW");
  s.TransListTables = i("TransListTables") & 0x7FFF;
  s.Rev = b("Rev");
  s.Rem = b("Rem");
  s.Date = GetXMLAttrFloat(r, l1("Date"));
  s.Desc = t("Desc");
  s.ODesc = t("ODesc");
  s.Knd = i("Knd");
  s.Dept = i("Dept");
  s.Ref = i("Ref");
  s.Drft = b("Drft");
  s.MaxTrans = i("MaxTrans");
  s.BalAcc = i("BalAcc");
  return s;
}

// Recn 2 keeps lines apart by their details alone. With no detail level and no document matching,
// keepCondition would come out empty and kept() would build "case when then", hence the refusal of
// that combination.
TAutoArtMngr::TAutoArtMngr(DbConnection& conn, DbConnection& readConn, const TRowRules& rules, int userNum,
                           const TDOMNode& request)
    : conn_(conn), readConn_(readConn), rules_(rules), userNum_(userNum), s_(TAutoArtSettings::Read(request)) {
  // Settings that would build a broken statement are refused before any query.
  if (s_.Recn < 0 || s_.Recn > 4 || (s_.Recn == 2 && s_.DNums == 0 && !s_.XDocOn()))
    throw Exception(FormatV(QString::fromLatin1(SAutoArtBadRecn), s_.Recn));
  sourceBits_ = sourceBits(s_.TransesBySW);
  checkClause(s_.Where, "Where", readConn_.backend());
  checkClause(s_.WhereND, "WhereND", readConn_.backend());
  // art_Num and art_NumInDept come from the write path's numbering rule.
  insArt_ = std::make_unique<DbCommand>(
      conn_, QStringLiteral("insert into _Arts(art_Date, art_Desc, art_OtherDesc, art_Dept, art_Kind, art_State, art_RefNum, "
                            "art_InserterNum, art_CheckerNum, art_Version, art_OwnerSW, art_Num, art_NumInDept) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?) returning art_Key"));
  // writeLine appends its values in this order: 25 columns here and 15 tags, 40 in all. A column
  // added here needs its value at the same place there.
  QStringList columns{QStringLiteral("tr_Order"),    QStringLiteral("tr_ArtKey"),     QStringLiteral("tr_AccKey"),
                      QStringLiteral("tr_Det1Key"),   QStringLiteral("tr_Det2Key"),    QStringLiteral("tr_Det3Key"),
                      QStringLiteral("tr_Det4Key"),   QStringLiteral("tr_Det5Key"),    QStringLiteral("tr_Deb"),
                      QStringLiteral("tr_Cre"),       QStringLiteral("tr_Desc"),       QStringLiteral("tr_OtherDesc"),
                      QStringLiteral("tr_Curr"),      QStringLiteral("tr_CurrAmount"), QStringLiteral("tr_Unit"),
                      QStringLiteral("tr_UnitAmount"), QStringLiteral("tr_DueNum"),    QStringLiteral("tr_DueDate"),
                      QStringLiteral("tr_RefNum"),    QStringLiteral("tr_RefDate"),    QStringLiteral("tr_OtherNum"),
                      QStringLiteral("tr_OtherDate"), QStringLiteral("tr_OwnerSW"),    QStringLiteral("tr_CFCDocRel"),
                      QStringLiteral("tr_CFCDocKey")};
  for (int t = 1; t <= 15; ++t)
    columns << QStringLiteral("tr_Tag%1").arg(t);
  lines_ = std::make_unique<DbBulkRows>(columns);
}

TAutoArtMngr::~TAutoArtMngr() = default;

// ---- statements ----

QString TAutoArtMngr::keepCondition() const {
  // Despite its name, the condition is true for a line that is merged into a total, since kept()
  // gives null under it. With Recn 4 and levels 1 and 2 it reads: check mark set, or the account
  // outside its set and both details outside theirs.
  QString k;
  const int r = s_.Recn;
  if (r == 1 || r == 3 || r == 4)
    k = QStringLiteral("(AccSetKey is null)");
  // Recn 3 joins the two tests with OR, so a line stays apart when both its account and a detail
  // are in the sets; Recn 4 uses AND, so either is enough. Without detail levels, 3 and 4 test the
  // account alone.
  if ((r == 2 || r == 3 || r == 4) && s_.DNums != 0) {
    if (r == 3)
      k += QStringLiteral(" OR ");
    else if (r == 4)
      k += QStringLiteral(" AND ");
    QString d;
    for (int l = 1; l <= 5; ++l)
      if (s_.KeepsLevel(l))
        AppendAndCond(d, QStringLiteral("Z%1.DetSetKey is null").arg(l));
    k = QStringLiteral("(") + k + QStringLiteral("(") + d + QStringLiteral("))");
  }
  if (!k.isEmpty())
    k = QStringLiteral("((tr_CheckMarks <> 0) or ") + k + QStringLiteral(") ");
  // The document test narrows the condition: a line chosen by docLookUp has an XKey and stays
  // apart even where the rest would merge it.
  if (s_.XDocOn()) {
    if (!k.isEmpty())
      k += QStringLiteral("and ");
    k += QStringLiteral("(XKey is null) ");
  }
  return k;
}

// Merged lines get null in every kept column and so fall into the same groups. A line kept apart
// shows its tr_Key among these columns, which gives it a group of its own.
QString TAutoArtMngr::kept(const QString& column) const {
  return QStringLiteral("(case when ") + keepCondition() + QStringLiteral("then NULL else ") + column + QStringLiteral(" end)");
}

QString TAutoArtMngr::source() const { return QStringLiteral("zsf_TransesBySW(%1)").arg(sourceBits_); }

// Bit l + 1 stands for level l, so bits 2 to 6 are levels 1 to 5. MainSQL writes these joins
// itself, because it also needs the levels it groups by, and a second join under the same alias
// would fail.
QString TAutoArtMngr::detailJoins() const {
  QString d;
  for (int l = 1; l <= 5; ++l)
    if (s_.TransListTables & (1 << (l + 1)))
      d += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(l);
  return d;
}

// Finds one line to stand for each open document: the groups B are the account, kept details and
// document key whose relation 2 lines do not balance, and the inner query takes a line on the
// heavier side. With debits of 100 and 50 and a credit of 30, that is the later debit line. Lines
// of vouchers of kind 1 come last in the choice.
QString TAutoArtMngr::docLookUp() const {
  // The brackets hold an "or" in the client's condition together before the "and" that follows.
  const QString w = s_.WhereND.isEmpty() ? QString() : QStringLiteral("(") + s_.WhereND + QStringLiteral(") and ");
  const QString accJoin = (s_.TransListTables & 2) ? QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ") : QString();
  const QString joins = QStringLiteral("inner join _Arts on tr_EffArtKey = art_Key ") + detailJoins() + accJoin +
                        ArtJoinsSQL(s_.TransListTables);
  QString sameDets, dets;
  for (int l = 1; l <= 5; ++l)
    if (s_.KeepsLevel(l)) {
      // In SQL null does not equal null, so without IsNull a document lacking a detail at a kept
      // level would find no line.
      sameDets += QStringLiteral("(IsNull(A.tr_Det%1Key, 0) = IsNull(B.tr_Det%1Key, 0)) and ").arg(l);
      dets += QStringLiteral("tr_Det%1Key, ").arg(l);
    }
  // The balance of the document's group is summed in a derived table: an
  // aggregate of the outer row inside the correlated look-up is not
  // accepted by every backend.
  const QString inner =
      QStringLiteral("select top 1 tr_Key from ") + source() + QStringLiteral(" A ") + joins +
      QStringLiteral("where ") + w +
      QStringLiteral("(A.tr_CFCDocKey = B.tr_CFCDocKey) and (A.tr_AccKey = B.tr_AccKey) and ") + sameDets +
      QStringLiteral(
          "(A.tr_CFCDocRel = 2) and (((B.BalDeb > B.BalCre) and (A.tr_Deb > 0)) or "
          "((B.BalDeb < B.BalCre) and (A.tr_Cre > 0))) "
          "order by (case when art_Kind = 1 then 1 else 0 end), art_Date desc, art_Num desc, tr_Order desc");
  // A document whose sides are equal drops out here, so none of its lines gets an XKey.
  const QString groups = QStringLiteral("select tr_AccKey, ") + dets +
                         QStringLiteral("tr_CFCDocKey, BalDeb = Sum(tr_Deb), BalCre = Sum(tr_Cre) from ") + source() +
                         QStringLiteral(" ") + joins + QStringLiteral("where ") + w +
                         QStringLiteral("(tr_CFCDocKey is not null) and (tr_CFCDocRel = 2) group by tr_AccKey, ") +
                         dets + QStringLiteral("tr_CFCDocKey having Sum(tr_Deb) <> Sum(tr_Cre)");
  return QStringLiteral("select XKey = (") + inner + QStringLiteral(") from (") + groups + QStringLiteral(") B");
}

QString TAutoArtMngr::finish(const QString& sqlServerText) const {
  // The names are in lower case and carry the alias the statements use, so a new alias needs its
  // own entry. The types matter because "+" in the source SQL both adds numbers and joins text, as
  // in sa.acc_Code + '%'.
  DbSqlTypes types;
  for (const char* m : {"tr_deb", "tr_cre", "tr_curramount", "tr_unitamount", "a.tr_deb", "a.tr_cre", "b.baldeb", "b.balcre"})
    types.insert(QString::fromLatin1(m), DbSqlType::Money);
  for (const char* t : {"ac.acc_code", "a.acc_code", "sa.acc_code", "ya.acc_code", "sx.acc_code", "sd.det_code", "zd.det_code", "acc_code", "det_code", "accsetcode", "detsetcode", "tr_desc", "tr_otherdesc"})
    types.insert(QString::fromLatin1(t), DbSqlType::Text);
  for (int l = 1; l <= 5; ++l) {
    types.insert(QStringLiteral("d%1.det_code").arg(l), DbSqlType::Text);
    types.insert(QStringLiteral("z%1.detsetcode").arg(l), DbSqlType::Text);
  }
  // The row source is written by the translation in the backend's SQL.
  return readConn_.dialect().translate(sqlServerText, types, TransesBySWFunctions(readConn_));
}

// Builds the statement that readRows reads by position. A setting that drops a column changes the
// select list to Null and leaves the column out of the grouping, so the two halves have to be
// changed together. The kept expressions are repeated in full in the grouping, as SQL requires of
// selected values that are not aggregated.
QString TAutoArtMngr::MainSQL() const {
  const QString k = keepCondition();
  const bool unagg = s_.Unaggregated(), xdoc = s_.XDocOn();
  // The kept-value expressions, shared by SELECT and GROUP BY.
  QStringList keptExprs;
  for (const char* c : kKeptColumns) {
    const QString column = QString::fromLatin1(c);
    // A line that has a document but was not chosen for it loses its due date, so that the date
    // goes with the one line carrying the document's key.
    if (xdoc && column == QLatin1String("tr_DueDate"))
      keptExprs << QStringLiteral("(case when ") + k +
                       QStringLiteral("then null when (tr_CFCDocKey is not null) and (XKey is null) then null else tr_DueDate end)");
    else
      keptExprs << kept(column);
  }
  const QString docKey = QStringLiteral("(case when XKey is null then null else tr_CFCDocKey end)");
  // Null for a merged line, 0 for a line kept apart without a chosen document, and the line's own
  // relation when it was chosen.
  const QString docRel = QStringLiteral("(case when ") + k + QStringLiteral("then null when XKey is null then 0 else tr_CFCDocRel end)");

  QString sql = QStringLiteral("select tr_AccKey, ");
  for (int l = 1; l <= 5; ++l)
    sql += s_.KeepsLevel(l) ? QStringLiteral("tr_Det%1Key, ").arg(l) : QStringLiteral("Null, ");
  // An amount of units has no side of its own and takes that of the money: 5 units on a debit line
  // count in BalUnitAmntDeb. The currency amounts below work the same way.
  sql += s_.XUnit ? QStringLiteral("tr_Unit, BalUnitAmntDeb = Sum(case when tr_Deb > 0 then tr_UnitAmount else 0 end), "
                                   "BalUnitAmntCre = Sum(case when tr_Cre > 0 then tr_UnitAmount else 0 end), ")
                  : QStringLiteral("Null, Null, Null, ");
  sql += s_.XCurr ? QStringLiteral("tr_Curr, BalCurrAmntDeb = Sum(case when tr_Deb > 0 then tr_CurrAmount else 0 end), "
                                   "BalCurrAmntCre = Sum(case when tr_Cre > 0 then tr_CurrAmount else 0 end), ")
                  : QStringLiteral("Null, Null, Null, ");
  for (int t = 1; t <= 15; ++t)
    sql += s_.KeepsTag(t) ? QStringLiteral("tr_Tag%1, ").arg(t) : QStringLiteral("Null, ");
  sql += QStringLiteral("BalDeb = Sum(tr_Deb), BalCre = Sum(tr_Cre)");
  if (unagg) {
    for (int i = 0; i < keptExprs.size(); ++i)
      sql += QStringLiteral(", ") + QString::fromLatin1(kKeptNames[i]) + QStringLiteral(" = ") + keptExprs[i];
    if (xdoc)
      sql += QStringLiteral(", UnaggDocKey = ") + docKey + QStringLiteral(", UnaggDocRel = ") + docRel;
  }
  sql += QStringLiteral(" ");

  // FROM. A line is counted once however many set lines its codes match:
  // each set look-up yields at most one row per account or detail.
  sql += QStringLiteral("from ") + source() +
         QStringLiteral(
             " inner join _Arts on tr_EffArtKey = art_Key "
             "inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  sql += ArtJoinsSQL(s_.TransListTables);
  // Kept levels are joined even when the client's condition does not use them, since the grouping
  // and ordering need det_Code.
  for (int l = 1; l <= 5; ++l)
    if (s_.KeepsLevel(l) || (s_.TransListTables & (1 << (l + 1))))
      sql += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(l);
  const int r = s_.Recn;
  // With 11 and 1101 both in the set, account 110105 matches twice, and Min leaves it one row.
  // keepCondition tests just whether AccSetKey is null, so which set line wins does not matter.
  if (r == 1 || r == 3 || r == 4)
    sql += QStringLiteral("left outer join (select YAccKey = ya.acc_Key, AccSetKey = Min(asl_Key) from _AccSetLines "
                          "inner join _Accs sa on asl_AccKey = sa.acc_Key inner join _Accs ya on ya.acc_Code like sa.acc_Code + '%' "
                          "where asl_SetKey = %1 group by ya.acc_Key) Y on Y.YAccKey = tr_AccKey ")
               .arg(s_.RASet);
  // The aliases Z1 to Z5 are the ones keepCondition names, so both have to cover the same Recn
  // values and levels.
  if (r == 2 || r == 3 || r == 4)
    for (int l = 1; l <= 5; ++l)
      if (s_.KeepsLevel(l))
        sql += QStringLiteral("left outer join (select ZDetKey = zd.det_Key, DetSetKey = Min(dsl_Key) from _DetSetLines "
                              "inner join _Dets sd on dsl_DetKey = sd.det_Key inner join _Dets zd on zd.det_Code like sd.det_Code + '%' "
                              "where dsl_SetKey = %1 group by zd.det_Key) Z%2 on Z%2.ZDetKey = tr_Det%2Key ")
                   .arg(s_.RDSet)
                   .arg(l);
  // The inner join drops accounts outside the set and its sub-accounts; distinct prevents an
  // account under two set accounts from doubling its sums.
  if (s_.BySet)
    sql += QStringLiteral("inner join (select distinct SAccKey = sx.acc_Key from _Accs sx inner join _Accs a on sx.acc_Code like a.acc_Code + '%' "
                          "inner join _AccSetLines on asl_AccKey = a.acc_Key where asl_SetKey = %1) S on S.SAccKey = tr_AccKey ")
               .arg(s_.Set);
  // This join supplies XKey for keepCondition and the document columns. A chosen line matches one
  // group, as its account, details and document are those of the group; groups with a null XKey
  // match nothing.
  if (xdoc)
    sql += QStringLiteral("left outer join (") + docLookUp() + QStringLiteral(") DSQ on XKey = tr_Key ");

  if (!s_.Where.isEmpty())
    sql += QStringLiteral("where (") + s_.Where + QStringLiteral(") ");

  // The grouping begins with the columns of the ordering, so that one sort
  // serves both where the database can tell.
  sql += QStringLiteral("group by ac.acc_Code");
  for (int l = 1; l <= 5; ++l)
    if (s_.KeepsLevel(l))
      sql += QStringLiteral(", d%1.det_Code").arg(l);
  for (int t = 1; t <= 15; ++t)
    if (s_.KeepsTag(t))
      sql += QStringLiteral(", tr_Tag%1").arg(t);
  sql += QStringLiteral(", tr_AccKey");
  for (int l = 1; l <= 5; ++l)
    if (s_.KeepsLevel(l))
      sql += QStringLiteral(", tr_Det%1Key").arg(l);
  if (s_.XUnit)
    sql += QStringLiteral(", tr_Unit");
  if (s_.XCurr)
    sql += QStringLiteral(", tr_Curr");
  if (unagg) {
    sql += QStringLiteral(", ") + keptExprs.join(QStringLiteral(", "));
    if (xdoc)
      sql += QStringLiteral(", ") + docKey + QStringLiteral(", ") + docRel;
  }
  sql += QStringLiteral(" ");
  // A group of 100 debit and 100 credit vanishes with Rem; without it the group stays and gives a
  // line on each side.
  sql += s_.Rem ? QStringLiteral("having Sum(tr_Deb) <> Sum(tr_Cre) ") : QStringLiteral("having (Sum(tr_Deb) <> 0) or (Sum(tr_Cre) <> 0) ");
  sql += QStringLiteral("order by ac.acc_Code");
  // Within an account, lines kept apart come in voucher order, ahead of the order by details and
  // tags.
  if (unagg)
    sql += QStringLiteral(", UnaggArtDate, UnaggOwnerSW, UnaggArtNum, UnaggOrder");
  for (int l = 1; l <= 5; ++l)
    if (s_.KeepsLevel(l))
      sql += QStringLiteral(", d%1.det_Code").arg(l);
  for (int t = 1; t <= 15; ++t)
    if (s_.KeepsTag(t))
      sql += QStringLiteral(", tr_Tag%1").arg(t);
  return finish(sql);
}

// With 11 and 1101 in the set, account 110105 counts towards 1101 and account 110203 towards 11.
// The client's condition is the same as in MainSQL, so the transfer covers the lines that the main
// query totals. Set accounts with zero totals are not filtered here; pass skips them.
QString TAutoArtMngr::SetSQL() const {
  // Each account falls to one set account, the most specific (longest
  // code) of those its code begins with: a set holding a parent and its
  // child must not move a line's balance twice. The main query takes the
  // same accounts, each once.
  const QString owner = QStringLiteral("(select YAccKey = ya.acc_Key, SetAccKey = (select top 1 sa.acc_Key from _AccSetLines "
                                       "inner join _Accs sa on asl_AccKey = sa.acc_Key where (asl_SetKey = %1) and "
                                       "(ya.acc_Code like sa.acc_Code + '%') order by Len(sa.acc_Code) desc, sa.acc_Key) from _Accs ya) Y ")
                            .arg(s_.Set);
  const QString where = s_.Where.isEmpty() ? QString() : QStringLiteral("where (") + s_.Where + QStringLiteral(") ");
  return finish(
      QStringLiteral("select a.acc_Key, a.acc_Name, Sum(tr_Deb), Sum(tr_Cre) from ") + source() +
      QStringLiteral(" inner join _Arts on tr_EffArtKey = art_Key inner join _Accs ac on tr_AccKey = ac.acc_Key "
                     "inner join ") +
      owner + QStringLiteral("on Y.YAccKey = tr_AccKey inner join _Accs a on a.acc_Key = Y.SetAccKey ") +
      detailJoins() + ArtJoinsSQL(s_.TransListTables) + where +
      QStringLiteral("group by a.acc_Key, a.acc_Code, a.acc_Name order by a.acc_Code"));
}

// ---- the checks ----

void TAutoArtMngr::checkLeafAcc(int key) {
  if (key <= 0)
    throw Exception(QString::fromUtf8(SAutoArtNoAcc));
  auto cur = conn_.query(QStringLiteral("select acc_Code, acc_Name, acc_ChildrenDigitCount from _Accs where acc_Key = ?"), {DbValue(key)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SAutoArtNoAcc));
  // A null children digit count is read as 0 and counts as a leaf.
  if (toKey(cur->value(2)) != 0)
    throw Exception(FormatV(QString::fromUtf8(SAutoArtAccNotLeaf), cur->value(0).toString(), cur->value(1).toString()));
}

// Codes in code order: one that begins with the code before it is that
// code again or one of its sub-codes.
void TAutoArtMngr::checkSet(bool details, int set, const char* purpose) {
  // The ordering by code is needed by the test, which compares a code with the one before it: 11,
  // 1101, 12 shows 1101 under 11 at once.
  const QString sql = details ? QStringLiteral("select det_Code from _DetSetLines inner join _Dets on dsl_DetKey = det_Key "
                                               "where dsl_SetKey = ? order by det_Code")
                              : QStringLiteral("select acc_Code from _AccSetLines inner join _Accs on asl_AccKey = acc_Key "
                                               "where asl_SetKey = ? order by acc_Code");
  const QString name =
      conn_.scalar(details ? QStringLiteral("select ds_Name from _DetSets where ds_Key = ?") : QStringLiteral("select as_Name from _AccSets where as_Key = ?"),
                   {DbValue(set)})
          .toString();
  QStringList codes;
  auto cur = conn_.query(sql, {DbValue(set)});
  while (cur->next())
    codes << cur->value(0).toString();
  const QString fault = AutoArtSetFault(codes, name, details, purpose);
  if (!fault.isEmpty())
    throw Exception(fault);
}

// Tests what the statements take for granted. Recn 1 needs the account set, 2 the detail set, 3
// and 4 both; BalAcc is asked for when MaxTrans is given, as ensureRoom then posts to it.
void TAutoArtMngr::CheckSettings() {
  if (s_.MaxTrans != 0) {
    if (s_.MaxTrans < AutoArtMinMaxTrans)
      throw Exception(QString::fromUtf8(SAutoArtMaxTransTooSmall));
    checkLeafAcc(s_.BalAcc);
  }
  if (s_.BySet) {
    checkLeafAcc(s_.Acc);
    checkSet(false, s_.Set, SAutoArtSetTransferPurpose);
  }
  if (s_.Recn == 1 || s_.Recn >= 3)
    checkSet(false, s_.RASet, SAutoArtSetReconPurpose);
  if (s_.Recn >= 2)
    checkSet(true, s_.RDSet, SAutoArtSetReconPurpose);
}

// ---- the run ----

void TAutoArtMngr::readRows() {
  rows_.clear();
  setRows_.clear();
  const bool unagg = s_.Unaggregated(), xdoc = s_.XDocOn();
  {
    // The block closes this command and its cursor before SetSQL runs on the same connection.
    DbCommand q(readConn_, MainSQL());
    q.setTimeoutPercent(2000);
    auto cur = q.open();
    while (cur->next()) {
      TRow row;
      row.Acc = toKey(cur->value(colAcc));
      for (int l = 0; l < 5; ++l)
        row.Det[l] = toKey(cur->value(colDet1 + l));
      row.Unit = toKey(cur->value(colUnit));
      row.UnitDeb = cur->value(colUnitDeb).toCurrency();
      row.UnitCre = cur->value(colUnitCre).toCurrency();
      row.Curr = toKey(cur->value(colCurr));
      row.CurrDeb = cur->value(colCurrDeb).toCurrency();
      row.CurrCre = cur->value(colCurrCre).toCurrency();
      for (int t = 0; t < 15; ++t)
        row.Tag[t] = toKey(cur->value(colTag1 + t));
      row.Deb = cur->value(colDeb).toCurrency();
      row.Cre = cur->value(colCre).toCurrency();
      // Positions from 29 on exist only when the query keeps lines apart, and the last two only
      // with document matching, so both reads follow the conditions MainSQL used. The kept key,
      // voucher date, number, order and owner are not read; they serve the grouping and ordering.
      if (unagg) {
        auto date = [&](int i) {
          const DbValue v = cur->value(colKept + i);
          return v.isNull() ? TDateTime(0) : v.toDateTime();
        };
        row.Desc = cur->value(colKept + 1).toString();
        row.ODesc = cur->value(colKept + 2).toString();
        row.DueN = toKey(cur->value(colKept + 6));
        row.DueD = date(7);
        row.RefN = toKey(cur->value(colKept + 8));
        row.RefD = date(9);
        row.OtherN = toKey(cur->value(colKept + 10));
        row.OtherD = date(11);
        if (xdoc) {
          row.DocKey = toKey(cur->value(colDocKey));
          row.DocRel = toKey(cur->value(colDocRel));
        }
      }
      rows_.push_back(std::move(row));
    }
  }
  // Raised before a header is inserted, so an empty result makes no voucher.
  if (rows_.empty())
    throw Exception(QString::fromUtf8(SAutoArtEmpty));
  if (s_.BySet) {
    DbCommand q(readConn_, SetSQL());
    q.setTimeoutPercent(2000);
    auto cur = q.open();
    while (cur->next())
      setRows_.push_back({toKey(cur->value(0)), cur->value(1).toString(), cur->value(2).toCurrency(), cur->value(3).toCurrency()});
  }
  // Capacities are counted, not sizes, because the vectors and strings hold that much memory even
  // when part of it is unused.
  bufferedBytes_ = rows_.capacity() * sizeof(TRow) + setRows_.capacity() * sizeof(TSetRow);
  for (const TRow& r : rows_)
    bufferedBytes_ += size_t(r.Desc.capacity() + r.ODesc.capacity()) * sizeof(QChar);
  for (const TSetRow& r : setRows_)
    bufferedBytes_ += size_t(r.Name.capacity()) * sizeof(QChar);
}

void TAutoArtMngr::insertHeader() {
  // With MaxTrans set, even a result that fits one voucher carries its part number, since the
  // number of parts is not known yet.
  QString desc = s_.Desc;
  if (s_.MaxTrans > 0)
    desc += FormatV(QString::fromUtf8(SAutoArtPart), part_);
  const DbValue date = DbValue::fromDateTime(s_.Date);
  // The write path's rules of a new voucher: the date guard and the numbers.
  TRowRuleValues row(TUpdateKind::ukInsert, {},
                     {{QStringLiteral("art_Date"), date.toVariant()},
                      {QStringLiteral("art_Dept"), s_.Dept},
                      {QStringLiteral("art_Kind"), s_.Knd},
                      {QStringLiteral("art_State"), s_.Drft ? 0 : 1},
                      {QStringLiteral("art_OwnerSW"), s_.SW},
                      {QStringLiteral("art_Num"), QVariant()},
                      {QStringLiteral("art_NumInDept"), QVariant()}});
  bool applied = false;
  // The rules run before the insert because the numbers they assign are read back from the row's
  // changes and bound below.
  rules_.Before(QStringLiteral("_Arts"), conn_, row, applied);
  const auto& c = row.Changes();
  // Column names are looked up in lower case. A number that no rule set is inserted as null.
  auto changed = [&](const char* name) {
    const auto it = c.find(QString::fromLatin1(name));
    return it == c.end() ? DbValue() : DbValue::fromVariant(it->second);
  };
  // A draft has state 0 and no checker; an operational voucher has state 1 and the user as both
  // inserter and checker.
  insArt_->bindAll({date, textOrNull(desc), textOrNull(s_.ODesc), DbValue(s_.Dept), DbValue(s_.Knd), DbValue(s_.Drft ? 0 : 1),
                    DbValue(s_.Ref), DbValue(userNum_), s_.Drft ? DbValue() : DbValue(userNum_), DbValue(s_.SW),
                    changed("art_num"), changed("art_numindept")});
  artKey_ = int(insArt_->executeReturningKey());
  // The key is known only now, and the rules that run after the insert find it in the row.
  row.SetNew(QStringLiteral("art_Key"), artKey_);
  rules_.After(QStringLiteral("_Arts"), conn_, row);
  lineCount_ = 0;
  // Lines are numbered 1024, 2048, 3072 and so on, which leaves gaps between neighbours.
  order_ = 1024;
  debSum_ = creSum_ = Currency();
}

// A full part is closed with a balancing line and the next one opened with
// the carry-over, just before a line would go into it: a part never ends
// up without the line that made it.
void TAutoArtMngr::ensureRoom() {
  if (s_.MaxTrans <= 0 || lineCount_ < s_.MaxTrans)
    return;
  // Debits of 700 against credits of 500 give 200: the old part ends with a credit of 200 on
  // BalAcc and the new one opens with a debit of 200. The difference is taken now because
  // insertHeader clears the sums. The closing line comes on top of MaxTrans, while the carry-over
  // counts as the new part's first line.
  const Currency diff = debSum_ - creSum_;
  if (diff != Currency())
    writeLine(s_.BalAcc, nullptr, diff < Currency() ? Currency() - diff : Currency(), diff > Currency() ? diff : Currency(),
              s_.Desc + QString::fromUtf8(SAutoArtBalancing), QString(), 0, Currency(), 0, Currency());
  ++part_;
  // The closing line must be written before this call, which replaces artKey_; from here on lines
  // belong to the new voucher.
  insertHeader();
  if (diff != Currency())
    writeLine(s_.BalAcc, nullptr, diff > Currency() ? diff : Currency(), diff < Currency() ? Currency() - diff : Currency(),
              s_.Desc + QString::fromUtf8(SAutoArtCarryOver), QString(), 0, Currency(), 0, Currency());
}

// Appends one line to the buffer and updates the sums that ensureRoom and Run rely on. A null row
// marks a balancing, carry-over or transfer line, which has no details, tags, reference values or
// document.
void TAutoArtMngr::writeLine(int acc, const TRow* row, Currency deb, Currency cre, const QString& desc, const QString& odesc,
                             int unit, Currency unitAmount, int curr, Currency currAmount) {
  const bool keptValues = row && s_.Unaggregated();
  auto date = [](TDateTime d) { return d == 0 ? DbValue() : DbValue::fromDateTime(d); };
  QVector<DbValue> v;
  v.reserve(40);
  v << DbValue(order_) << DbValue(artKey_) << DbValue(acc);
  for (int l = 0; l < 5; ++l)
    v << (row ? keyOrNull(row->Det[l]) : DbValue());
  v << DbValue(deb) << DbValue(cre) << textOrNull(desc) << textOrNull(odesc);
  // A currency is written only together with an amount: currency 3 with amount 0 leaves both
  // columns null. The unit follows the same rule.
  v << (curr && currAmount != Currency() ? DbValue(curr) : DbValue()) << (curr && currAmount != Currency() ? DbValue(currAmount) : DbValue());
  v << (unit && unitAmount != Currency() ? DbValue(unit) : DbValue()) << (unit && unitAmount != Currency() ? DbValue(unitAmount) : DbValue());
  if (keptValues)
    v << keyOrNull(row->DueN) << date(row->DueD) << keyOrNull(row->RefN) << date(row->RefD) << keyOrNull(row->OtherN) << date(row->OtherD);
  else
    v << DbValue() << DbValue() << DbValue() << DbValue() << DbValue() << DbValue();
  v << DbValue(s_.SW);
  const bool doc = row && s_.XDocOn();
  // The relation is 0 when there is no document, whereas the key is null.
  v << DbValue(doc ? row->DocRel : 0) << (doc ? keyOrNull(row->DocKey) : DbValue());
  for (int t = 0; t < 15; ++t)
    v << (row ? keyOrNull(row->Tag[t]) : DbValue());
  // The lines go into the voucher just made past the write path's date
  // guard, with its date: the guard of lines would ask the same again.
  lines_->append(v);
  // Bounded memory however many lines the run makes.
  constexpr int kLinesPerWrite = 4096;
  // Buffered lines carry their own voucher key, so one write may hold lines of several parts.
  if (lines_->rowCount() >= kLinesPerWrite)
    flushLines();
  debSum_ = debSum_ + deb;
  creSum_ = creSum_ + cre;
  order_ += 1024;
  ++lineCount_;
}

// Goes through the buffered groups for one side. With Rev and Rem, a group of 100 debit and 30
// credit becomes 30 and 100, then 0 and 70: the debit pass skips it and the credit pass writes 70.
// Without Rem it gives a line in both passes.
void TAutoArtMngr::pass(bool debit) {
  // Steps 1 and 2 of a pair: Rev exchanges it, Rem nets it. The side of
  // the pass then decides which one the line takes.
  auto side = [&](Currency d, Currency c, bool exchange) {
    if (exchange)
      std::swap(d, c);
    if (s_.Rem)
      net(d, c);
    return std::pair{d, c};
  };
  // A request text "A" and a line's own text "B" give "A [B]"; merged lines have no text of their
  // own and keep "A".
  auto bracket = [](const QString& base, const QString& keptText) {
    return keptText.isEmpty() ? base : base + QStringLiteral(" [") + keptText + QStringLiteral("]");
  };
  for (const TRow& r : rows_) {
    const auto [d, c] = side(r.Deb, r.Cre, s_.Rev);
    // The money decides: a group with a zero amount on this side makes no line, whatever its units
    // or currency amounts.
    if ((debit ? d : c) == Currency())
      continue;
    const auto [ud, uc] = side(r.UnitDeb, r.UnitCre, s_.Rev);
    const auto [cd, cc] = side(r.CurrDeb, r.CurrCre, s_.Rev);
    ensureRoom();
    writeLine(r.Acc, &r, debit ? d : Currency(), debit ? Currency() : c, bracket(s_.Desc, r.Desc), bracket(s_.ODesc, r.ODesc), r.Unit,
              debit ? ud : uc, r.Curr, debit ? cd : cc);
  }
  // The transfer line of a set account stands opposite its accounts' lines.
  for (const TSetRow& r : setRows_) {
    // The exchange is the reverse of the one above. Without Rev, a set account with 100 on the
    // debit side moves to credit, so that Acc gets a credit of 100 against the debit lines of 100.
    const auto [d, c] = side(r.Deb, r.Cre, !s_.Rev);
    if ((debit ? d : c) == Currency())
      continue;
    ensureRoom();
    writeLine(s_.Acc, nullptr, debit ? d : Currency(), debit ? Currency() : c,
              s_.Desc + FormatV(QString::fromUtf8(SAutoArtSetTransfer), r.Name), s_.ODesc, 0, Currency(), 0, Currency());
  }
}

// Clearing the buffer after the insert keeps the next write from sending the same lines again.
void TAutoArtMngr::flushLines() {
  conn_.bulkInsert(QStringLiteral("_Transes"), *lines_);
  lines_->clear();
}

// The whole result is read before the first header is written, and the debit pass finishes before
// the credit pass starts, even across parts. Returns the number of vouchers made.
int TAutoArtMngr::Run() {
  readRows();
  part_ = 1;
  insertHeader();
  pass(true);
  pass(false);
  // Parts before the last balance through BalAcc; the last one holds what
  // the whole result does not balance by, and an operational voucher must
  // balance.
  if (!s_.Drft && debSum_ != creSum_)
    throw Exception(QString::fromUtf8(SAutoArtUnbalanced));
  // Writes the lines still in the buffer. The balance test comes before this, yet headers and full
  // blocks of 4096 lines may already be stored when it raises; undoing them is up to the caller's
  // transaction.
  flushLines();
  return part_;
}
