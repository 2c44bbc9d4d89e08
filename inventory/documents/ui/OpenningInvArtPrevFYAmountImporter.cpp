/*
 * Fills an opening sheet with the goods amounts of the fiscal year before the sheet's date. Run
 * works out that year's first and last day, lets the dialog complete the importer object, asks for
 * confirmation, and has the object write the request that is sent under the editor's wait. The
 * dialog works on a copy held by Execute: its close query checks the input and stores it there,
 * and the copy replaces the importer only after OK. The reply comes back in the request's document
 * and is turned into one message.
 */
#include "inventory/documents/ui/OpenningInvArtPrevFYAmountImporter.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtImporter.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TOpenningInvArtPrevFYAmountImportDlg, TForm, nullptr,
                   [](TClassBuilder<TOpenningInvArtPrevFYAmountImportDlg>& b) {
                     using D = TOpenningInvArtPrevFYAmountImportDlg;
                     b.Method("rg_MatCondClick", &D::rg_MatCondClick);
                     b.Method("btn_SetClick", &D::btn_SetClick);
                     b.Method("mat_CodeBtnClick", &D::mat_CodeBtnClick);
                   })

namespace {

QString pfaText(const char* s) { return QString::fromUtf8(s); }

// Raises when there is no application object, so callers can use the reference directly.
TAccCltApp& pfaApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the previous year's amounts need the application object"));
  return *a;
}

// Null counts as 0, which is then what the request carries for that key.
int pfaHeaderInt(TOpenningInvArtCDSFrame* editor, const char* name) {
  TField* f = editor->DynCDS->FieldByName(QString::fromLatin1(name));
  return f->IsNull() ? 0 : f->AsInteger();
}

// The note above the choices, its paragraphs apart.
const char* const kPfaNote[] = {
    "برگه با \"مقدار\" موجودي كالاها در انتهاي سال مالي قبل پر خواهد شد.",
    "",
    "اين امكان در سيستمهاي انبار \"مقداري - تعدادي\" (كه فاقد برگه موجودي انتهاي دوره ",
    "هستند) يا براي انتقال موقت موجوديها تا پيش از آماده شدن برگه موجودي انتهاي دوره ",
    "سال قبل كاربرد دارد.",
    "",
    "در صورتي كه موجودي انتهاي دوره سال قبل آماده شده باشد، بهتر است بجاي اين ",
    "امكان از \"فراخواني برگه موجودي انتهاي دوره سال قبل\" استفاده نماييد.",
    "",
    "عمليات آتي با برگههايي كه كمتر از 10.000 سطر داشته باشند سريعتر خواهد بود. ",
    "توصيه ميكنيم كه با استفاده از محدوده كالاها ترتيبي دهيد كه تعداد سطرهاي مندرج ",
    "در برگه محدوده باشد.",
};

}  // namespace

// ---- the importer ----

void TOpenningInvArtPrevFYAmountImporter::WriteRequest(const TDOMNode& root) const {
  root.setAttribute(QStringLiteral("ArtKey"), ArtKey);
  root.setAttribute(QStringLiteral("StockKey"), StockKey);
  // Dates travel as whole day numbers; a time of day is cut off.
  root.setAttribute(QStringLiteral("StDate"), int(StDate));
  root.setAttribute(QStringLiteral("EndDate"), int(EndDate));
  root.setAttribute(QStringLiteral("CondKind"), MatCond);
  // SetKey and the codes are written by their own values, not by MatCond. They match the chosen
  // condition because Run starts from a fresh importer and SaveTo fills only the fields of that
  // choice.
  if (SetKey > 0)
    root.setAttribute(QStringLiteral("SetKey"), SetKey);
  if (!TransDesc.isEmpty())
    root.setAttribute(QStringLiteral("TransDesc"), EscapeXMLText(TransDesc));
  const std::pair<const char*, const QString*> codes[] = {
      {"StCode", &StCode}, {"EndCode", &EndCode}, {"CodePat", &CodePat}};
  for (const auto& [name, value] : codes)
    if (!value->isEmpty())
      root.setAttribute(QString::fromLatin1(name), EscapeXMLText(*value));
  if (ExcludeClosingInvArts)
    root.setAttribute(QStringLiteral("XCIA"), true);
}

