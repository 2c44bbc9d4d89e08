/*
 * Client side of the export definitions: stores variables after a run, copies definitions, and
 * loads them with their lines. Changes and copies go as a request document through SendRequest;
 * reads go through OpenReqSQL and are picked up from ReqCDS. That dataset is shared by the
 * application, so each read copies its values into a structure of its own before it returns. All
 * functions need the application object to exist.
 */
#include "fileio/ui/ExpDefClient.h"

#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/WExpVar.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

void StoreExpVarsAfterRun(int key, int mode, TWExpVarComp& vars, const QString* startedFrom) {
  // Advancing comes before the text is written, so the values stored are those for the next run.
  // The caller's vars are changed as well.
  AdvanceExpVars(*vars.ExpVars());
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1(ExpDefRequests::KeyAttr), key);
  root.setAttribute(l1(ExpDefRequests::DfmAttr), EscapeXMLText(WriteExpVarsText(vars)));
  // A null pointer leaves the attribute out altogether, while a pointer to an empty string still
  // writes it.
  if (startedFrom)
    root.setAttribute(l1(ExpDefRequests::BaseAttr), EscapeXMLText(*startedFrom));
  root.setAttribute(l1(ExpDefRequests::ModeAttr), mode);
  app->SendRequest(ExpDefRequests::SaveVarsReqNo, *doc);
}

// Returns the NewCode attribute of the answer, which is read from the same document that carried
// the request.
int CopySalesExpDef(int salesExpDefKey) {
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  doc->documentElement().setAttribute(l1(ExpDefRequests::SalesKeyAttr), salesExpDefKey);
  app->SendRequest(ExpDefRequests::CopySalesExpDefReqNo, *doc);
  return GetXMLAttrInt(doc->documentElement(), l1(ExpDefRequests::NewCodeAttr));
}

int CopyWExpDef(int expDefKey, bool isDBF) {
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  // This node is for filling the request only; after the send, the root is fetched anew to read
  // the answer.
  const TDOMNode root = doc->documentElement();
  root.setAttribute(l1(ExpDefRequests::WExpKeyAttr), expDefKey);
  // True travels as -1 and false as 0.
  root.setAttribute(l1(ExpDefRequests::IsDBFAttr), isDBF ? -1 : 0);
  app->SendRequest(ExpDefRequests::CopyWExpDefReqNo, *doc);
  // The reply stands in the request's place.
  return GetXMLAttrInt(doc->documentElement(), l1(ExpDefRequests::NewCodeAttr));
}

// Raises when the key has no definition, unlike ReadSalesExpDefFile, which reports that through
// Found. A definition without lines is returned with Lines empty.
TTTMSExpDef LoadSalesExpDef(int salesExpDefKey) {
  TOrvaCltApp* app = OrvaCltApp();
  app->OpenReqSQL(QStringLiteral("sed_Code, sed_Name, sed_FileName, sed_TableName, sed_Vars, sed_IsTotal "
                                 "from _SalesExpDefs where sed_Key = ?"),
                  {salesExpDefKey});
  TOrvaCDS* ds = app->ReqCDS();
  if (ds->RecordCount() == 0)
    throw Exception(QString::fromUtf8(SExpDefNotFound));
  TTTMSExpDef def;
  // The head's values must all be copied before the second statement, which reuses the same
  // request dataset for the lines and replaces this row.
  def.Code = ds->FieldByName(QStringLiteral("sed_Code"))->AsInteger();
  def.Name = ds->FieldByName(QStringLiteral("sed_Name"))->AsString();
  def.FileName = ds->FieldByName(QStringLiteral("sed_FileName"))->AsString();
  def.TableName = ds->FieldByName(QStringLiteral("sed_TableName"))->AsString();
  def.IsTotal = ds->FieldByName(QStringLiteral("sed_IsTotal"))->AsInteger() != 0;
  def.Vars = ReadExpVarsText(ds->FieldByName(QStringLiteral("sed_Vars"))->AsString());
  app->OpenReqSQL(QStringLiteral("sel_DstFieldName, sel_ContentType, sel_ContentFieldName, sel_ContentExpVar, "
                                 "sel_FixStr, sel_DateTimeDurFormat from _SalesExpLines where sel_ExpDefKey = ? "
                                 "order by sel_Order"),
                  {salesExpDefKey});
  // Rows arrive by sel_Order, so the position in Lines is the order of the definition's lines.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TTTMSEDLine l;
    l.DstFieldName = ds->FieldByName(QStringLiteral("sel_DstFieldName"))->AsString();
    l.ContentType = ds->FieldByName(QStringLiteral("sel_ContentType"))->AsInteger();
    l.ContentFieldName = ds->FieldByName(QStringLiteral("sel_ContentFieldName"))->AsString();
    TField* var = ds->FieldByName(QStringLiteral("sel_ContentExpVar"));
    // A null variable becomes -1, which keeps it apart from a stored 0.
    l.ContentExpVar = var->IsNull() ? -1 : var->AsInteger();
    l.FixStr = ds->FieldByName(QStringLiteral("sel_FixStr"))->AsString();
    l.DateTimeDurFormat = ds->FieldByName(QStringLiteral("sel_DateTimeDurFormat"))->AsString();
    def.Lines.push_back(l);
  }
  return def;
}

// Vars is handed over as the stored text, not parsed as in LoadSalesExpDef. For an unknown key the
// result comes back with only its initial values.
TSalesExpDefFile ReadSalesExpDefFile(int salesExpDefKey) {
  TOrvaCltApp* app = OrvaCltApp();
  app->OpenReqSQL(QStringLiteral("sed_Vars, sed_FileName, sed_TableName from _SalesExpDefs where sed_Key = ?"),
                  {salesExpDefKey});
  TOrvaCDS* ds = app->ReqCDS();
  TSalesExpDefFile f;
  if (ds->RecordCount() == 0)
    return f;
  f.Found = true;
  f.Vars = ds->FieldByName(QStringLiteral("sed_Vars"))->AsString();
  f.FileName = ds->FieldByName(QStringLiteral("sed_FileName"))->AsString();
  f.TableName = ds->FieldByName(QStringLiteral("sed_TableName"))->AsString();
  return f;
}

void LoadStateCats(TStateCatCache& cache) {
  TOrvaCltApp* app = OrvaCltApp();
  app->OpenReqSQL(QStringLiteral("gl_StateCat, gl_Num, gl_Code from _GeoLocs where gl_StateCat > 0 order by gl_Code"));
  TOrvaCDS* ds = app->ReqCDS();
  // The rows are gathered first and given to the cache in one call, in gl_Code order. The
  // condition on gl_StateCat also leaves out rows where it is null.
  std::vector<TStateCatCache::TGeoLoc> locs;
  for (ds->First(); !ds->Eof(); ds->Next())
    locs.push_back({ds->FieldByName(QStringLiteral("gl_StateCat"))->AsInteger(),
                    ds->FieldByName(QStringLiteral("gl_Num"))->AsInteger(),
                    ds->FieldByName(QStringLiteral("gl_Code"))->AsString()});
  cache.Load(locs);
}
