#include "server/ReadScopes.h"

#include "client/AccHU.h"
#include "client/AccRequestEval.h"
#include "client/MeanDateDocRights.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"

#include <mutex>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

}  // namespace

void ServerReadScopes::registerTables() {
  static std::once_flag once;
  std::call_once(once, [] {
    using C = DbReadCondition;
    const QString depts = s(AccReadScopes::Depts), years = s(AccReadScopes::Years),
                  vouchers = s(AccReadScopes::Vouchers), users = s(AccReadScopes::Users),
                  denials = s(AccReadScopes::Denials), owner = s(AccReadScopes::Owner),
                  recons = s(AccReadScopes::Recons), bankStatements = s(AccReadScopes::BankStatements),
                  meanDateDocs = s(MeanDateDocRights::ReadScope), invRequests = s(AccReadScopes::InvRequests),
                  invQrts = s(AccReadScopes::InvQrts), invCnts = s(AccReadScopes::InvCnts);
    // A caller who reads every voucher runs his statements as the all-rows
    // role, which reads the vouchers and what follows them without a test
    // of each row; the rest keep their rules there too: each user's own
    // rows, and the small tables read whole or not at all.
    for (const QString& scope : {owner, users, denials, recons, bankStatements, meanDateDocs, invRequests, invQrts, invCnts})
      DbReadScopes::keepConfined(scope);
    // Vouchers: a reading facility at all, then the user's departments and
    // the session's fiscal year; their lines through their voucher.
    DbReadScopes::protect(s("_Arts"), {C::granted(vouchers), C::inSet(s("art_Dept"), depts), C::inRange(s("art_Date"), years)});
    DbReadScopes::protect(s("_Transes"), {C::throughParent(s("tr_ArtKey"), s("_Arts"), s("art_Key"))});
    // Inventory sheets and their lines belong to a voucher; requests and
    // service sheets' lines follow their sheet (whose table registers its
    // own rule when it is made: until then no line reads through it).
    DbReadScopes::protect(s("_InvArts"), {C::throughParent(s("iart_ArtKey"), s("_Arts"), s("art_Key"))});
    DbReadScopes::protect(s("_InvTranses"), {C::throughParent(s("itr_ArtKey"), s("_Arts"), s("art_Key"))});
    DbReadScopes::protect(s("_InvTransPriceParts"),
                          {C::throughParent(s("itrpp_InvTransKey"), s("_InvTranses"), s("itr_Key"))});
    // The views the sheets are read and written through: their voucher's.
    DbReadScopes::protect(s("nv_InvArts"), {C::throughParent(s("art_Key"), s("_Arts"), s("art_Key"))});
    DbReadScopes::protect(s("nv_InvTranses"), {C::throughParent(s("tr_ArtKey"), s("_Arts"), s("art_Key"))});
    // Goods-request sheets: their facility, then the user's departments and
    // the session's fiscal year, as vouchers.
    DbReadScopes::protect(s("_InvPreArts"), {C::granted(invRequests), C::inSet(s("ipart_Dept"), depts),
                                             C::inRange(s("ipart_Date"), years)});
    DbReadScopes::protect(s("_InvPreTranses"), {C::throughParent(s("iptr_InvPreArtKey"), s("_InvPreArts"), s("ipart_Key"))});
    // Temporary receipts (1134) likewise, their lines through their sheet.
    DbReadScopes::protect(s("_InvQrtArts"), {C::granted(invQrts), C::inSet(s("iqart_Dept"), depts),
                                             C::inRange(s("iqart_Date"), years)});
    DbReadScopes::protect(s("_InvQrtTranses"), {C::throughParent(s("iqtr_InvQrtArtKey"), s("_InvQrtArts"), s("iqart_Key"))});
    // Stock-taking sheets (518) of the session's fiscal year, their lines
    // through their sheet.
    DbReadScopes::protect(s("_InvCntArts"), {C::granted(invCnts), C::inRange(s("icart_Date"), years)});
    DbReadScopes::protect(s("_InvCntTranses"),
                          {C::throughParent(s("ictr_InvCntArtKey"), s("_InvCntArts"), s("icart_Key"))});
    // Proformas and contracts: the user's departments and the session's
    // fiscal year; their lines and the lines' due dates through them.
    DbReadScopes::protect(s("_Proformas"), {C::inSet(s("pr_Dept"), depts), C::inRange(s("pr_Date"), years)});
    DbReadScopes::protect(s("_ProformaTranses"),
                          {C::throughParent(s("prtr_ProformaKey"), s("_Proformas"), s("pr_Key"))});
    DbReadScopes::protect(s("_ProformaTransDueDates"),
                          {C::throughParent(s("ptd_ProformaTransKey"), s("_ProformaTranses"), s("prtr_Key"))});
    DbReadScopes::protect(s("_SrvPreTranses"), {C::throughParent(s("srptr_SrvPreArtKey"), s("_SrvPreArts"), s("srpart_Key"))});
    DbReadScopes::protect(s("_SrvTranses"), {C::throughParent(s("srtr_SrvArtKey"), s("_SrvArts"), s("srart_Key"))});
    // Saved discrepancy statements (288) and bank statements (287), their
    // lines through them.
    DbReadScopes::protect(s("_Recons"), {C::granted(recons)});
    DbReadScopes::protect(s("_ReconTranses"), {C::throughParent(s("rtr_ReconKey"), s("_Recons"), s("rc_Key"))});
    DbReadScopes::protect(s("_ExtBatches"), {C::granted(bankStatements)});
    DbReadScopes::protect(s("_ExtTranses"), {C::throughParent(s("etr_BatchKey"), s("_ExtBatches"), s("eb_Key"))});
    // Mean-date worksheets (831), their lines through them; the voucher
    // lines a worksheet line names stay under their own rule.
    DbReadScopes::protect(s("_MeanDateDocs"), {C::granted(meanDateDocs)});
    DbReadScopes::protect(s("_MeanDateLines"), {C::throughParent(s("mdl_MDDocKey"), s("_MeanDateDocs"), s("mdd_Key"))});
    // The users, their grant sets and their special denials.
    for (const char* t : {"_Users", "_UserDept", "_UserStock", "_UserInvCenter", "_UserWTransKind"})
      DbReadScopes::protect(s(t), {C::granted(users)});
    DbReadScopes::protect(s("_UsersDenyList"), {C::granted(denials)});
    // Each user's own rows (a reminder or a note may be addressed to a group
    // of his; a note without a user is everyone's).
    DbReadScopes::protect(s("_UserSettings"), {C::inSet(s("us_UserNum"), owner)});
    DbReadScopes::protect(s("_OrvaReminders"), {C::inSet(s("zrd_UserNum"), owner)});
    DbReadScopes::protect(s("_OrvaDisablesRds"), {C::inSet(s("odr_UserNum"), owner)});
    DbReadScopes::protect(s("_CalenNotes"), {C::inSetOrNull(s("cn_AlertUserNum"), owner)});
    // A cheque or other instrument is read where a voucher line the caller
    // reads carries it; one that no line carries yet by a holder of the
    // instrument list's facility.
    DbReadScopes::protect(s("_CFCDocs"), {C::namedByOrUnnamed(s("cfcd_Key"), s("_Transes"), s("tr_CFCDocKey"),
                                                              s(AccReadScopes::CFCDocs))});
    // The trees' department says who may change or use a node, not who
    // reads it: vouchers of every department show their names. Saved
    // condition sets are shared within their list. Whether an SMTP password
    // is set stays readable; the sealed password itself is a secret column.
    // The accounts' operation patterns serve every user who enters vouchers;
    // the operation centres (banks, cash desks), the receipt and payment
    // entities and cheque books are named on vouchers of every department.
    // The sales and inventory line description rules (and the inventory
    // sheets' counterparty rules) describe the lines of every user's
    // documents; the projects are details with their supplementary
    // information.
    for (const char* t : {"_Accs", "_Dets", "_FilterDefs", "_SmtpSecrets", "_AccGovPats", "_OpCenters", "_CFCAccPacks",
                          "_CFCChequeBooks", "_SalesTransDescRules", "_InvArtDescRules", "_InvTransDescRules",
                          "_Projects", "nv_DetsProjects"})
      DbReadScopes::declareFree(s(t));
    // The code-pattern sets are report definitions, not documents: the
    // facilities of their screens decide who keeps them.
    for (const char* t : {"_AccCodeSets", "_AccCodeSetLines", "_DetCodeSets", "_DetCodeSetLines"})
      DbReadScopes::declareFree(s(t));
    // Export methods say how rows become a foreign file; they hold no
    // document, and the facilities of their screens decide who sees them.
    for (const char* t :
         {"_WDBFExpDefs", "_WDBFExpLines", "_WTxtExpDefs", "_WTxtExpLines", "_SalesExpDefs", "_SalesExpLines"})
      DbReadScopes::declareFree(s(t));
  });
}

void ServerReadScopes::SetSessionYear(TRequestEval& eval, DbConnection& conn) {
  eval.SessionFYStart = eval.SessionFYEnd = 0;
  auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  if (!cur->next() || cur->isNull(0))
    return;
  const TDateTime booksStart = cur->value(0).toDateTime();
  const bool solar = cur->value(1).toBool();
  cur.reset();
  const DbValue last = conn.scalar(QStringLiteral("select max(art_Date) from _Arts"));
  const TDateTime start = FiscalYearStartOf(solar, booksStart, last.isNull() ? 0 : last.toDateTime());
  eval.SessionFYStart = start;
  eval.SessionFYEnd = NextFiscalYearStart(solar, start);
}
