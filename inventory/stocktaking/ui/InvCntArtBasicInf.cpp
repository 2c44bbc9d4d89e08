/*
 * Registers a counted stock-taking sheet as inventory documents from the client's side. Execute()
 * runs the steps in a fixed order: choose the document kind, gather the header in an editor that
 * is never saved, confirm, then send one XML request and show the reply. The fields of
 * TInvCntArtBasicInf carry the data through all of them. The confirmation dialog loads from that
 * object and writes its limit and line descriptions back while closing with OK, so they are in
 * place before the request is written.
 */
#include "inventory/stocktaking/ui/InvCntArtBasicInf.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/stocktaking/InvCntRegister.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvCntArtInsertConfirmDlg, TForm, nullptr, [](TClassBuilder<TInvCntArtInsertConfirmDlg>& b) {
  b.Method("FormCloseQuery", &TInvCntArtInsertConfirmDlg::FormCloseQuery);
  b.Method("cb_LimitedTransCountClick", &TInvCntArtInsertConfirmDlg::cb_LimitedTransCountClick);
})

namespace {

QString cbiU8(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception, so callers can use the reference without a
// test of their own.
TAccCltApp& cbiApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the stock-taking registration needs the application object"));
  return *a;
}

}  // namespace

// Without an editor the key keeps its default, and Execute() returns false before anything uses
// it.
TInvCntArtBasicInf::TInvCntArtBasicInf(TInvCntArtCDSFrame* editor) : editor_(editor) {
  if (editor_)
    InvCntArtKey = editor_->CntParams().SheetKey;
}

// The short-circuit order is needed: the confirmation shows the header read before it, and a
// cancel at either step returns false with nothing sent. Other failures leave as exceptions.
bool TInvCntArtBasicInf::Execute() {
  if (!editor_ || !ReadNewSheetInf() || !ConfirmInsert())
    return false;
  RequestInsertInvArts();
  return true;
}

bool TInvCntArtBasicInf::ReadNewSheetInf() {
  const TInvCntArtParams& p = editor_->CntParams();
  int code = 0;
  // The class's first kind that is not disabled; without one the kind
  // choice says so.
  if (!SelectInvArtKindByDlg(CountingInvArtClass, code, true, KindKey))
    return false;
  // Freed by the guard below on each way out, including the early return and a thrown date error;
  // TakeHeader() has to copy what is needed before that.
  auto* frame = Create<TCountingInvArtCDSFrame>();
  // Never saved: the editor only gathers the header.
  Finally free{[frame] { frame->Free(); }};
  try {
    // EAbort is the silent exception, so it ends the registration quietly as a cancel; anything
    // else passes on to the caller.
    frame->PrepareNewCountSheet(KindKey, p.StockKey, p.SheetDate);
  } catch (const EAbort&) {
    return false;
  }
  TakeHeader(*frame);
  // Both dates are cut to whole days, so the time of day plays no part: 45000.25 against a sheet
  // of 45000.75 passes, 44999.9 is refused.
  if (int(Date) < int(p.SheetDate))
    throw Exception(cbiU8(SInvCntRegisterEarlyDate));
  return true;
}

// The base class fills the header first, then the sheet's warehouse replaces whatever the frame
// held. The name is looked up for that key, for example "(1) s", and is empty if no row is found.
void TInvCntArtBasicInf::TakeHeader(TBaseInvArtCDSFrame& frame) {
  TInvSheetHeaderInf::TakeHeader(frame);
  StockKey = editor_ ? editor_->CntParams().StockKey : StockKey;
  TReqQuery q(cbiApp(), QStringLiteral("st_Code, st_Name from _Stocks where st_Key = ?"), {qpInt(StockKey)});
  StockName = q.HasRow() ? QStringLiteral("(%1) %2").arg(q.Text(0), q.Text(1)) : QString();
}

bool TInvCntArtBasicInf::ConfirmInsert() {
  auto* dlg = Create<TInvCntArtInsertConfirmDlg>(nullptr);
  Finally free{[dlg] { dlg->Free(); }};
  // The fields are loaded before target_ is set. Without target_, FormCloseQuery would let OK
  // close the dialog and save nothing.
  dlg->LoadFrom(*this);
  dlg->target_ = this;
  return dlg->ShowModal() == mrOk;
}

void TInvCntArtBasicInf::WriteRequest(const TDOMNode& r) const {
  // Texts are escaped (the server unescapes them); numbers go as they are.
  const auto text = [&r](const char* name, const QString& v) {
    r.setAttribute(QString::fromLatin1(name), EscapeXMLText(v));
  };
  const auto num = [&r](const char* name, int v) { r.setAttribute(QString::fromLatin1(name), v); };
  num("InvCntArtKey", InvCntArtKey);
  num("InvArtKind", KindKey);
  // Sent as a whole day, without the time part.
  r.setAttribute(QStringLiteral("ArtDate"), double(int(Date)));
  num("ArtSeries", Series);
  text("InvArtNum", Num);
  text("ArtDesc", Desc);
  text("ArtODesc", ODesc);
  num("ArtDept", Dept);
  text("ArtRefNum", RefNum);
  text("InvArtRefNum", InvRefNum);
  text("InvArtONum", InvONum);
  num("OppAccKey", OppAccKey);
  // Attribute names count from 1 and the array from 0: OppDetKeys[0] goes out as OppDet1Key, the
  // last as OppDet5Key.
  for (int i = 0; i < 5; ++i)
    r.setAttribute(QStringLiteral("OppDet%1Key").arg(i + 1), OppDetKeys[i]);
  text("OppDesc", OppDesc);
  text("OppODesc", OppODesc);
  num("LmtdTransCount", LmtdTransCount);
  text("InDesc", InDesc);
  text("OutDesc", OutDesc);
}

