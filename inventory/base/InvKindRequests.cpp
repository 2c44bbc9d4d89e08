/*
 * Saves the settings of one fixed sheet kind. Register binds the handler to the seam's module; the
 * handler loads the kind's class and current numbering flag, tests the request against them and
 * writes everything with one update. Each failed test throws, so the update is reached only after
 * the access level, class, line kind, series and numbering have all passed.
 */
#include "inventory/base/InvKindRequests.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/base/InvBaseRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <algorithm>

namespace InvKindRequests {

// For class 4 a DefTransKind of 38 or 39 passes and 40 is refused. The empty list also tells
// saveOtherKind that the class is not one it may edit.
std::vector<int> AllowedDefaultTransKinds(int cls) {
  switch (cls) {
    case 2: return {37};
    case 3: return {36};
    case 4: return {38, 39};
    case 5: return {44, 45};
    case 6: return {40, 41, 42};
    case 7: return {49, 50};
    default: return {};
  }
}

namespace {

[[noreturn]] void ikrRefuse(const char* text) { throw Exception(QString::fromUtf8(text)); }

void saveOtherKind(TOrvaVQSrvDM& m, const TDOMDocument& req) {
  if (!m.RequestEval().IsSWFullUse(2))
    ikrRefuse(SAccessLevelError);
  const TDOMNode root = req.documentElement();
  const int key = GetXMLAttrInt(root, QStringLiteral("Key"));
  DbConnection& conn = m.Connection();
  auto c = conn.query(QStringLiteral("select iak_Class, iak_NumberByStock from _InvArtKinds where iak_Key = ?"),
                      {DbValue(key)});
  // A key of 0 or less is refused whatever the query found; otherwise next() places the cursor on
  // the row that the two reads below need.
  if (key <= 0 || !c->next())
    ikrRefuse(SKindNotFound);
  const int cls = c->value(0).toInt();
  const bool numbered = c->value(1).toInt() != 0;
  const std::vector<int> allowed = AllowedDefaultTransKinds(cls);
  // A receipt or issue kind may well be stored, but it has no list here and is answered as not
  // found.
  if (allowed.empty())
    ikrRefuse(SKindNotFound);
  const int transKind = GetXMLAttrInt(root, QStringLiteral("DefTransKind"));
  if (std::find(allowed.begin(), allowed.end(), transKind) == allowed.end())
    ikrRefuse(SDefTransKindNotAllowed);
  const int series = GetXMLAttrInt(root, QStringLiteral("DefSeries"));
  if (series <= 0)
    ikrRefuse(SNoDefSeries);
  const bool byStock = GetXMLAttrBool(root, QStringLiteral("NumberByStock"));
  // The sheets are counted only when the flag really changes, so a kind that has sheets can still
  // get a new name, line kind or series.
  if (byStock != numbered &&
      conn.scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(key)})
              .toInt() > 0)
    ikrRefuse(InvBaseRules::SKindNumberingReadOnly);
  conn.execute(QStringLiteral("update _InvArtKinds set iak_OName = ?, iak_DefaultTransKind = ?, iak_DefaultSeries = ?, "
                              "iak_NumberByStock = ? where iak_Key = ?"),
               {DbValue(GetXMLAttrStr(root, QStringLiteral("OName"))), DbValue(transKind), DbValue(series),
                DbValue(byStock ? 1 : 0), DbValue(key)});
}

}  // namespace

void Register(TModuleSeam& seam) {
  // The handler keeps this pointer, so the module must outlive the registration.
  TOrvaVQSrvDM* m = &seam.Module();
  seam.Request(OtherKindSaveReqNo, FacOtherKinds,
               [m](int, TDOMDocument& req, TDOMDocument&) { saveOtherKind(*m, req); });
}

}  // namespace InvKindRequests
