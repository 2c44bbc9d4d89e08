#include "fileio/ui/ExpDefClient.h"

#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/WExpVar.h"
#include "platform/xml/DOMDocument.h"

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

}  // namespace

void StoreExpVarsAfterRun(int key, int mode, TWExpVarComp& vars) {
  AdvanceExpVars(*vars.ExpVars());
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  root.setAttribute(attr(ExpDefRequests::KeyAttr), key);
  root.setAttribute(attr(ExpDefRequests::DfmAttr), EscapeXMLText(WriteExpVarsText(vars)));
  root.setAttribute(attr(ExpDefRequests::ModeAttr), mode);
  app->SendRequest(ExpDefRequests::SaveVarsReqNo, *doc);
}

int CopySalesExpDef(int salesExpDefKey) {
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  doc->documentElement().setAttribute(attr(ExpDefRequests::SalesKeyAttr), salesExpDefKey);
  app->SendRequest(ExpDefRequests::CopySalesExpDefReqNo, *doc);
  return GetXMLAttrInt(doc->documentElement(), attr(ExpDefRequests::NewCodeAttr));
}
