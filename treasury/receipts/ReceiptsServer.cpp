#include "treasury/receipts/ReceiptsServer.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbReadScope.h"
#include "platform/xml/DOMDocument.h"
#include "server/GeneralRequests.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"
#include "treasury/receipts/ReceiptsShippedForms.h"

namespace {

// The list of each kind as it was stored; empty when none was.
QString storedTexts(DbConnection& c, int kind) {
  return c.scalar(QStringLiteral("select cst_Text from _CFCStdTexts where cst_Kind = ?"), {DbValue(kind)}).toString();
}

}  // namespace

void RegisterReceiptsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("treasury/receipts");
  d.Shipped = ReceiptsShippedForms;
  d.Answers = {CFCStdTextsReadReqNo, CFCStdTextsWriteReqNo};
  // The standard texts are the company's, read by everyone who writes
  // instruments.
  d.Install = [] { DbReadScopes::declareFree(QStringLiteral("_CFCStdTexts")); };
  d.General = [](TModuleSeam& seam) {
    TOrvaVQSrvDM* m = &seam.Module();
    seam.Request(CFCStdTextsReadReqNo, 0, [m](int, TDOMDocument&, TDOMDocument& rep) {
      TDOMNode out = rep.documentElement();
      out.setAttribute(QLatin1String(CFCStdTextsDueToAttr), storedTexts(m->Connection(), CFCStdTextsDueTo));
      out.setAttribute(QLatin1String(CFCStdTextsAboutAttr), storedTexts(m->Connection(), CFCStdTextsAbout));
    });
    // Both lists are replaced whole, as the user wrote them.
    seam.Request(CFCStdTextsWriteReqNo, CFCStdTextsFacility, [m](int, TDOMDocument& req, TDOMDocument&) {
      const TDOMNode in = req.documentElement();
      const QString dueTo = GetLimitedXMLAttrStr(in, CFCStdTextsDueToAttr, CFCStdTextsMaxLength);
      const QString about = GetLimitedXMLAttrStr(in, CFCStdTextsAboutAttr, CFCStdTextsMaxLength);
      DbConnection& c = m->Connection();
      c.execute(QStringLiteral("delete from _CFCStdTexts"));
      c.execute(QStringLiteral("insert into _CFCStdTexts (cst_Kind, cst_Text) values (?, ?), (?, ?)"),
                {DbValue(CFCStdTextsDueTo), DbValue(dueTo), DbValue(CFCStdTextsAbout), DbValue(about)});
    });
  };
  AddServerModule(std::move(d));
}
