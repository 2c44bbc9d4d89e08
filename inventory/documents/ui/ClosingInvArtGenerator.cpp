/*
 * Creates closing stock sheets in one guided run: the closing sheet editor supplies a header, a
 * dialog asks which goods to include and how to split the lines, the server makes the sheets and a
 * memo lists them. One TClosingInvArtGenerator carries the data through: ReadHeader fills it,
 * LoadFrom shows it, SaveTo updates it when the dialog closes with OK, and SendRequest sends it.
 * The order matters, since each step reads what the one before left there. Cancelling the kind
 * choice or the dialog ends the run without a request.
 */
#include "inventory/documents/ui/ClosingInvArtGenerator.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/NumberWords.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TClosingInvArtConfirmDlg, TForm, nullptr, [](TClassBuilder<TClosingInvArtConfirmDlg>& b) {
  b.Method("FormCloseQuery", &TClosingInvArtConfirmDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TGeneratedInvArtsDlg, TForm, nullptr, [](TClassBuilder<TGeneratedInvArtsDlg>&) {})

namespace {

QString cigText(const char* s) { return QString::fromUtf8(s); }

// Raises instead of returning null, so callers can use the result without a check.
TAccCltApp& cigApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no accounting application"));
  return *a;
}

// A field the definitions do not have reads as empty.
QString cigText(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsString() : QString();
}

