/*
 * Saves a reconciliation statement sent as request 149. The constructor checks the request's
 * attributes and both selection texts, then Run selects the lines and writes one _Recons row with
 * a _ReconTranses row for each line. The client sends only the FROM parts; the select lists are
 * put in front here, and readLines takes the columns by position. Selections run on the read
 * connection and inserts on the other one. Every selected line must belong to the statement's
 * account, detail and currency, or the whole save is refused.
 */
#include "server/ReconSaver.h"

#include "client/RequestEval.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDialect.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/AutoArtMngr.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"
#include "server/TransesBySW.h"

#include <algorithm>
#include <map>

namespace {

[[noreturn]] void badValue(const char* name) {
  throw Exception(FormatV(QString::fromLatin1(SReconBadValue), QString::fromLatin1(name)));
}

// The stored texts hold 255 characters.
QString text255(const TDOMNode& r, const char* name) {
  // A text of 255 characters passes and one of 256 is refused, so the user's own words are not cut
  // without notice.
  const QString s = GetXMLAttrStr(r, l1(name));
  if (s.size() > 255)
    badValue(name);
  return s;
}

// A voucher line's row source stands in the text as this word, with its
// bits after it, until the text is translated.

DbValue dateOrNull(TDateTime d) { return d > 0 ? DbValue::fromDateTime(d) : DbValue(); }
// Cuts where text255 refuses: the descriptions of selected lines come from the database, and a
// long one should not stop the save. An empty text is stored as null.
DbValue rsTextOrNull(const QString& s) { return s.isEmpty() ? DbValue() : DbValue(s.left(255)); }

// The next token after i that is not blank or a comment; -1 when none.
int nextToken(const QVector<DbSqlToken>& tokens, int i) {
  // The search begins at i + 1, so passing -1 finds the first token of the text.
  for (++i; i < tokens.size(); ++i)
    if (!tokens[i].isBlankOrComment())
      return i;
  return -1;
}

}  // namespace

TReconSaver::TReconSaver(DbConnection& conn, DbConnection& readConn, const TDOMNode& r)
    : conn_(conn), readConn_(readConn) {
  auto i = [&](const char* n) { return GetXMLAttrInt(r, l1(n)); };
  accKey_ = i("AccKey");
  if (accKey_ <= 0)
    badValue("AccKey");
  // Zero stands for no detail: readLines then accepts lines of any detail, and Run stores null. A
  // negative key is treated the same way.
  detKey_ = std::max(0, i("DetKey"));
  mainCurr_ = i("MainCurr") == 1;
  // In the main currency the client's CurrUnit is ignored and 0 is kept, which Run stores as null.
  currUnit_ = mainCurr_ ? 0 : i("CurrUnit");
  if (!mainCurr_ && currUnit_ <= 0)
    badValue("CurrUnit");
  bitNum_ = i("BitNum");
  if (bitNum_ < 0 || bitNum_ > 7)
    badValue("BitNum");
  // The value indexes the three column pairs in TransSQL, so this range keeps that access inside
  // the array.
  fni_ = i("FNI");
  if (fni_ < 0 || fni_ > 2)
    badValue("FNI");
  // The saving kind travels as an amount: a whole 0, 1 or 2.
  const Currency kind = GetXMLAttrCurr(r, l1("BalRem"));
  // The raw value counts ten-thousandths: 2 arrives as 20000 and becomes 2 below, while 1.5
  // arrives as 15000, leaves a remainder of 5000 and is refused.
  if (kind.raw() % 10000 != 0 || kind.raw() < 0 || kind.raw() > 20000)
    badValue("BalRem");
  balRem_ = int(kind.raw() / 10000);
  // The cast drops the time of day: 45000.75 becomes 45000, and 0.5 becomes 0, which is refused as
  // no date.
  date_ = TDateTime(int(GetXMLAttrFloat(r, l1("Date"))));
  if (date_ <= 0)
    throw Exception(QString::fromUtf8(SReconNoDate));
  xDate_ = TDateTime(int(GetXMLAttrFloat(r, l1("XDate"))));
  if (xDate_ <= 0)
    throw Exception(QString::fromUtf8(SReconNoExtDate));
  desc_ = text255(r, "Desc");
  note_ = text255(r, "Note");
  rem_ = GetXMLAttrCurr(r, l1("Rem"));
  xRem_ = GetXMLAttrCurr(r, l1("XRem"));
  sql_ = GetXMLAttrStr(r, l1("SQL")).trimmed();
  xsql_ = GetXMLAttrStr(r, l1("XSQL")).trimmed();
  // Both texts are checked before anything is read.
  TransSQL();
  // Both results are dropped, as the calls are made for their exceptions; readLines builds the
  // statements again. They must stay after the fields they use, such as fni_ and sql_.
  ExtSQL();
}

