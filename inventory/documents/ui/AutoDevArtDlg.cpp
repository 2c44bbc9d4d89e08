/*
 * Gathers a selection of inventory sheets and a document header, and sends both to the server in
 * one request that makes the document. Execute drives the steps in a fixed order: rights,
 * InitData, the modal form, TakeHeader, AskToGo, SendRequest. The selection lives in params_,
 * which Confirm fills as the form closes on OK, and the header in the dialog's own fields. Later
 * steps read both after the form has closed, so the object must outlive ShowModal.
 */
#include "inventory/documents/ui/AutoDevArtDlg.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/OtherSWArtVerifier.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "inventory/base/AutoDevArtRequests.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/MainCommands.h"

#include <QStringList>

namespace {

QString adadText(const char* s) { return QString::fromUtf8(s); }

// Gives a reference, so callers need no null test; an application object of another class raises
// here.
TAccCltApp& adadApp() {
  auto* a = dynamic_cast<TAccCltApp*>(OrvaCltApp());
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no accounting application"));
  return *a;
}

}  // namespace

VIVUR_DEFINE_CLASS(TAutoDevArtDlg, TForm, CreatableFactory<TAutoDevArtDlg>(), [](TClassBuilder<TAutoDevArtDlg>& b) {
  b.Method("FormCloseQuery", &TAutoDevArtDlg::FormCloseQuery);
})

void TAutoDevArtParams::WriteSheets(const TDOMNode& s) const {
  s.setAttribute(QStringLiteral("SingleFY"), SingleFY);
  // Dates go out as whole day numbers: the int cast drops the time of day, so 45000.75 is written
  // as 45000.
  s.setAttribute(QStringLiteral("FYDate"), double(int(FYDate)));
  s.setAttribute(QStringLiteral("StDate"), double(int(StDate)));
  s.setAttribute(QStringLiteral("EndDate"), double(int(EndDate)));
  s.setAttribute(QStringLiteral("StArtNum"), StArtNum);
  s.setAttribute(QStringLiteral("EndArtNum"), EndArtNum);
  s.setAttribute(QStringLiteral("AllDepts"), AllDepts);
  s.setAttribute(QStringLiteral("Dept"), Dept);
  s.setAttribute(QStringLiteral("AllStocks"), AllStocks);
  s.setAttribute(QStringLiteral("Stock"), Stock);
  // The kinds travel as integers, whatever the text held.
  QStringList kinds;
  // Parts that are not positive integers are dropped: "3, x,,-1,07" is sent as "3,7". If none is
  // left, the attribute is written empty.
  for (const QString& part : ArtKindKeys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int key = part.trimmed().toInt(&ok);
    if (ok && key > 0)
      kinds << QString::number(key);
  }
  s.setAttribute(QStringLiteral("Kinds"), kinds.join(QLatin1Char(',')));
}

TAutoDevArtDlg::TAutoDevArtDlg(TComponent* owner) : TForm(owner), params_(std::make_unique<TAutoDevArtParams>()) {}

TAutoDevArtDlg::~TAutoDevArtDlg() = default;

void TAutoDevArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 616, height = 490;
  SetDialogFrame(this, width, height);
  SetCaption(adadText(SAutoDevArtCaption));
  rg_Kind = PlaceControl<TRadioGroup>(this, this, "rg_Kind", 8, 8, width - 16, 70);
  rg_Kind->SetCaption(QString::fromUtf8(" نوع سند "));
  // The order matters: index 0 and index 1 stand for ForOutDev false and true in InitData, Confirm
  // and AskToGo.
  rg_Kind->Items()->Add(adadText(SAutoDevArtInDev));
  rg_Kind->Items()->Add(adadText(SAutoDevArtOutDev));
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg",
                                   "عمليات منعكس شده در برگههاي زير مورد پردازش قرار خواهند گرفت: ", 8, 86, width - 16);
  ContentFrame = PlaceControl<TBaseInvArtParamsFrame>(this, this, "ContentFrame", 8, 110, 600, 330);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TAutoDevArtDlg::InitData() {
  rg_Kind->SetItemIndex(ForOutDev ? 1 : 0);
  // Only the operational and verified sheets count, without the opening's
  // own processing: the frame shows neither choice.
  params_->ArtStates = 6;
  params_->ProcessOpenning = false;
  // Loaded after the two fixed values are set, so the frame starts from them.
  ContentFrame->LoadFromParams(*params_);
  TBaseInvArtParamsFrame* f = ContentFrame;
  // Takes controls of different classes in one call and passes over null ones.
  const auto hide = [](auto*... controls) { (..., (controls ? controls->SetVisible(false) : void())); };
  hide(f->lbl_StSeriesNum, f->edt_StSeriesNum, f->lbl_EndSeriesNum, f->edt_EndSeriesNum, f->lbl_ICStCode,
       f->edt_ICStCode, f->lbl_ICEndCode, f->edt_ICEndCode, f->lbl_ICCodePat, f->edt_ICCodePat, f->lbl_ArtStates,
       f->clb_ArtStates, f->cb_ProcessOpenning, f->msg_FactoredCtrl, f->lbl_FactoredCtrl, f->cb_FactoredCtrl);
}