// A missing data set, a missing field and a null all give 0, which the code below treats as no
// key.
int cigInt(TDataSet* ds, const char* name) {
  TField* f = ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- the generator ----

bool TClosingInvArtGenerator::ReadHeader() {
  // The frame serves only as the source of the header and is freed on every way out, so TakeHeader
  // has to copy all that is needed before this method returns.
  auto* frame = Create<TClosingInvArtCDSFrame>();
  Finally free{[frame] { frame->Free(); }};
  try {
    // A cancelled kind choice starts no sheet: there is no header to read.
    if (!frame->PrepareNewClosingSheet())
      return false;
  } catch (const EAbort&) {
    // EAbort is the silent exception of a cancelled action, so it counts as a cancel. Other
    // exceptions go on to the caller.
    return false;
  }
  TakeHeader(*frame);
  return true;
}

void TClosingInvArtGenerator::TakeHeader(TClosingInvArtCDSFrame& frame) {
  TInvSheetHeaderInf::TakeHeader(frame);
  // The sheet's description is the first proposal for the line text; the user can change it in the
  // confirmation dialog without touching Desc.
  TransDesc = Desc;
}

// Copies values out of two data sets, the sheet's header and its general counterparty line, so the
// result does not depend on the frame's lifetime. The number is kept as text, the series as an
// integer.
void TInvSheetHeaderInf::TakeHeader(TBaseInvArtCDSFrame& frame) {
  TDataSet* h = frame.DynCDS.get();
  TDataSet* opp = frame.GenOppTransCDS();
  KindKey = cigInt(h, "iart_InvArtKindKey");
  StockKey = cigInt(h, "iart_StockKey");
  StockName = cigText(h, "iart_StockName");
  TField* date = h ? h->FindField(QStringLiteral("art_Date")) : nullptr;
  // A date of 0 stands for a missing or null sheet date.
  Date = date && !date->IsNull() ? date->AsDateTime() : TDateTime(0);
  Series = cigInt(h, "iart_Series");
  Num = cigText(h, "iart_Num");
  Desc = cigText(h, "art_Desc");
  ODesc = cigText(h, "art_OtherDesc");
  Dept = cigInt(h, "art_Dept");
  RefNum = cigText(h, "art_RefNum");
  InvRefNum = cigText(h, "iart_RefNum");
  InvONum = cigText(h, "iart_OtherNum");
  OppAccKey = cigInt(opp, "tr_AccKey");
  OppAccCode = cigText(opp, "tr_AccCode");
  for (int i = 0; i < 5; ++i) {
    // Field names count from 1 and the arrays from 0: i = 0 reads tr_Det1Key and tr_Det1Code.
    const QByteArray n = QByteArray::number(i + 1);
    OppDetKeys[i] = cigInt(opp, QByteArray("tr_Det" + n + "Key").constData());
    OppDetCodes[i] = cigText(opp, QByteArray("tr_Det" + n + "Code").constData());
  }
  OppDesc = cigText(opp, "tr_Desc");
  OppODesc = cigText(opp, "tr_OtherDesc");
}

QString TInvSheetHeaderInf::SummaryText() const {
  QString dets;
  // Only details with a key get a line, and each keeps its own position number. Keys 7, 0, 9, 0, 0
  // give two lines, numbered 1 and 3.
  for (int i = 0; i < 5; ++i)
    if (OppDetKeys[i] > 0)
      dets += FormatV(cigText(SClosingGenDetLine), i + 1, OppDetCodes[i]);
  TAccCltApp* a = AccCltApp();
  return FormatV(cigText(SClosingGenSummary), SolarDateToStr(DateTimeToSolar(Date)), Series, Num, StockName, Desc,
                 a ? a->GetDeptName(Dept) : QString(), RefNum, InvRefNum, InvONum, OppAccCode, dets, OppDesc);
}

void TClosingInvArtGenerator::WriteRequest(const TDOMNode& r) const {
  // Texts are escaped (the server unescapes them); numbers go as they are.
  const auto text = [&r](const char* name, const QString& v) {
    r.setAttribute(QString::fromLatin1(name), EscapeXMLText(v));
  };
  const auto raw = [&r](const char* name, const QString& v) { r.setAttribute(QString::fromLatin1(name), v); };
  const auto num = [&r](const char* name, int v) { r.setAttribute(QString::fromLatin1(name), QString::number(v)); };
  num("InvArtKind", KindKey);
  num("Stock", StockKey);
  // The date goes as its whole day number, so a time of day is dropped.
  num("Date", int(Date));
  num("Series", Series);
  raw("Num", Num);
  text("Desc", Desc);
  text("ODesc", ODesc);
  num("Dept", Dept);
  raw("RefNum", RefNum);
  raw("InvRefNum", InvRefNum);
  raw("InvONum", InvONum);
  num("OppAccKey", OppAccKey);
  for (int i = 0; i < 5; ++i)
    r.setAttribute(QStringLiteral("OppDet%1Key").arg(i + 1), QString::number(OppDetKeys[i]));
  text("OppDesc", OppDesc);
  text("OppODesc", OppODesc);
  // The set and the code range are both sent whatever CondKind is, so the values of a condition
  // that was not chosen go out as the generator held them.
  num("CondKind", CondKind);
  // 0 means that the number of lines per sheet is not limited.
  num("Limit", Limit);
  num("SetKey", SetKey);
  text("TransDesc", TransDesc);
  text("StCode", StCode);
  text("EndCode", EndCode);
  text("CodePat", CodePat);
  num("MeanFin", MeanFin ? 1 : 0);
}

void TClosingInvArtGenerator::SendRequest() {
  TAccCltApp& a = cigApp();
  auto doc = a.CreateRequestDoc();
  WriteRequest(doc->documentElement());
  {
    // The inner block ends before the reply is shown, so the wait form is gone and the cursor
    // restored when the result dialog opens. The same holds when the request raises.
    TWaitForm* wait = ShowWaitForm(nullptr, cigText(SClosingGenWait));
    const int before = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    Finally restore{[wait, before] {
      Screen::SetCursor(before);
      wait->Free();
    }};
    a.SendRequest(ClosingInvArtRequests::ClosingInvArtGenerateReqNo, *doc);
  }
  // The reply is read from the same document that carried the request, so nothing may use the
  // request's attributes after the call.
  ShowGeneratedInvArts(doc->documentElement());
}

// ---- the confirmation dialog ----

TClosingInvArtConfirmDlg::TClosingInvArtConfirmDlg(TComponent* owner) : TForm(owner) {}

// Builds the controls in code and connects their handlers. LoadFrom needs them all in place, so it
// can be called only after this method has run.
void TClosingInvArtConfirmDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 560, height = 560;
  SetDialogFrame(this, width, height);
  SetCaption(cigText(SClosingGenTitle));
  SetPosition(poMainFormCenter);
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg", "تاييد تشكيل برگه موجودي انتهاي دوره با مشخصات زير: ", 10, 8,
                                   width - 20);
  mm_Summary = PlaceControl<TMemo>(this, this, "mm_Summary", 10, 30, width - 20, 200);
  mm_Summary->SetReadOnly(true);
  rg_MatCond = PlaceControl<TRadioGroup>(this, this, "rg_MatCond", 10, 238, width - 20, 50);
  rg_MatCond->SetCaption(QString::fromUtf8(" كالاهايي كه در برگه(هاي) موجودي انتهاي دوره لحاظ ميشوند "));
  rg_MatCond->SetColumns(3);
  for (const char* item : {"تمام كالاها", "كالاهاي يك مجموعه", "محدودهاي از كالاها"})
    rg_MatCond->Items()->Add(QString::fromUtf8(item));
  // The item positions are the values of CondKind: 0 all goods, 1 the goods of a set, 2 a range of
  // codes. Reordering the items would change what is sent.
  rg_MatCond->SetItemIndex(0);
  rg_MatCond->OnClick = [this](TObject* s) { rg_MatCondClick(s); };
  lbl_Set = PlaceCaptioned<TLabel>(this, this, "lbl_Set", "مجموعه کالا: ", 440, 300, 110);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 100, 296, 330, 24);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TBitBtn>(this, this, "btn_Set", 60, 296, 32, 24);
  btn_Set->SetHint(QString::fromUtf8("تعريف مجموعههاي كالا"));
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  lbl_StCode = PlaceCaptioned<TLabel>(this, this, "lbl_StCode", "محدوده كد كالا از", 440, 332, 110);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StCode", 300, 328, 130, 24);
  lbl_EndCode = PlaceCaptioned<TLabel>(this, this, "lbl_EndCode", "تا", 260, 332, 30);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_EndCode", 120, 328, 130, 24);
  lbl_CodePat = PlaceCaptioned<TLabel>(this, this, "lbl_CodePat", "الگوي كد كالا", 440, 364, 110);
  edt_CodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_CodePat", 300, 360, 130, 24);
  edt_CodePat->SetAllowPattern(true);
  // Each handler captures its own edit by value, so the picked code returns to the field whose
  // button was pressed. An edit without a button is skipped.
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode, edt_CodePat})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      b->SetHint(QString::fromUtf8("انتخاب كالا"));
      b->OnClick = [this, e](TObject*) { mat_CodeBtnClick(e); };
    }
  cb_Limit = PlaceCaptioned<TCheckBox>(this, this, "cb_Limit", "تعداد سطرهاي برگه محدود باشد", 300, 400, 250);
  lbl_Limit = PlaceCaptioned<TLabel>(this, this, "lbl_Limit", "حداکثر تعداد سطرهاي هر برگه: ", 100, 400, 190);
  edt_Limit = PlaceControl<TSpinEdit>(this, this, "edt_Limit", 10, 396, 80, 24);
  edt_Limit->SetMinValue(0);
  edt_Limit->SetMaxValue(1000000);
  lbl_TransDesc = PlaceCaptioned<TLabel>(this, this, "lbl_TransDesc", "شرح سطرهاي برگه", 440, 436, 110);
  edt_TransDesc = PlaceControl<TEdit>(this, this, "edt_TransDesc", 10, 432, 420, 24);
  cb_MeanFin = PlaceCaptioned<TCheckBox>(this, this, "cb_MeanFin", SClosingGenMeanFin, 10, 468, width - 20);
  // Both check boxes share the handler.
  cb_Limit->OnClick = cb_MeanFin->OnClick = [this](TObject* s) { cb_LimitClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  btn_OK->SetCaption(QString::fromUtf8("تصويب"));
  btn_Cancel->SetCaption(QString::fromUtf8("لغو"));
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Both handlers ignore their argument, so they can be called directly to bring the enabled state
  // in line with the initial choices.
  rg_MatCondClick(nullptr);
  cb_LimitClick(nullptr);
}