void TInvCntArtBasicInf::RequestInsertInvArts() {
  TAccCltApp& a = cbiApp();
  auto doc = a.CreateRequestDoc();
  WriteRequest(doc->documentElement());
  {
    // The inner block ends before the result dialog opens, so the earlier cursor is back by then,
    // and also when the request throws. The dialog reads the same document that was sent.
    const int before = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    Finally restore{[before] { Screen::SetCursor(before); }};
    a.SendRequest(InvCntRegisterReqNo, *doc);
  }
  TGeneratedInvArtsDlg::Execute(doc->documentElement());
}

// ---- the confirmation dialog ----

TInvCntArtInsertConfirmDlg::TInvCntArtInsertConfirmDlg(TComponent* owner) : TForm(owner) {}

void TInvCntArtInsertConfirmDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 420;
  SetDialogFrame(this, width, height);
  SetCaption(cbiU8(SInvCntInsertTitle));
  SetPosition(poMainFormCenter);
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg", SInvCntInsertConfirm, 10, 8, width - 20);
  mm_Summary = PlaceControl<TMemo>(this, this, "mm_Summary", 10, 30, width - 20, 220);
  mm_Summary->SetReadOnly(true);
  cb_LimitedTransCount =
      PlaceCaptioned<TCheckBox>(this, this, "cb_LimitedTransCount", "تعداد سطرهاي برگه محدود باشد", 280, 262, 230);
  lbl_TransCount = PlaceCaptioned<TLabel>(this, this, "lbl_TransCount", "حداکثر تعداد سطرهاي هر برگه: ", 100, 262, 170);
  edt_TransCount = PlaceControl<TSpinEdit>(this, this, "edt_TransCount", 10, 258, 80, 24);
  // Zero is allowed in the box because it stands for no limit while the check box is clear;
  // SaveTo() refuses it once the box is ticked.
  edt_TransCount->SetMinValue(0);
  edt_TransCount->SetMaxValue(1000000);
  cb_LimitedTransCount->OnClick = [this](TObject* s) { cb_LimitedTransCountClick(s); };
  lbl_OutTransDesc = PlaceCaptioned<TLabel>(this, this, "lbl_OutTransDesc", "شرح سطرهاي كسري", 400, 296, 110);
  edt_OutTransDesc = PlaceControl<TEdit>(this, this, "edt_OutTransDesc", 10, 292, 380, 24);
  lbl_InTransDesc = PlaceCaptioned<TLabel>(this, this, "lbl_InTransDesc", "شرح سطرهاي مازاد", 400, 328, 110);
  edt_InTransDesc = PlaceControl<TEdit>(this, this, "edt_InTransDesc", 10, 324, 380, 24);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  btn_OK->SetCaption(cbiU8("تصويب"));
  btn_Cancel->SetCaption(cbiU8("لغو"));
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Called by hand to give the count box its first enabled state before any click.
  cb_LimitedTransCountClick(nullptr);
}

void TInvCntArtInsertConfirmDlg::LoadFrom(const TInvCntArtBasicInf& inf) {
  QString summary = inf.SummaryText();
  // The summary separates its lines with carriage returns, which are turned into line feeds for
  // the memo.
  mm_Summary->SetText(summary.replace(QLatin1Char('\r'), QLatin1Char('\n')));
  cb_LimitedTransCount->SetChecked(inf.LmtdTransCount > 0);
  edt_TransCount->SetValue(inf.LmtdTransCount);
  edt_OutTransDesc->SetText(inf.OutDesc);
  edt_InTransDesc->SetText(inf.InDesc);
  // Brings the count box in line with the loaded value without relying on SetChecked to raise the
  // click event.
  cb_LimitedTransCountClick(nullptr);
}

// The limit is checked before the first assignment, so a refusal leaves inf as it was. Ticked with
// 0 throws, ticked with 50 stores 50, and unticked with 50 stores 0.
void TInvCntArtInsertConfirmDlg::SaveTo(TInvCntArtBasicInf& inf) const {
  const bool limited = cb_LimitedTransCount->Checked();
  if (limited && edt_TransCount->Value() < 1)
    throw Exception(cbiU8(SClosingGenNoLimit));
  inf.LmtdTransCount = limited ? edt_TransCount->Value() : 0;
  inf.OutDesc = edt_OutTransDesc->GetText();
  inf.InDesc = edt_InTransDesc->GetText();
}

void TInvCntArtInsertConfirmDlg::cb_LimitedTransCountClick(TObject*) {
  lbl_TransCount->SetEnabled(cb_LimitedTransCount->Checked());
  edt_TransCount->SetEnabled(cb_LimitedTransCount->Checked());
}

// Saves on OK only; a cancel closes without touching the target. If SaveTo() throws, the message
// is shown and the dialog stays open with the entries intact, so the user can correct them.
void TInvCntArtInsertConfirmDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || !target_)
    return;
  try {
    SaveTo(*target_);
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}
