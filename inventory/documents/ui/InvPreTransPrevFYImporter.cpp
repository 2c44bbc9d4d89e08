/*
 * Carries the choices for moving the previous fiscal year's sheets into the current one from a
 * dialog to the server, then shows what the reply lists. Run creates an importer holding the
 * defaults and lends it to the dialog, which writes to it only when OK passes the checks. Send
 * turns that importer into request attributes and afterwards reads the reply from the same XML
 * document. The importer is the one state the dialog and the request share, so a field added to it
 * needs a place in LoadFrom, SaveTo and WriteRequest alike.
 */
#include "inventory/documents/ui/InvPreTransPrevFYImporter.h"

#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/NumberWords.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvPreTransCarryOver.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TInvPreTransPrevFYImportDlg, TForm, nullptr, [](TClassBuilder<TInvPreTransPrevFYImportDlg>&) {})
VIVUR_DEFINE_CLASS(TGeneratedInvPreArtsDlg, TForm, nullptr, [](TClassBuilder<TGeneratedInvPreArtsDlg>&) {})

namespace {

QString pfyText(const char* s) { return QString::fromUtf8(s); }

// Turns an absent application object into an exception, so callers can use the reference without a
// null test of their own.
TAccCltApp& pfyApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the carry-over needs the application object"));
  return *a;
}

// The carry-over's department facilities: the requests' and the
// temporary receipts'.
using InvPreTransCarryOver::FacCarryOverPreDepts;
using InvPreTransCarryOver::FacCarryOverQrtDepts;

// Gives 0 when nothing is selected (ItemIndex -1) or the index lies past the list. SaveTo reads a
// key of 0 or less as no department chosen.
int pfyComboKey(const TComboBox* cb) {
  const int i = cb->ItemIndex();
  return i >= 0 && i < cb->Items()->Count() ? LookupKeyOf(cb->Items(), i) : 0;
}

}  // namespace

// ---- the importer ----

TInvPreTransPrevFYImporter::TInvPreTransPrevFYImporter() {
  TAccCltApp& a = pfyApp();
  // Both dates start at the lowest day that SaveTo's range check accepts.
  PreDate = QrtDate = a.SysInf().CurFYStart;
  PreDesc = pfyText("انتقال درخواستهاي جاري سال قبل");
  QrtDesc = pfyText("انتقال رسيدهاي موقت جاري سال قبل");
  PreDept = QrtDept = a.GetUserInf().Dept;
}

// Each call starts from a fresh importer, so choices made in an earlier run are not remembered.
// Send is reached only if Execute returns true.
void TInvPreTransPrevFYImporter::Run() {
  TAccCltApp& a = pfyApp();
  const TSysInf& inf = a.SysInf();
  // Compares whole days, without any time part. If the current year starts on or before the books'
  // start date, there is no earlier year to take sheets from, and the command stops before the
  // user's right is checked.
  if (int(inf.CurFYStart) <= int(inf.StartDate))
    throw Exception(pfyText(SPrevFYImportFirstFY));
  a.RequireRight(InvPreTransCarryOver::FacInvPreTransCarryOver);
  TInvPreTransPrevFYImporter im;
  if (TInvPreTransPrevFYImportDlg::Execute(im))
    im.Send();
}