void TClosingInvArtConfirmDlg::LoadFrom(const TClosingInvArtGenerator& g) {
  QString summary = g.SummaryText();
  // The summary separates its lines with carriage returns; the memo is given line feeds instead.
  mm_Summary->SetText(summary.replace(QLatin1Char('\r'), QLatin1Char('\n')));
  cb_MeanFin->SetChecked(g.MeanFin);
  cb_Limit->SetChecked(g.Limit > 0);
  edt_Limit->SetValue(g.Limit);
  rg_MatCond->SetItemIndex(g.CondKind);
  if (TAccCltApp* a = AccCltApp())
    a->FillMatSetCombo(cb_Set, g.SetKey);
  edt_StCode->SetCode(g.StCode);
  edt_EndCode->SetCode(g.EndCode);
  edt_CodePat->SetCode(g.CodePat);
  edt_TransDesc->SetText(g.TransDesc);
  // Repeated here so that the enabled state fits the loaded values even where setting a control in
  // code fires no click.
  rg_MatCondClick(nullptr);
  cb_LimitClick(nullptr);
}

// Gives 0 when nothing is selected or the index lies outside the list, which SaveTo then refuses
// if a set is required.
int TClosingInvArtConfirmDlg::ChosenSetKey() const {
  const int i = cb_Set->ItemIndex();
  return i >= 0 && i < cb_Set->Items()->Count() ? LookupKeyOf(cb_Set->Items(), i) : 0;
}