// Validation comes first: if it raises, ForOutDev and params_ are still as they were.
void TAutoDevArtDlg::Confirm() {
  ContentFrame->ValidateInput();
  ForOutDev = rg_Kind->ItemIndex() == 1;
  ContentFrame->SaveToParams(*params_);
  // Set again because SaveToParams has just written to the same object, and the user cannot see
  // the controls for these two values.
  params_->ProcessOpenning = false;
  params_->ArtStates = 6;
}

// Cancel closes without any check. On OK, an exception from Confirm keeps the form open with its
// input; EAbort does so without a message, and its handler must stand before the one for its base
// class Exception.
void TAutoDevArtDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  try {
    Confirm();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

void TAutoDevArtDlg::TakeHeader() {
  TAccCltApp& a = adadApp();
  // When all departments are selected there is no single one to suggest, so the user's own is
  // passed instead.
  const TSWArtsTarget t = AskNewAccArtHeader(params_->AllDepts ? a.GetUserInf().Dept : params_->Dept, 0);
  Dept = t.Dept;
  Date = t.Date;
  Desc = t.Desc;
  ODesc = t.OtherDesc;
  Kind = t.Kind;
  RefNum = t.RefNum;
  State = t.State;
}

bool TAutoDevArtDlg::AskToGo() {
  TAccCltApp& a = adadApp();
  // Asked when the sheets are not limited to the header's department: for all departments, or for
  // sheets of department 3 with a header in 5. If both are 5, only the final confirmation appears.
  // An answer other than Yes stops the run.
  if ((params_->AllDepts || params_->Dept != Dept) &&
      ShowMessageDlg(adadText(SAutoDevArtDeptMismatch), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  // The date is turned into the solar calendar for display only; the request sends the plain day
  // number.
  const QString text = FormatV(adadText(SAutoDevArtConfirm), rg_Kind->Items()->Strings(ForOutDev ? 1 : 0),
                               SolarDateToStr(DateTimeToSolar(Date)), Desc, a.GetDeptName(Dept));
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TAutoDevArtDlg::SendRequest() {
  TAccCltApp& a = adadApp();
  {
    // The destructor puts the cursor back even if the request raises. The block ends before the
    // closing message, so that box appears with the former cursor.
    const int before = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    struct Restore {
      int c;
      ~Restore() { Screen::SetCursor(c); }
    } restore{before};
    ProcessMessages();
    auto doc = a.CreateRequestDoc();
    const TDOMNode r = doc->documentElement();
    r.setAttribute(QStringLiteral("ForOutDev"), ForOutDev);
    r.setAttribute(QStringLiteral("Date"), double(int(Date)));
    // An empty description is left out, so the server sees no attribute instead of an empty one.
    if (!Desc.isEmpty())
      r.setAttribute(QStringLiteral("Desc"), EscapeXMLText(Desc));
    if (!ODesc.isEmpty())
      r.setAttribute(QStringLiteral("ODesc"), EscapeXMLText(ODesc));
    r.setAttribute(QStringLiteral("Kind"), Kind);
    r.setAttribute(QStringLiteral("State"), State);
    r.setAttribute(QStringLiteral("Dept"), Dept);
    r.setAttribute(QStringLiteral("RefNum"), RefNum);
    // The selection gets an element of its own because it also has a Dept attribute, which on the
    // root would overwrite the header's.
    params_->WriteSheets(r.appendChild(doc->createElement(QStringLiteral("Sheets"))));
    a.SendRequest(AutoDevArtRequests::AutoDevArtReqNo, *doc);
    // The reply comes back in the same document, so the root is fetched anew; r was taken from the
    // request.
    const TDOMNode reply = doc->documentElement();
    Key = GetXMLAttrInt(reply, QStringLiteral("Key"));
    Num = GetXMLAttrInt(reply, QStringLiteral("Num"));
    NumInDept = GetXMLAttrInt(reply, QStringLiteral("NumInDept"));
  }
  ShowMessageDlg(FormatV(adadText(SAutoDevArtDone), Num, NumInDept, Key, a.ArtKeyToBaseNum(Key)), mtInformation,
                 MsgBtn(mbOK));
}

bool TAutoDevArtDlg::Execute() {
  // Both checks run before the dialog is created, so a user without the right is stopped before
  // filling anything in.
  TArtDispatcher::CheckNewArtAllowed(0);
  adadApp().RequireRight(AutoDevArtRequests::FacAutoDevArt);
  auto* dlg = Create<TAutoDevArtDlg>(nullptr);
  // Frees the dialog on each way out, including the early returns and exceptions from the later
  // steps.
  struct Guard {
    TAutoDevArtDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->InitData();
  // mrOk means that Confirm has succeeded, so params_ and ForOutDev are ready for the steps below.
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->TakeHeader();
  if (!dlg->AskToGo())
    return false;
  dlg->SendRequest();
  return true;
}

// The result of Execute is dropped, so the menu command does not tell a cancelled run from a
// finished one.
void RegisterAutoDevArtCommand() {
  RegisterMainCommand(QStringLiteral("mi_AutoDevArt"), [] { TAutoDevArtDlg::Execute(); });
}
