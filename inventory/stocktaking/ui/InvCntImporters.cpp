/*
 * Fills a stock-taking sheet with many goods in one server request. Both importers follow one
 * path: the user chooses, the choice is written as attributes on the request's root element, the
 * request is sent under a wait window, and the reply's counts are told before the editor re-reads
 * its lines. They share DoProcessResponse and the editor pointer, which they use but do not free.
 * TMatSetImporter sends a goods set key, while TMultiMatsImporter sends a description collected by
 * TSelectMultiMatDlg.
 */
#include "inventory/stocktaking/ui/InvCntImporters.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TSelectMultiMatDlg, TForm, nullptr, [](TClassBuilder<TSelectMultiMatDlg>&) {})

namespace {

QString imU8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// False means the picker was cancelled and nothing was sent. Failures do not come back as false:
// they leave as exceptions.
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
    // The guard frees the wait window when the block is left, by return or by exception, so it is
    // gone before a count message or an error is shown.
    struct Close {
      TWaitForm* w;
      ~Close() { w->Free(); }
    } close{wait};
    try {
      app->SendRequest(InvCntInsertSetMatsReqNo, *doc);
    } catch (const EXMLError& e) {
      // An XML error is raised again inside the import's own message; other exceptions pass
      // through unchanged.
      throw Exception(Format(imU8(SInvCntImportFailed), {e.Message}));
    }
  }
  // SendRequest leaves the reply in the document that carried the request, so the counts are read
  // from the same root. If this call raises, the refresh below is skipped.
  DoProcessResponse(doc->documentElement());
  editor_->RefreshData(true);
  return true;
}

// The first count includes the repeats. With 12 and 3 the message names 12 suitable goods, 3 of
// them not added; with 12 and 0 it reports 12 added; 0 and 0 raises, as nothing matched. A reply
// of 3 and 5 is refused as inconsistent.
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

// ---- many goods by a description ----

void TSelectMultiMatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480;
  // The frame's 460 plus a margin of 10 on either side gives the width of 480; the 60 added to its
  // height leaves room for the buttons.
  ContentFrame =
      PlaceControl<TSelectMultiMatFrame>(this, this, "ContentFrame", 10, 10, 460, TSelectMultiMatFrame::BaseHeight);
  const int height = TSelectMultiMatFrame::BaseHeight + 60;
  SetDialogFrame(this, width, height);
  SetCaption(imU8(SSelectMultiMatDlgCaption));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // The checks run just for OK, so Cancel closes the dialog even with unfinished input. EAbort is
  // caught ahead of Exception so that it keeps the dialog open without a message box.
  OnCloseQuery = [this](TObject*, bool& can) {
    if (ModalResult() != mrOk)
      return;
    try {
      ContentFrame->ValidateInput();
    } catch (const EAbort&) {
      can = false;
    } catch (const Exception& e) {
      can = false;
      ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    }
  };
}

bool TSelectMultiMatDlg::Execute(TSelectMultiMatParams& params) {
  return RunDialog<TSelectMultiMatDlg>([&](TSelectMultiMatDlg* d) { d->ContentFrame->LoadFromParams(params); },
                                       [&](TSelectMultiMatDlg* d) { d->ContentFrame->SaveToParams(params); });
}

// Execute is not virtual, so the static type of the importer decides whether the set picker or
// this dialog opens.
bool TMultiMatsImporter::Execute() {
  TInvCntArtParams& sheet = editor_->CntParams();
  TICASelectMultiMatParams p;
  // The sheet's own warehouse is preset and fixed, as are the service condition and the order; the
  // activity check is shown and starts at 0. The dialog writes the user's choices back into the
  // same object.
  p.SingleStock = true;
  p.StockKey = sheet.StockKey;
  p.StockFixed = true;
  p.ServiceCond = 1;
  p.ServiceCondFixed = true;
  p.OrderByName = false;
  p.OrderFixed = true;
  p.ActivityCheckVisible = true;
  p.ActivityCheck = 0;
  if (!TSelectMultiMatDlg::Execute(p))
    return false;
  RequestInsert(p);
  return true;
}

void TMultiMatsImporter::WriteRequest(const TICASelectMultiMatParams& p, const TDOMNode& root) const {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the goods import needs the application object"));
  root.setAttribute(QStringLiteral("InvCntArtKey"), editor_->CntParams().SheetKey);
  root.setAttribute(QStringLiteral("Kind"), p.SearchKind);
  // The server reads the code pattern as typed, "*" and "?" its wildcards.
  QString typed = p.CodeSrch;
  // Works on a copy, so the caller's parameters stay as typed: "12%_" is sent as "12*?".
  typed.replace(QLatin1Char('%'), QLatin1Char('*')).replace(QLatin1Char('_'), QLatin1Char('?'));
  const std::pair<const char*, QString> texts[] = {
      {"StCode", p.StCode}, {"EndCode", p.EndCode}, {"NameSrch", p.NameSrch}, {"CodeSrch", typed}};
  // An empty text is left out rather than sent as an empty attribute, as are BatchedOnly and
  // UnitNum below when their flags are off.
  for (const auto& [name, value] : texts)
    if (!value.isEmpty())
      root.setAttribute(QString::fromLatin1(name), EscapeXMLText(value));
  if (p.BatchedOnly)
    root.setAttribute(QStringLiteral("BatchedOnly"), true);
  if (p.SingleUnit)
    root.setAttribute(QStringLiteral("UnitNum"), p.UnitNum);
  const TSysInf& inf = app->SysInf();
  root.setAttribute(QStringLiteral("ActivityCtrl"), p.ActivityCheck);
  // The dates sent are the bounds of the fiscal year, not the sheet's date, and go as plain
  // numbers, free of any date format.
  root.setAttribute(QStringLiteral("StDate"), double(inf.CurFYStart));
  root.setAttribute(QStringLiteral("EndDate"), double(inf.GetFiscalYearEnd()));
  root.setAttribute(QStringLiteral("FrameWhereClause"), EscapeXMLText(editor_->CntParams().DetWhereClause));
}

// Can be called without the dialog, given filled parameters. The request is written in full before
// the wait window opens.
void TMultiMatsImporter::RequestInsert(const TICASelectMultiMatParams& p) {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: the goods import needs the application object"));
  auto doc = app->CreateRequestDoc();
  WriteRequest(p, doc->documentElement());
  {
    TWaitForm* wait = ShowWaitForm(nullptr, imU8(SInvCntImportWaitMats));
    struct Close {
      TWaitForm* w;
      ~Close() { w->Free(); }
    } close{wait};
    try {
      app->SendRequest(InvCntInsertMultiMatReqNo, *doc);
    } catch (const EXMLError& e) {
      throw Exception(Format(imU8(SInvCntImportFailed), {e.Message}));
    }
  }
  DoProcessResponse(doc->documentElement());
  editor_->RefreshData(true);
}