// Every check comes before the first write to g, so a refused input leaves the generator unchanged
// and the user can correct it and try again.
void TClosingInvArtConfirmDlg::SaveTo(TClosingInvArtGenerator& g) const {
  // With no item selected the index is -1, which becomes 0, all goods.
  const int cond = std::max(0, rg_MatCond->ItemIndex());
  const bool limited = cb_Limit->Checked();
  if (limited && edt_Limit->Value() <= 0)
    throw Exception(cigText(SClosingGenNoLimit));
  if (cond == 1 && ChosenSetKey() <= 0)
    throw Exception(cigText(SClosingGenNoSet));
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // Codes are compared as text, character by character: 100 to 200 passes, while 9 to 10 is
  // refused because 9 sorts after 1. With either end empty the order is not checked.
  if (cond == 2 && !st.isEmpty() && !end.isEmpty() && st > end)
    throw Exception(cigText(SClosingGenCodeOrder));
  g.MeanFin = cb_MeanFin->Checked();
  // An unchecked box stores 0 even when the edit still holds a number.
  g.Limit = limited ? edt_Limit->Value() : 0;
  g.CondKind = cond;
  // Only the fields of the chosen condition are written; the others keep their earlier values.
  if (cond == 1)
    g.SetKey = ChosenSetKey();
  else if (cond == 2) {
    g.StCode = st;
    g.EndCode = end;
    g.CodePat = edt_CodePat->GetCode();
  }
  g.TransDesc = edt_TransDesc->GetText();
}

// Enables the inputs of the chosen condition and disables the rest. With all goods chosen, both
// groups are disabled.
void TClosingInvArtConfirmDlg::rg_MatCondClick(TObject*) {
  const int cond = rg_MatCond->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{lbl_Set, cb_Set, btn_Set})
    c->SetEnabled(cond == 1);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_StCode, edt_StCode, lbl_EndCode, edt_EndCode, lbl_CodePat, edt_CodePat})
    c->SetEnabled(cond == 2);
}

// Reads only cb_Limit, so a click on cb_MeanFin, which shares this handler, changes nothing.
void TClosingInvArtConfirmDlg::cb_LimitClick(TObject*) {
  lbl_Limit->SetEnabled(cb_Limit->Checked());
  edt_Limit->SetEnabled(cb_Limit->Checked());
}

void TClosingInvArtConfirmDlg::btn_SetClick(TObject*) {
  // The current set is passed in as the starting key and the picked one comes back in the same
  // variable. A cancelled choice leaves the list alone.
  int key = ChosenSetKey();
  if (!SelectMatSet(key))
    return;
  // The list is filled again, not just repositioned, since the picked set may not be among its
  // present entries.
  AccCltApp()->FillMatSetCombo(cb_Set, key);
}

void TClosingInvArtConfirmDlg::mat_CodeBtnClick(TZfdCodeEdit* edit) {
  // The typed text goes in as the search text and is overwritten with the picked code; without a
  // pick the edit keeps what was typed.
  QString code = edit->GetText();
  int key = 0;
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    edit->SetText(code);
}

// Saves at the moment OK tries to close the dialog, because here the closing can still be stopped.
// A failed check shows its message and keeps the dialog open with the input intact. Cancelling, or
// having no target_, closes without saving.
void TClosingInvArtConfirmDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || !target_)
    return;
  try {
    SaveTo(*target_);
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

// ---- the generated sheets ----

TGeneratedInvArtsDlg::TGeneratedInvArtsDlg(TComponent* owner) : TForm(owner) {}

// Fills a form with a read-only memo and a close button and hands both back through the reference
// parameters. The form is passed as their owner, so callers must not use the pointers after it is
// freed.
void PlaceGeneratedSheetsMemo(TForm* form, const QString& caption, TMemo*& memo, TBitBtn*& close) {
  constexpr int width = 420, height = 360;
  SetDialogFrame(form, width, height);
  form->SetCaption(caption);
  form->SetPosition(poMainFormCenter);
  memo = PlaceControl<TMemo>(form, form, "mm_Text", 10, 10, width - 20, height - 60);
  memo->SetReadOnly(true);
  // The memo takes Escape for itself; here it leaves the dialog.
  memo->OnKeyDown = [form](TObject*, quint16& key, TShiftState shift) {
    if (key == 27 && !shift) {
      // Clearing the key marks it as handled, so the memo does not act on it as well.
      key = 0;
      form->SetModalResult(mrCancel);
    }
  };
  close = MakeControl<TBitBtn>(form, form, QStringLiteral("btn_Close"));
  close->SetBounds(width - 106, height - 38, 96, 28);
  close->SetCaption(cigText("خروج"));
  close->SetModalResult(mrCancel);
  close->SetCancel(true);
}

void TGeneratedInvArtsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  PlaceGeneratedSheetsMemo(this, cigText(SGeneratedInvArtsTitle), mm_Text, btn_Close);
}