QString TOpenningInvArtPrevFYAmountImporter::ReplyText(const TDOMNode& reply) {
  const auto count = [&](const char* name) { return GetXMLAttrInt(reply, QString::fromLatin1(name)); };
  // The texts are shared with the fill of many goods, so a changed wording there shows here too.
  // With Cnt 40 and NoStockDetCnt 2, the message is the line for 40 rows, an empty line and the
  // note for 2 goods.
  QString text = FormatV(pfaText(SOpenningMultiMatAdded), count("Cnt"));
  if (count("NoMFPCnt") > 0)
    text += QStringLiteral("\r\r") + FormatV(pfaText(SOpenningMultiMatNoMFP), count("NoMFPCnt"));
  if (count("NoStockDetCnt") > 0)
    text += QStringLiteral("\r\r") + FormatV(pfaText(SOpenningMultiMatNoStockDet), count("NoStockDetCnt"));
  return text;
}

bool TOpenningInvArtPrevFYAmountImporter::Run(TOpenningInvArtCDSFrame* editor) {
  TOpenningInvArtPrevFYAmountImporter im;
  const TSysInf& inf = pfaApp().SysInf();
  // The year is taken from the sheet's own date and not from the current fiscal year, so a sheet
  // of an older year gets the amounts of the year before that one.
  const TDateTime start =
      inf.GetFiscalYearStartOf(editor->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  // The first fiscal year starts on the system's start date and has no year before it. The check
  // stands before the dialog, so the user makes no choices in vain.
  if (int(start) == int(inf.StartDate))
    throw Exception(pfaText(SOpenningFirstFY));
  // The day before the sheet's year ends the previous one, and that day's own year start gives the
  // beginning. With years starting on days 1000 and 1365 and a sheet dated 1400, start is 1365,
  // EndDate 1364 and StDate 1000.
  im.EndDate = TDateTime(int(start) - 1);
  im.StDate = inf.GetFiscalYearStartOf(im.EndDate);
  im.ArtKey = pfaHeaderInt(editor, "art_Key");
  im.StockKey = pfaHeaderInt(editor, "iart_StockKey");
  if (!TOpenningInvArtPrevFYAmountImportDlg::Execute(im))
    return false;
  // Answering no drops the choices as well, since the importer is local to this call; the next run
  // starts with the defaults.
  if (ShowMessageDlg(pfaText(SPrevFYAmountConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  auto doc = pfaApp().CreateRequestDoc();
  im.WriteRequest(doc->documentElement());
  {
    // The inner block ends the wait before the result message opens. Without it, the wait would
    // last until the user closed that message.
    editor->BeginSaveWait();
    Finally end{[editor] { editor->EndServerWait(); }};
    ProcessMessages();
    pfaApp().SendRequest(InvArtFillRequests::PrevFYAmountsReqNo, *doc);
  }
  ShowMessageDlg(ReplyText(doc->documentElement()), mtInformation, MsgBtn(mbOK));
  return true;
}

// ---- the dialog ----

void TOpenningInvArtPrevFYAmountImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 560, height = 470;
  SetDialogFrame(this, width, height);
  SetPosition(poMainFormCenter);
  SetCaption(pfaText(SPrevFYAmountCaption));
  mem_Msg = PlaceControl<TMemo>(this, this, "mem_Msg", 10, 10, width - 20, 190);
  mem_Msg->SetReadOnly(true);
  QStringList note;
  // Empty entries become blank lines between the paragraphs when the list is joined.
  for (const char* line : kPfaNote)
    note << pfaText(line);
  mem_Msg->SetText(note.join(QLatin1Char('\n')));
  rg_MatCond = PlaceControl<TRadioGroup>(this, this, "rg_MatCond", 10, 208, width - 20, 50);
  rg_MatCond->SetCaption(pfaText(" كالاهايي كه پردازش ميشوند "));
  rg_MatCond->SetColumns(3);
  for (const char* item : {"تمام كالاها", "كالاهاي يك مجموعه", "محدودهاي از كالاها"})
    rg_MatCond->Items()->Add(pfaText(item));
  // The three items' positions are the values of MatCond, which go into the request as CondKind.
  // Reordering or inserting items would change what the server is asked for.
  rg_MatCond->SetItemIndex(0);
  rg_MatCond->OnClick = [this](TObject* s) { rg_MatCondClick(s); };
  lbl_Set = PlaceCaptioned<TLabel>(this, this, "lbl_Set", "مجموعه کالا: ", 440, 270, 110);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 100, 266, 330, 24);
  cb_Set->SetStyle(csDropDownList);
  btn_Set = PlaceControl<TBitBtn>(this, this, "btn_Set", 60, 266, 32, 24);
  btn_Set->SetHint(pfaText("تعريف مجموعههاي كالا"));
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  lbl_MatStCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatStCode", "محدوده كد كالا از", 440, 302, 110);
  edt_MatStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatStCode", 300, 298, 130, 24);
  lbl_MatEndCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatEndCode", "تا", 260, 302, 30);
  edt_MatEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatEndCode", 120, 298, 130, 24);
  lbl_MatCodePat = PlaceCaptioned<TLabel>(this, this, "lbl_MatCodePat", "الگوي كد كالا", 440, 334, 110);
  edt_MatCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatCodePat", 300, 330, 130, 24);
  // Only this edit accepts a pattern; the two range edits hold plain codes.
  edt_MatCodePat->SetAllowPattern(true);
  edt_MatCodePat->SetBiDiMode(bdLeftToRight);
  for (TZfdCodeEdit* e : {edt_MatStCode, edt_MatEndCode, edt_MatCodePat}) {
    e->EllipsisBtn()->SetExists(true);
    // The button's event would pass the button as sender, but the handler needs the edit to read
    // and fill, so the edit is handed over instead. It is captured by value because the loop
    // variable is gone when the click comes.
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { mat_CodeBtnClick(e); };
  }
  lbl_TransDesc = PlaceCaptioned<TLabel>(this, this, "lbl_TransDesc", "شرح سطرهاي جديد", 440, 366, 110);
  edt_TransDesc = PlaceControl<TEdit>(this, this, "edt_TransDesc", 10, 362, 420, 24);
  cb_ExcludeClosingInvArts =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ExcludeClosingInvArts",
                                "موجودي كالاها بدون برگههاي انتهاي دوره محاسبه شوند", 10, 396, width - 20);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Puts the controls into the state for the first choice, since no click has happened yet.
  rg_MatCondClick(nullptr);
}

// Answers 0 when nothing is selected or the index lies outside the list, so callers need only test
// for a key above 0.
int TOpenningInvArtPrevFYAmountImportDlg::chosenSet() const {
  const int i = cb_Set->ItemIndex();
  return i >= 0 && i < cb_Set->Items()->Count() ? LookupKeyOf(cb_Set->Items(), i) : 0;
}

void TOpenningInvArtPrevFYAmountImportDlg::LoadFrom(const TOpenningInvArtPrevFYAmountImporter& im) {
  rg_MatCond->SetItemIndex(im.MatCond);
  pfaApp().FillMatSetCombo(cb_Set, im.SetKey);
  // With no set given, the selection is cleared after the fill. An entry left selected would pass
  // the check in SaveTo although the user never picked it.
  if (im.SetKey <= 0)
    cb_Set->SetItemIndex(-1);
  edt_MatStCode->SetCode(im.StCode);
  edt_MatEndCode->SetCode(im.EndCode);
  edt_MatCodePat->SetCode(im.CodePat);
  edt_TransDesc->SetText(im.TransDesc);
  cb_ExcludeClosingInvArts->SetChecked(im.ExcludeClosingInvArts);
  // Matches the enabled controls to the loaded choice without relying on the index change to raise
  // a click.
  rg_MatCondClick(nullptr);
}

void TOpenningInvArtPrevFYAmountImportDlg::SaveTo(TOpenningInvArtPrevFYAmountImporter& im) const {
  // No selected item (-1) counts as 0, all goods. The checks below stand before the first
  // assignment, so a refusal leaves the importer untouched.
  const int cond = std::max(0, rg_MatCond->ItemIndex());
  if (cond == 1 && chosenSet() <= 0)
    throw Exception(pfaText(SPrevFYAmountNoSet));
  const QString st = edt_MatStCode->GetCode(), end = edt_MatEndCode->GetCode();
  // The order is checked only when both ends are given, and as text: "0100" to "0200" passes,
  // equal codes pass, and "0200" to "0100" is refused.
  if (cond == 2 && !st.isEmpty() && !end.isEmpty() && st > end)
    throw Exception(pfaText(SPrevFYAmountCodeOrder));
  // The other choices' fields keep their values.
  im.MatCond = cond;
  if (cond == 1)
    im.SetKey = chosenSet();
  else if (cond == 2) {
    im.StCode = st;
    im.EndCode = end;
    im.CodePat = edt_MatCodePat->GetCode();
  }
  im.TransDesc = edt_TransDesc->GetText();
  im.ExcludeClosingInvArts = cb_ExcludeClosingInvArts->Checked();
}

void TOpenningInvArtPrevFYAmountImportDlg::rg_MatCondClick(TObject*) {
  const int cond = rg_MatCond->ItemIndex();
  // The set's controls work only for choice 1 and the code controls only for choice 2; with all
  // goods, both groups are disabled. Their contents stay, so switching back brings them into use
  // again.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Set, cb_Set, btn_Set})
    c->SetEnabled(cond == 1);
  for (TControl* c : std::initializer_list<TControl*>{lbl_MatStCode, edt_MatStCode, lbl_MatEndCode, edt_MatEndCode,
                                                      lbl_MatCodePat, edt_MatCodePat})
    c->SetEnabled(cond == 2);
}

void TOpenningInvArtPrevFYAmountImportDlg::btn_SetClick(TObject*) {
  int key = chosenSet();
  // The key goes in as the current set and comes back as the picked one. The combo is filled anew
  // and not just repositioned, so a set missing from its old list can be shown; without a pick it
  // stays as it is.
  if (SelectMatSet(key))
    pfaApp().FillMatSetCombo(cb_Set, key);
}

void TOpenningInvArtPrevFYAmountImportDlg::mat_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  // The edit's text is the starting point of the search and is replaced only when an item was
  // picked.
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    edit->SetText(code);
}

void TOpenningInvArtPrevFYAmountImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Nothing is checked or stored on Cancel, or when the dialog was opened without Execute setting
  // its target.
  if (ModalResult() != mrOk || !target_)
    return;
  try {
    // Checks and stores in one step. A refusal is shown and the dialog stays open with the input
    // as typed.
    SaveTo(*target_);
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

bool TOpenningInvArtPrevFYAmountImportDlg::Execute(TOpenningInvArtPrevFYAmountImporter& im) {
  // OK writes a copy; the importer takes it only when the dialog closed
  // with OK, so Cancel leaves it as it was.
  TOpenningInvArtPrevFYAmountImporter chosen = im;
  const bool ok = RunDialog<TOpenningInvArtPrevFYAmountImportDlg>(
      [&](TOpenningInvArtPrevFYAmountImportDlg* d) {
        d->LoadFrom(im);
        // The pointer leads to a local of Execute, which outlives the dialog's run. The close
        // query writes through it, which is why the second callback has nothing to save.
        d->target_ = &chosen;
      },
      [](TOpenningInvArtPrevFYAmountImportDlg*) {});
  if (ok)
    im = chosen;
  return ok;
}

void RegisterOpenningInvArtPrevFYAmountImporter() {
  RegisterOpenningInvArtImporter(TOpenningImport::PrevFYAmounts, [](TOpenningInvArtCDSFrame* e) {
    return TOpenningInvArtPrevFYAmountImporter::Run(e);
  });
}