// Days go out as whole day numbers and flags as -1 or 0. Unconfirmed, Close and Limit are written
// only when they apply, while both Keep flags are written either way. A department goes along only
// when its Keep flag is 0.
void TInvPreTransPrevFYImporter::WriteRequest(const TDOMNode& root) const {
  TAccCltApp& a = pfyApp();
  const TSysInf& inf = a.SysInf();
  const auto day = [](TDateTime d) { return QString::number(int(d)); };
  const auto flag = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
  // The previous year ends the day before the current one starts: a CurFYStart of 45000 gives
  // 44999. That day is also what the previous year's first day is looked up from below.
  const TDateTime prevEnd(int(inf.CurFYStart) - 1);
  root.setAttribute(QStringLiteral("PreDate"), day(PreDate));
  root.setAttribute(QStringLiteral("QrtDate"), day(QrtDate));
  TSettings* s = a.GetSettings();
  root.setAttribute(QStringLiteral("QrtSeries"), s ? s->GetInvQrtArtDefSeries() : 0);
  root.setAttribute(QStringLiteral("PreDesc"), PreDesc);
  root.setAttribute(QStringLiteral("QrtDesc"), QrtDesc);
  if (ImportUnconfirmed)
    root.setAttribute(QStringLiteral("Unconfirmed"), flag(true));
  if (ClosePrevFYImported)
    root.setAttribute(QStringLiteral("Close"), flag(true));
  if (Limit > 0)
    root.setAttribute(QStringLiteral("Limit"), Limit);
  root.setAttribute(QStringLiteral("KeepPreDept"), flag(KeepPreDept));
  root.setAttribute(QStringLiteral("KeepQrtDept"), flag(KeepQrtDept));
  // PreDept can be 0 while departments are kept, because SaveTo does not test it then. Leaving the
  // attribute out keeps that 0 out of the request.
  if (!KeepPreDept)
    root.setAttribute(QStringLiteral("PreDept"), PreDept);
  if (!KeepQrtDept)
    root.setAttribute(QStringLiteral("QrtDept"), QrtDept);
  root.setAttribute(QStringLiteral("PFYEndDate"), day(prevEnd));
  root.setAttribute(QStringLiteral("PFYStDate"), day(inf.GetFiscalYearStartOf(prevEnd)));
  root.setAttribute(QStringLiteral("CFYEndDate"), day(inf.GetFiscalYearEnd()));
}

// One document serves both directions: its root is filled as the request and, once SendRequest has
// returned, read as the reply. An exception from the request skips the list of sheets.
void TInvPreTransPrevFYImporter::Send() {
  TAccCltApp& a = pfyApp();
  auto doc = a.CreateRequestDoc();
  WriteRequest(doc->documentElement());
  {
    // The inner block ends before the result dialog opens, so the wait form is gone and the cursor
    // is back by then. The Finally object does the same when SendRequest throws.
    TWaitForm* wait = ShowWaitForm(nullptr, pfyText(SPrevFYImportWait));
    const int before = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    Finally restore{[wait, before] {
      Screen::SetCursor(before);
      wait->Free();
    }};
    a.SendRequest(InvPreTransCarryOver::InvPreTransCarryOverReqNo, *doc);
  }
  TGeneratedInvPreArtsDlg::Execute(doc->documentElement());
}

// ---- the dialog ----

void TInvPreTransPrevFYImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 560, height = 400;
  SetDialogFrame(this, width, height);
  SetCaption(pfyText(SPrevFYImportCaption));
  lbl_Msg = PlaceCaptioned<TLabel>(this, this, "lbl_Msg", "", 10, 10, width - 20);
  // The row builders put the caption at 330 and end the input at 320 (190 + 130 here, 10 + 310 in
  // the others), so a row reads from right to left.
  const auto dateRow = [this](const char* name, const char* caption, int top) {
    PlaceCaptioned<TLabel>(this, this, (QByteArray("lb_") + name).constData(), caption, 330, top + 4, 220);
    auto* e = PlaceControl<TZfdDateEdit>(this, this, name, 190, top, 130, 24);
    e->SetLatinDate(!pfyApp().SysInf().IsSolar);
    return e;
  };
  const auto textRow = [this](const char* name, const char* caption, int top) {
    PlaceCaptioned<TLabel>(this, this, (QByteArray("lb_") + name).constData(), caption, 330, top + 4, 220);
    return PlaceControl<TEdit>(this, this, name, 10, top, 310, 24);
  };
  const auto comboRow = [this](const char* name, const char* caption, int top) {
    PlaceCaptioned<TLabel>(this, this, (QByteArray("lb_") + name).constData(), caption, 330, top + 4, 220);
    auto* cb = PlaceControl<TComboBox>(this, this, name, 10, top, 310, 24);
    // This style takes no typed text, so the selection is either a listed department or none.
    cb->SetStyle(csDropDownList);
    return cb;
  };
  edt_PreDate = dateRow("edt_PreDate", "تاريخ درخواستهاي جديد", 40);
  edt_PreDesc = textRow("edt_PreDesc", "شرح برگههاي درخواست", 70);
  cb_ImportUnconfirmed = PlaceCaptioned<TCheckBox>(this, this, "cb_ImportUnconfirmed",
                                                   "درخواستهاي تاييد نشده نيز منتقل شوند", 10, 100, 540);
  cb_ClosePrevFYImported = PlaceCaptioned<TCheckBox>(
      this, this, "cb_ClosePrevFYImported", "درخواستهاي سال قبل، پس از انتقال، \"خاتمه يافته\" شوند", 10, 124, 540);
  cb_KeepInvPreArtDept =
      PlaceCaptioned<TCheckBox>(this, this, "cb_KeepInvPreArtDept", "درخواستها با حفظ بخش منتقل شوند", 10, 148, 540);
  cb_PreDepts = comboRow("cb_PreDepts", "بخش برگههاي درخواست حاصله", 172);
  edt_QrtDate = dateRow("edt_QrtDate", "تاريخ رسید موقتهای جديد", 212);
  edt_QrtDesc = textRow("edt_QrtDesc", "شرح برگههاي رسید موقت", 242);
  cb_KeepInvQrtArtDept =
      PlaceCaptioned<TCheckBox>(this, this, "cb_KeepInvQrtArtDept", "رسیدهای موقت با حفظ بخش منتقل شوند", 10, 272, 540);
  cb_QrtDepts = comboRow("cb_QrtDepts", "بخش برگههاي  رسید موقت حاصله", 296);
  cb_LimitedTransCount =
      PlaceCaptioned<TCheckBox>(this, this, "cb_LimitedTransCount", "تعداد سطرهاي برگه محدود باشد", 300, 330, 250);
  PlaceCaptioned<TLabel>(this, this, "lb_TransCount", "حداکثر تعداد سطرهاي هر برگه", 100, 330, 190);
  edt_TransCount = PlaceControl<TSpinEdit>(this, this, "edt_TransCount", 10, 326, 80, 24);
  // Zero has to be allowed because LoadFrom shows an importer without a limit as 0. SaveTo refuses
  // it once the limit box is ticked.
  edt_TransCount->SetMinValue(0);
  edt_TransCount->SetMaxValue(1000000);
  // These three boxes decide which other inputs are usable, so a click on one of them recomputes
  // the enabled states.
  for (TCheckBox* cb : {cb_KeepInvPreArtDept, cb_KeepInvQrtArtDept, cb_LimitedTransCount})
    cb->OnClick = [this](TObject*) { UpdateEnabling(); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // SaveTo runs from this event alone; without it OK would close the dialog and leave the importer
  // at its old values.
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Fills the controls and applies the user's rights. The two right flags must be set before the
// closing UpdateEnabling, which reads them together with the ticks.
void TInvPreTransPrevFYImportDlg::LoadFrom(const TInvPreTransPrevFYImporter& im) {
  TAccCltApp& a = pfyApp();
  const TSysInf& inf = a.SysInf();
  lbl_Msg->SetCaption(Format(pfyText(SPrevFYImportMsg),
                             {inf.GetYearText(TDateTime(int(inf.CurFYStart) - 1)), inf.GetYearText(inf.CurFYStart)}));
  edt_PreDate->SetDate(im.PreDate);
  edt_QrtDate->SetDate(im.QrtDate);
  edt_PreDesc->SetText(im.PreDesc);
  edt_QrtDesc->SetText(im.QrtDesc);
  cb_ImportUnconfirmed->SetChecked(im.ImportUnconfirmed);
  cb_ClosePrevFYImported->SetChecked(im.ClosePrevFYImported);
  // The tick is derived from the number: the default of 1000 sets it, 0 clears it.
  cb_LimitedTransCount->SetChecked(im.Limit > 0);
  edt_TransCount->SetValue(im.Limit);
  // Without its facility a side keeps to the user's own department.
  preDepts_ = a.HasRight(FacCarryOverPreDepts);
  qrtDepts_ = a.HasRight(FacCarryOverQrtDepts);
  const int own = a.GetUserInf().Dept;
  a.FillDeptCombo(cb_PreDepts, preDepts_ ? im.PreDept : own);
  a.FillDeptCombo(cb_QrtDepts, qrtDepts_ ? im.QrtDept : own);
  // Without the right the box is cleared and locked, and the combo holds the user's own
  // department. SaveTo then stores Keep as false with that department, so WriteRequest sends it by
  // number even though the importer's default was to keep.
  cb_KeepInvPreArtDept->SetChecked(preDepts_ && im.KeepPreDept);
  cb_KeepInvQrtArtDept->SetChecked(qrtDepts_ && im.KeepQrtDept);
  cb_KeepInvPreArtDept->SetEnabled(preDepts_);
  cb_KeepInvQrtArtDept->SetEnabled(qrtDepts_);
  UpdateEnabling();
}

// A department combo is usable only with its right and while the sheets do not keep their
// departments. Disabled controls still hold their values, so SaveTo goes by the ticks.
void TInvPreTransPrevFYImportDlg::UpdateEnabling() {
  cb_PreDepts->SetEnabled(preDepts_ && !cb_KeepInvPreArtDept->Checked());
  cb_QrtDepts->SetEnabled(qrtDepts_ && !cb_KeepInvQrtArtDept->Checked());
  edt_TransCount->SetEnabled(cb_LimitedTransCount->Checked());
}

// Makes every check before the first assignment, so a refusal leaves the importer as it was.
// Refusals are exceptions, which FormCloseQuery turns into a dialog that stays open.
void TInvPreTransPrevFYImportDlg::SaveTo(TInvPreTransPrevFYImporter& im) const {
  const TSysInf& inf = pfyApp().SysInf();
  const bool limited = cb_LimitedTransCount->Checked();
  if (limited && edt_TransCount->Value() <= 0)
    throw Exception(pfyText(SPrevFYImportNoLimit));
  // Both ends count as inside the year: for 45000 to 45364, day 45364 passes and 45365 is refused.
  // The entered dates are cut to whole days, so a time of day cannot affect the result.
  const TDateTime first = inf.CurFYStart, last = inf.GetFiscalYearEnd();
  const auto inYear = [&](TDateTime d) { return int(d) >= int(first) && int(d) <= int(last); };
  const TDateTime pre(int(edt_PreDate->GetDate())), qrt(int(edt_QrtDate->GetDate()));
  if (!inYear(pre))
    throw Exception(Format(pfyText(SPrevFYImportPreDate), {inf.DateToText(first), inf.DateToText(last)}));
  if (!inYear(qrt))
    throw Exception(Format(pfyText(SPrevFYImportQrtDate), {inf.DateToText(first), inf.DateToText(last)}));
  // Leaving the old requests open needs an explicit yes. Any other answer ends in Abort, whose
  // EAbort FormCloseQuery handles without an error message.
  if (!cb_ClosePrevFYImported->Checked() &&
      ShowMessageDlg(pfyText(SPrevFYImportNoClose), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  const bool keepPre = cb_KeepInvPreArtDept->Checked(), keepQrt = cb_KeepInvQrtArtDept->Checked();
  const int preDept = pfyComboKey(cb_PreDepts), qrtDept = pfyComboKey(cb_QrtDepts);
  // Both keys are read in any case, but a side is tested only when its sheets are to go to the
  // chosen department.
  if ((!keepPre && preDept <= 0) || (!keepQrt && qrtDept <= 0))
    throw Exception(pfyText(SPrevFYImportNoDept));
  im.PreDate = pre;
  im.QrtDate = qrt;
  im.PreDesc = edt_PreDesc->GetText();
  im.QrtDesc = edt_QrtDesc->GetText();
  im.ImportUnconfirmed = cb_ImportUnconfirmed->Checked();
  im.ClosePrevFYImported = cb_ClosePrevFYImported->Checked();
  // 0 stands for no limit, so a number left in the disabled box is dropped.
  im.Limit = limited ? edt_TransCount->Value() : 0;
  im.KeepPreDept = keepPre;
  im.KeepQrtDept = keepQrt;
  im.PreDept = preDept;
  im.QrtDept = qrtDept;
}

// Checks only a close through OK. Cancel passes straight through, and the importer keeps its
// values.
void TInvPreTransPrevFYImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || !target_)
    return;
  try {
    SaveTo(*target_);
  } catch (const EAbort&) {
    // The user has just answered the question, so the dialog simply stays open without a further
    // message.
    CanClose = false;
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

bool TInvPreTransPrevFYImportDlg::Execute(TInvPreTransPrevFYImporter& im) {
  // The checks and the question run once, as OK closes the dialog.
  return RunDialog<TInvPreTransPrevFYImportDlg>(
      [&](TInvPreTransPrevFYImportDlg* d) {
        // The importer is read here and its address kept for the close, so it must outlive the
        // dialog; Run's local variable does. The second callback is empty because SaveTo has
        // already stored the results.
        d->LoadFrom(im);
        d->target_ = &im;
      },
      [](TInvPreTransPrevFYImportDlg*) {});
}

// ---- the sheets made ----

QString GeneratedInvPreArtsText(const TDOMNode& reply) {
  // Tests the sheets alone: a reply with a ShortReserves count but no sheet still raises, and the
  // count is not shown.
  const auto requests = reply.childElements("_PAI"), receipts = reply.childElements("_QAI");
  if (requests.empty() && receipts.empty())
    throw Exception(pfyText(SGeneratedInvPreArtsNone));
  QStringList blocks;
  const int shortReserves = GetXMLAttrInt(reply, QStringLiteral("ShortReserves"));
  if (shortReserves > 0)
    blocks << Format(pfyText(SGeneratedShortReserves), {shortReserves});
  // Numbering starts at 1 and begins again for the receipts, so one request and two receipts are
  // numbered 1, then 1 and 2.
  int n = 0;
  for (const TDOMNode& p : requests)
    blocks << Format(pfyText(SGeneratedInvPreArt),
                     {IntToWords(true, ++n), GetXMLAttrStr(p, QStringLiteral("Kind")),
                      GetXMLAttrInt(p, QStringLiteral("Series")), GetXMLAttrInt(p, QStringLiteral("Num"))});
  n = 0;
  for (const TDOMNode& q : receipts)
    blocks << Format(pfyText(SGeneratedInvQrtArt), {IntToWords(true, ++n), GetXMLAttrInt(q, QStringLiteral("Series")),
                                                    GetXMLAttrInt(q, QStringLiteral("Num"))});
  // The templates part their own lines with a single \r, so a double one leaves an empty line
  // between blocks.
  return blocks.join(QStringLiteral("\r\r"));
}

void TGeneratedInvPreArtsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  PlaceGeneratedSheetsMemo(this, pfyText(SGeneratedInvPreArtsCaption), mm_Text, btn_Close);
}

// The text is built before the dialog, so a reply without sheets raises instead of opening an
// empty window. The \r separators become \n for the memo.
void TGeneratedInvPreArtsDlg::Execute(const TDOMNode& reply) {
  QString text = GeneratedInvPreArtsText(reply);
  RunDialog<TGeneratedInvPreArtsDlg>(
      [&](TGeneratedInvPreArtsDlg* d) { d->mm_Text->SetText(text.replace(QLatin1Char('\r'), QLatin1Char('\n'))); },
      [](TGeneratedInvPreArtsDlg*) {});
}

void RegisterInvPreTransPrevFYImportCommand() {
  RegisterMainCommand(QStringLiteral("mi_IPTPrevFYImport"), [] { TInvPreTransPrevFYImporter::Run(); });
}