// Turns the server's reply into one block of text for each ASavedArtInf element, in the order of
// the reply. A reply without such elements raises instead of giving an empty text.
QString GeneratedInvArtsText(const TDOMNode& reply) {
  const auto arts = reply.childElements("ASavedArtInf");
  if (arts.empty())
    throw Exception(cigText(SGeneratedInvArtsNone));
  QStringList blocks;
  int n = 0;
  for (const TDOMNode& e : arts) {
    const int key = GetXMLAttrInt(e, QStringLiteral("ArtKey"));
    // The counter is raised before use, so the first sheet is numbered one, written in words. The
    // voucher key appears twice, as it is and converted by ArtKeyToBaseNum.
    blocks << Format(cigText(SGeneratedInvArt),
                     {IntToWords(true, ++n), GetXMLAttrInt(e, QStringLiteral("InvArtSeries")),
                      GetXMLAttrInt(e, QStringLiteral("InvArtNum")), GetXMLAttrInt(e, QStringLiteral("ArtNum")),
                      GetXMLAttrInt(e, QStringLiteral("ArtNumInDept")), key, ArtKeyToBaseNum(key)});
  }
  // Two carriage returns leave an empty line between sheets once ShowText has turned them into
  // line feeds.
  return blocks.join(QStringLiteral("\r\r"));
}

void TGeneratedInvArtsDlg::ShowText(const QString& caption, const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  RunDialog<TGeneratedInvArtsDlg>(
      [&](TGeneratedInvArtsDlg* d) {
        // This runs after the dialog has built its controls, so the caption given here replaces
        // the default one and mm_Text exists. Nothing is read back afterwards, hence the empty
        // second function.
        d->SetCaption(caption);
        d->mm_Text->SetText(shown);
      },
      [](TGeneratedInvArtsDlg*) {});
}

void TGeneratedInvArtsDlg::Execute(const TDOMNode& reply) {
  // The text is built before the dialog is created, so a reply without sheets raises its message
  // and no empty window appears.
  ShowText(cigText(SGeneratedInvArtsTitle), GeneratedInvArtsText(reply));
}

void ShowGeneratedInvArts(const TDOMNode& reply) { TGeneratedInvArtsDlg::Execute(reply); }

// ---- the command ----

void RunClosingInvArtGenerator() {
  TAccCltApp& a = cigApp();
  // Both rights are required before the first dialog, so a user who lacks one does not fill in a
  // header in vain.
  a.RequireRight(ClosingInvArtRequests::FacClosingInvArtView);
  a.RequireRight(ClosingInvArtRequests::FacClosingInvArtNew);
  // The dialog keeps a pointer to g, so g is declared first and outlives it.
  TClosingInvArtGenerator g;
  if (!g.ReadHeader())
    return;
  auto* dlg = Create<TClosingInvArtConfirmDlg>(nullptr);
  {
    Finally free{[dlg] { dlg->Free(); }};
    dlg->LoadFrom(g);
    dlg->target_ = &g;
    // When this returns mrOk, FormCloseQuery has already checked the input and saved it into g, so
    // no further SaveTo is needed.
    if (dlg->ShowModal() != mrOk)
      return;
  }
  // Sent after the block has freed the dialog, so it no longer exists while the server works.
  g.SendRequest();
}

void RegisterClosingInvArtGeneratorCommand() {
  // The command is bound by its menu item's name, so the two must stay the same.
  RegisterMainCommand(QStringLiteral("mi_NewInvClosing"), [] { RunClosingInvArtGenerator(); });
}
