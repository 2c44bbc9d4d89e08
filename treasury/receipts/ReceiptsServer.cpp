/*
 * Registers the receipts module with the server: the forms it ships, the requests it answers, the
 * read conditions of its tables and the row rules it adds to accounting. The definition holds its
 * hooks as functions, so filling it in declares nothing and binds nothing by itself. The request
 * handlers keep no state of their own: what one writes, another reads back from the database over
 * the module's connection.
 */
#include "treasury/receipts/ReceiptsServer.h"

#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbReadScope.h"
#include "platform/xml/DOMDocument.h"
#include "server/GeneralRequests.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"
#include "server/TransesBySW.h"
#include "treasury/receipts/CFCArtLineRule.h"
#include "treasury/receipts/RctRules.h"
#include "treasury/receipts/ReceiptsShippedForms.h"

namespace {

// The list of each kind as it was stored; empty when none was.
QString storedTexts(DbConnection& c, int kind) {
  // The write request leaves one row a kind, so a single value is the whole list.
  return c.scalar(QStringLiteral("select cst_Text from _CFCStdTexts where cst_Kind = ?"), {DbValue(kind)}).toString();
}

void answerEventCounts(DbConnection& c, TDOMDocument& req, TDOMDocument& rep) {
  const TDOMNode in = req.documentElement();
  // The window travels as whole day numbers, so neither bound carries a time of day.
  const int key = GetXMLAttrInt(in, QLatin1String(CFCDocKeyAttr));
  const TDateTime from = GetXMLAttrInt(in, QLatin1String(CFCDocFromAttr));
  const TDateTime to = GetXMLAttrInt(in, QLatin1String(CFCDocToAttr));
  // Counted without the conditions of the second query, so Lines can be higher than Events: a line
  // with another tr_CFCDocRel, or in an opening voucher outside the window, is counted here and
  // not there.
  const qint64 lines =
      c.scalar(QStringLiteral("select count(*) from _Transes where tr_CFCDocKey = ?"), {DbValue(key)}).toInt64();
  // The lines of the instrument alone are kept aside, through its index.
  const QString source = TransesBySWSource(c, 3,
                                           {QStringLiteral("tr_CFCDocKey"), QStringLiteral("tr_CFCDocRel"),
                                            QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")},
                                           QStringLiteral("tr_CFCDocKey = %1").arg(key));
  // Both ends of the window belong to it, and it binds kind 1 alone. With From 100 and To 465, a
  // kind 1 voucher dated 100 counts and one dated 99 does not, while a kind 0 voucher dated 99
  // does. Credits of 5000000 and debits of 2000000 give a sum of 3000000, which is 300 in whole
  // units.
  auto cur =
      c.query(QStringLiteral("select count(*), cast(sum(t.tr_Cre - t.tr_Deb) as bigint) from %1 t inner join _Arts on "
                             "t.tr_EffArtKey = art_Key where ((art_Kind = 0) or ((art_Kind = 1) and "
                             "(art_Date >= ?) and (art_Date <= ?))) and (t.tr_CFCDocKey = ?) and "
                             "(t.tr_CFCDocRel = 2)")
                  .arg(source),
              {DbValue::fromDateTime(from), DbValue::fromDateTime(to), DbValue(key)});
  // An aggregate without grouping gives one row even when no line matches; its count is then 0 and
  // its sum null.
  qint64 events = 0, rem = 0;
  if (cur->next()) {
    events = cur->value(0).toInt64();
    rem = cur->value(1).toInt64();
  }
  // Sent as decimal text, so a 64-bit sum keeps all its digits.
  TDOMNode out = rep.documentElement();
  out.setAttribute(QLatin1String(CFCDocLinesAttr), QString::number(lines));
  out.setAttribute(QLatin1String(CFCDocEventsAttr), QString::number(events));
  out.setAttribute(QLatin1String(CFCDocRemAttr), QString::number(rem));
}

}  // namespace

void RegisterReceiptsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("treasury/receipts");
  d.Shipped = ReceiptsShippedForms;
  // The same three numbers are bound to handlers in General below; keep the two places in step.
  d.Answers = {CFCStdTextsReadReqNo, CFCStdTextsWriteReqNo, CFCDocEventCountsReqNo};
  // The standard texts are the company's, read by everyone who writes
  // instruments.
  d.Install = [] {
    DbReadScopes::declareFree(QStringLiteral("_CFCStdTexts"));
    // Categories carry no read condition either; the receipts numbered under them do, through
    // their voucher.
    DbReadScopes::declareFree(QStringLiteral("_RctCats"));
    // A receipt is read with its voucher.
    DbReadScopes::protect(QStringLiteral("_Rcts"),
                          {DbReadCondition::throughParent(QStringLiteral("rc_ArtKey"), QStringLiteral("_Arts"),
                                                          QStringLiteral("art_Key"))});
    // The used sheets of each cheque book: a count over every instrument
    // of the book, read with its book.
    DbReadScopes::protect(
        QStringLiteral("nv_CBDocCount"),
        {DbReadCondition::throughParent(QStringLiteral("cfcdc_Key"), QStringLiteral("_CFCChequeBooks"),
                                        QStringLiteral("cfccb_Key"))});
  };
  d.General = [](TModuleSeam& seam) {
    // The handlers capture this pointer and not the seam, and ask it for the connection at each
    // request, so the module must outlive them.
    TOrvaVQSrvDM* m = &seam.Module();
    seam.Request(CFCStdTextsReadReqNo, 0, [m](int, TDOMDocument&, TDOMDocument& rep) {
      TDOMNode out = rep.documentElement();
      out.setAttribute(QLatin1String(CFCStdTextsDueToAttr), storedTexts(m->Connection(), CFCStdTextsDueTo));
      out.setAttribute(QLatin1String(CFCStdTextsAboutAttr), storedTexts(m->Connection(), CFCStdTextsAbout));
    });
    // Counts and a sum over the server's own connection: no line's data.
    seam.Request(CFCDocEventCountsReqNo, 0,
                 [m](int, TDOMDocument& req, TDOMDocument& rep) { answerEventCounts(m->Connection(), req, rep); });
    // Both lists are replaced whole, as the user wrote them.
    seam.Request(CFCStdTextsWriteReqNo, CFCStdTextsFacility, [m](int, TDOMDocument& req, TDOMDocument&) {
      const TDOMNode in = req.documentElement();
      // Both texts are taken from the request before the delete, so an exception while reading
      // them leaves the stored lists as they were.
      const QString dueTo = GetLimitedXMLAttrStr(in, CFCStdTextsDueToAttr, CFCStdTextsMaxLength);
      const QString about = GetLimitedXMLAttrStr(in, CFCStdTextsAboutAttr, CFCStdTextsMaxLength);
      DbConnection& c = m->Connection();
      // There is no condition on the kind: a caller who changes one list has to send the other
      // along with it.
      c.execute(QStringLiteral("delete from _CFCStdTexts"));
      // One statement writes both rows, kind 0 with the DueTo text and kind 1 with the About text,
      // each holding all its lines in one value.
      c.execute(QStringLiteral("insert into _CFCStdTexts (cst_Kind, cst_Text) values (?, ?), (?, ?)"),
                {DbValue(CFCStdTextsDueTo), DbValue(dueTo), DbValue(CFCStdTextsAbout), DbValue(about)});
    });
  };
  d.Accounting = [](TModuleSeam& seam) {
    CFCArtLineRule::AddRules(seam.RowRules());
    RctRules::AddRules(seam.RowRules());
  };
  // The definition is moved away here, so its fields and hooks have to be set above this call.
  AddServerModule(std::move(d));
}