// Builds a full statement from the server's select list and the client's FROM text. The text is
// scanned into tokens, its row source calls are rewritten in one plain form, and the whole is
// translated for the read connection's backend. The name is the attribute reported in a refusal.
QString TReconSaver::read(const QString& selectList, const QString& fromWhere, const char* name) const {
  const auto refuse = [name] {
    throw Exception(FormatV(QString::fromLatin1(SReconBadSelection), QString::fromLatin1(name)));
  };
  // One statement that starts with its FROM: the select list is the server's.
  const QVector<DbSqlToken> tokens = DbScanSql(fromWhere, DbSqlRules::SqlServer);
  const int first = nextToken(tokens, -1);
  if (first < 0 || tokens[first].kind != DbSqlTokenKind::Word || !tokens[first].is(fromWhere, "from") ||
      DbCheckOneStatement(fromWhere, DbSqlRules::SqlServer) != DbStatementCheck::OneStatement)
    refuse();
  // The row source is "zsf_TransesBySW(n)" (or "dbo.zsf_TransesBySW(n)")
  // with n a number, nothing else; the translation writes the backend's rows.
  QString text;
  // End of the part of fromWhere already copied to text; whatever lies between two row source
  // calls is copied unchanged.
  int done = 0;
  for (int t = 0; t < tokens.size(); ++t) {
    if (tokens[t].kind != DbSqlTokenKind::Word || tokens[t].text(fromWhere).compare(QLatin1String("zsf_TransesBySW"),
                                                                                  Qt::CaseInsensitive) != 0)
      continue;
    // Each lookup runs only if the one before succeeded, so testing close alone covers a missing
    // token at any step.
    const int open = nextToken(tokens, t), num = open < 0 ? -1 : nextToken(tokens, open),
              close = num < 0 ? -1 : nextToken(tokens, num);
    if (close < 0 || !tokens[open].is(fromWhere, "(") || tokens[num].kind != DbSqlTokenKind::Number ||
        !tokens[close].is(fromWhere, ")"))
      refuse();
    bool ok = false;
    // The conversion fails for a fraction or a number too large for an int, and such a call is
    // refused.
    const int bits = tokens[num].text(fromWhere).toInt(&ok);
    if (!ok || bits < 0)
      refuse();
    int start = tokens[t].pos;
    // A "dbo." before the name goes with it.
    if (t >= 2 && tokens[t - 1].is(fromWhere, ".") && tokens[t - 2].kind == DbSqlTokenKind::Word &&
        tokens[t - 2].text(fromWhere).compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
      start = tokens[t - 2].pos;
    // For example, "from dbo.zsf_TransesBySW( 3 ) t" becomes "from zsf_TransesBySW(3) t": start is
    // at "dbo", and done moves past the closing bracket.
    text += fromWhere.mid(done, start - done) + QStringLiteral("zsf_TransesBySW(%1)").arg(bits);
    done = tokens[close].pos + tokens[close].len;
    t = close;
  }
  text += fromWhere.mid(done);

  DbSqlTypes types;
  for (const char* m : {"tr_deb", "tr_cre", "tr_curramount", "tr_unitamount", "etr_deb", "etr_cre"})
    types.insert(QString::fromLatin1(m), DbSqlType::Money);
  QString sql;
  try {
    sql = readConn_.dialect().translate(QStringLiteral("select ") + selectList + QLatin1Char(' ') + text, types,
                                        TransesBySWFunctions(readConn_));
  } catch (const EDbTranslateError& e) {
    throw Exception(e.message());
  }
  // The check reads the translated text, since that is the one that will be run.
  CheckFreeSQL(sql, readConn_.backend());
  return sql;
}

// A currency amount takes its sign from the main amounts: with tr_CurrAmount 5, a debit of 100
// gives 5 and a credit of 100 gives -5. readLines reads columns 0 to 13 by position, so a change
// of order here must be made there too.
QString TReconSaver::TransSQL() const {
  static const char* const kNums[3][2] = {
      {"tr_DueNum", "tr_DueDate"}, {"tr_RefNum", "tr_RefDate"}, {"tr_OtherNum", "tr_OtherDate"}};
  const QString amount = mainCurr_ ? QStringLiteral("(tr_Deb - tr_Cre)")
                                   : QStringLiteral("(case when tr_CurrAmount is null then null when tr_Deb - tr_Cre >= 0 "
                                                    "then tr_CurrAmount else -tr_CurrAmount end)");
  // After the saved columns, what each line is judged by: its account,
  // details and currency.
  return read(QStringLiteral("%1, %2, art_Num, art_Date, tr_Desc, tr_OtherDesc, %3, tr_AccKey, tr_Det1Key, tr_Det2Key, "
                             "tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Curr")
                  .arg(QString::fromLatin1(kNums[fni_][0]), QString::fromLatin1(kNums[fni_][1]), amount),
              sql_, "SQL");
}

// Columns 0 to 6 fill the line and 7 to 9 are only compared. A null eb_CurrUnit counts as 0, which
// is what a main currency statement expects.
QString TReconSaver::ExtSQL() const {
  return read(QStringLiteral("etr_Num, etr_Date, etr_RefNum, etr_RefDate, etr_Desc, etr_ODesc, (etr_Deb - etr_Cre), "
                             "eb_AccKey, eb_DetKey, eb_CurrUnit"),
              xsql_, "XSQL");
}

void TReconSaver::readLines(std::vector<TLine>& lines) const {
  const auto key = [](const DbValue& v) { return v.isNull() ? 0 : v.toInt(); };
  const auto date = [](const DbValue& v) { return v.isNull() ? TDateTime(0) : v.toDateTime(); };
  {
    DbCommand q(readConn_, TransSQL());
    auto cur = q.open();
    while (cur->next()) {
      TLine l;
      l.Num = key(cur->value(0));
      l.RefDate = date(cur->value(1));
      if (!cur->isNull(2))
        l.RefNum = cur->value(2).toInt();
      l.Date = date(cur->value(3));
      l.Desc = cur->value(4).toString();
      l.ODesc = cur->value(5).toString();
      // A voucher line without a currency amount yields null here and counts as zero.
      l.Amount = cur->isNull(6) ? Currency() : cur->value(6).toCurrency();
      // A line of the statement's account, with its detail among the
      // line's, in its currency.
      bool detail = detKey_ == 0;
      // Columns 8 to 12 are the line's five details; a match in any of them is enough.
      for (int c = 8; c <= 12; ++c)
        detail = detail || key(cur->value(c)) == detKey_;
      // A main currency statement skips the currency test, because its amounts come from tr_Deb
      // and tr_Cre whatever the line's currency.
      if (key(cur->value(7)) != accKey_ || !detail || (!mainCurr_ && key(cur->value(13)) != currUnit_))
        throw Exception(FormatV(QString::fromLatin1(SReconForeignLine), QStringLiteral("SQL")));
      lines.push_back(l);
    }
  }
  // Marks where the bank lines begin: with 3 voucher lines and 2 bank lines, indexes 0 to 2 and 3
  // to 4 are sorted apart, so the kinds never mix.
  const size_t vouchers = lines.size();
  {
    DbCommand q(readConn_, ExtSQL());
    auto cur = q.open();
    while (cur->next()) {
      TLine l;
      l.IsExt = true;
      l.Num = key(cur->value(0));
      l.Date = date(cur->value(1));
      if (!cur->isNull(2))
        l.RefNum = cur->value(2).toInt();
      l.RefDate = date(cur->value(3));
      l.Desc = cur->value(4).toString();
      l.ODesc = cur->value(5).toString();
      l.Amount = cur->value(6).toCurrency();
      // A line of a bank statement of the account (and detail) in the
      // statement's currency.
      if (key(cur->value(7)) != accKey_ || (detKey_ != 0 && key(cur->value(8)) != detKey_) ||
          key(cur->value(9)) != currUnit_)
        throw Exception(FormatV(QString::fromLatin1(SReconForeignLine), QStringLiteral("XSQL")));
      lines.push_back(l);
    }
  }
  // Each kind by date, then number.
  const auto byDate = [](const TLine& a, const TLine& b) {
    return a.Date != b.Date ? a.Date < b.Date : a.Num < b.Num;
  };
  std::stable_sort(lines.begin(), lines.begin() + long(vouchers), byDate);
  std::stable_sort(lines.begin() + long(vouchers), lines.end(), byDate);
}

// All lines are read and judged before the first insert, so a foreign line is refused with nothing
// written. Returns the new statement's key; it begins and commits no transaction itself.
int TReconSaver::Run() {
  std::vector<TLine> lines;
  readLines(lines);
  DbCommand head(conn_, QStringLiteral("insert into _Recons (rc_Date, tc_ExtDate, rc_Desc, rc_AccKey, rc_DetKey, rc_BitNum, "
                                       "rc_Rem, rc_ExtRem, rc_CurrUnit, rc_BalRem, rc_StatusStr) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning rc_Key"));
  head.bindAll({DbValue::fromDateTime(date_), DbValue::fromDateTime(xDate_), rsTextOrNull(desc_), DbValue(accKey_),
                detKey_ ? DbValue(detKey_) : DbValue(), DbValue(bitNum_), DbValue(rem_), DbValue(xRem_),
                currUnit_ ? DbValue(currUnit_) : DbValue(), DbValue(balRem_), rsTextOrNull(note_)});
  // The head goes first because each line row carries its key.
  const int key = int(head.executeReturningKey());
  DbCommand line(conn_, QStringLiteral("insert into _ReconTranses (rtr_ReconKey, rtr_IsExt, rtr_Num, rtr_RefNum, rtr_Date, "
                                       "rtr_RefDate, rtr_Desc, rtr_ODesc, rtr_Amount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const TLine& l : lines) {
    line.bindAll({DbValue(key), DbValue(l.IsExt), DbValue(l.Num),
                  l.RefNum.isNull() ? DbValue() : DbValue(l.RefNum.toInt()), DbValue::fromDateTime(l.Date),
                  dateOrNull(l.RefDate), rsTextOrNull(l.Desc), rsTextOrNull(l.ODesc), DbValue(l.Amount)});
    // The same command serves every line; bindAll gives it a full new set of values, in the order
    // of the column list.
    line.execute();
  }
  return key;
}

// The handler keeps a pointer to the module, which must outlive it. Rights are checked on each
// call, before the request's attributes are read, and refusals leave as exceptions. The new key is
// not sent back.
void RegisterReconSaver(TOrvaVQSrvDM& dm) {
  TOrvaVQSrvDM* m = &dm;
  dm.RegisterXMLRequest(149, [m](int, TDOMDocument& req, TDOMDocument&, int&, QString&, bool&) {
    if (!m->RequestEval().HasFacility(287))
      throw Exception(QString::fromUtf8(SAccessLevelError));
    TReconSaver(m->Connection(), m->ReadOnlyConnection(), req.documentElement()).Run();
  });
}
