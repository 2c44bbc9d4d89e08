#include "inventory/stocktaking/ui/InvCntImporters.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

namespace {

QString imU8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

bool TMatSetImporter::Execute() {
  int setKey = 0;
  if (!SelectMatSet(setKey))
    return false;
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the goods import needs the application object"));
  TInvCntArtParams& p = editor_->CntParams();
  auto doc = app->CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QStringLiteral("InvCntArtKey"), p.SheetKey);
  root.setAttribute(QStringLiteral("SetKey"), setKey);
  root.setAttribute(QStringLiteral("FrameWhereClause"), EscapeXMLText(p.DetWhereClause));
  {
    TWaitForm* wait = ShowWaitForm(nullptr, imU8(SInvCntImportWaitSet));
    struct Close {
      TWaitForm* w;
      ~Close() { w->Free(); }
    } close{wait};
    try {
      app->SendRequest(InvCntInsertSetMatsReqNo, *doc);
    } catch (const EXMLError& e) {
      throw Exception(Format(imU8(SInvCntImportFailed), {e.Message}));
    }
  }
  DoProcessResponse(doc->documentElement());
  editor_->RefreshData(true);
  return true;
}

void TMatSetImporter::DoProcessResponse(const TDOMNode& reply) {
  const int all = GetXMLAttrInt(reply, QStringLiteral("MatsToInsertCount"));
  const int errors = GetXMLAttrInt(reply, QStringLiteral("MatsErrorCnt"));
  if (all < errors)
    throw Exception(QStringLiteral("TMatSetImporter.DoProcessResponse: Invalid Error Count."));
  if (errors > 0)
    ShowMessageDlg(Format(imU8(SInvCntImportSomeRepeated), {all, errors}), mtInformation, MsgBtn(mbOK));
  else if (all == 0)
    throw Exception(imU8(SInvCntImportNone));
  else
    ShowMessageDlg(Format(imU8(SInvCntImportDone), {all}), mtInformation, MsgBtn(mbOK));
}
