/*
 * Prints voucher patterns as master rows with their lines as detail rows, for the salary and the
 * event patterns alike, the family object supplying column names, rights and definitions. The
 * parameters hold code range, kinds, filter and sort, and are turned into where and order texts
 * that PrepareQuery puts on the template's dataset. While printing, the detail band's handler
 * loads the captions that depend on the current pattern, and two line columns get texts composed
 * from other columns of the row. The dialog copies its controls to and from the parameters, so
 * PrepareQuery has to follow each change of them.
 */
#include "payroll/vouchers/ui/WFinPatsPrn.h"

#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DirMarks.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWFinPatsPrnTmpl, TMDTemplate, nullptr, [](TClassBuilder<TWFinPatsPrnTmpl>& b) {
  b.Method("DetailBndBeforePrint", &TWFinPatsPrnTmpl::DetailBndBeforePrint);
})
VIVUR_DEFINE_CLASS(TWTransFinPatsPrnTmpl, TWFinPatsPrnTmpl, nullptr, [](TClassBuilder<TWTransFinPatsPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWFinPatsPrnContentFrame, TExpDefsPrnContentBase, CreatableFactory<TWFinPatsPrnContentFrame>(),
                   [](TClassBuilder<TWFinPatsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWTransFinPatsPrnContentFrame, TWFinPatsPrnContentFrame,
                   CreatableFactory<TWTransFinPatsPrnContentFrame>(),
                   [](TClassBuilder<TWTransFinPatsPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWFinPatsPrnDlg, TExpDefsPrnDlgBase, nullptr, [](TClassBuilder<TWFinPatsPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TWTransFinPatsPrnDlg, TWFinPatsPrnDlg, nullptr, [](TClassBuilder<TWTransFinPatsPrnDlg>&) {})

namespace {

// Throws instead of returning null, so callers can use the result directly, even inside a
// constructor's initializer list.
TAccCltApp& wfpPrnApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Called in the argument list of the template's base constructor, so both rights are asked for
// before the base is constructed.
TDataDef* viewWFinPats(const TWFinPatFamily& family) {
  TAccCltApp& a = wfpPrnApp();
  a.RequireRight(family.FacView);
  a.RequireRight(FacPrintWFinPats);
  return family.PrnDef();
}

// Compares by pointer with the event family's print definition; another definition, or null,
// counts as salary.
const TWFinPatFamily& familyOfPrnDef(TDataDef* dataDef) {
  return dataDef && dataDef == WFinPatFamily(true).PrnDef() ? WFinPatFamily(true) : WFinPatFamily(false);
}

// A missing dataset, a missing column and a null value all read as 0, which the text builders
// below take as "not used".
int prnInt(TDataSet* ds, const QString& name) {
  TField* f = ds ? ds->FindField(name) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool prnFlag(TDataSet* ds, const QString& name) {
  TField* f = ds ? ds->FindField(name) : nullptr;
  return f && !f->IsNull() && f->AsBoolean();
}

// Fills the last placeholder of the usage texts; with the flag off it is empty and the text simply
// ends there.
QString errorNote(TDataSet* ds, const QString& flag) {
  return prnFlag(ds, flag) ? u8("(خطا در صورت عدم وجود)") : QString();
}

}  // namespace

// ---- the parameters ----

TWFinPatsPrnParams::TWFinPatsPrnParams(TComponent* owner, const TWFinPatFamily& family) : Family(family) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = family.PrnFilterKind;
  SortDef = Create<TSortDef>(owner);
}

// Joins the dialog's filter, the code range and the kinds with "and"; without a dataset definition
// the filter part is left out. Kinds 5 (bits 0 and 2) keeps kind 0 (1 & 5 = 1) and kind 2 (4 & 5 =
// 4) and drops kind 1 (2 & 5 = 0). Kinds 7 covers kinds 0 to 2, so it adds no condition.
QString TWFinPatsPrnParams::WhereText(TDataSetDef* dsd) const {
  QString where;
  if (dsd)
    where = FilterDef->AsWhereStr(dsd, false);
  const QString code = Family.H("_Code");
  if (StartCode != 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s >= %d"), code, StartCode));
  if (EndCode != 0)
    TOrvaVQParams::AddAndCondition(where, FormatV(QStringLiteral("%s <= %d"), code, EndCode));
  // The dialect reads the power of two as a shift, an integer on both
  // backends.
  if (!Family.Events && Kinds != 7)
    TOrvaVQParams::AddAndCondition(where,
                                   FormatV(QStringLiteral("Power(2, %s) & %d <> 0"), QStringLiteral("fp_Kind"), Kinds));
  return where;
}

// The code follows the chosen sort fields, so patterns equal in those still print in a fixed
// order; with no sort chosen it is the only key.
QString TWFinPatsPrnParams::OrderText(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, Family.H("_Code"), false);
  return order;
}

TWTransFinPatsPrnParams::TWTransFinPatsPrnParams(TComponent* owner) : TWFinPatsPrnParams(owner, WFinPatFamily(true)) {}

// ---- the template ----

TWFinPatsPrnTmpl::TWFinPatsPrnTmpl(TComponent* owner, const TWFinPatFamily& family, int mdNum)
    : TMDTemplate(owner, true, family.ListKind, mdNum, wfpPrnApp().SingleMDCDS(), wfpPrnApp().SingleZpdCDS(),
                  static_cast<IAppServer*>(wfpPrnApp().DCOMConn()), viewWFinPats(family)),
      Family(family) {
  if (family.Events)
    Params = std::make_unique<TWTransFinPatsPrnParams>(this);
  else
    Params = std::make_unique<TWFinPatsPrnParams>(this, family);
  // The patterns with all their lines in one packet.
  DynCDS->PacketRecords = -1;
  MasterDSD = DynCDS->GetDataSetDef();
  LinesDSD = DynCDS->GetDataSetDef(family.PrnLinesDSD());
  if (LinesDSD) {
    // The handlers capture this template, so they must not be called once it is gone.
    if (TDDField* f = LinesDSD->FindField(family.L("_AccDetPatDesc")))
      f->OnGetText = [this](TField* field, QString& text, bool) { text = AccDetPatDesc(field->DataSet()); };
    if (TDDField* f = LinesDSD->FindField(family.L("_AuxDesc")))
      f->OnGetText = [this](TField* field, QString& text, bool) { text = AuxDesc(field->DataSet()); };
  }
  // This first query uses the default parameters. Code that changes Params afterwards must call
  // PrepareQuery again, as the factory and the dialog do.
  PrepareQuery();
}

// For a null definition both the base and familyOfPrnDef fall back to the salary family, so the
// two agree. Params stays null here, and that is what PrepareTheReport tests to refuse a run.
TWFinPatsPrnTmpl::TWFinPatsPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TMDTemplate(owner, dataDef ? dataDef : WFinPatFamily(false).PrnDef()), Family(familyOfPrnDef(dataDef)) {}

TWFinPatsPrnTmpl::~TWFinPatsPrnTmpl() = default;

// Takes the family from dataDef and not from the member Family, so it relies on nothing that this
// class's constructors set.
void TWFinPatsPrnTmpl::BindDataDef(TDataDef* dataDef) {
  if (!dataDef)
    return;
  MasterBnd->SetDataSetDef(dataDef->_DataSetDef());
  DetailBnd->SetDataSetDef(familyOfPrnDef(dataDef).PrnLinesDSD());
}

// Both texts are built anew from Params, so it can be called after each change. On a design-only
// template it does nothing.
void TWFinPatsPrnTmpl::PrepareQuery() {
  if (!DynCDS || !Params)
    return;
  DynCDS->SetWhereStr(Params->WhereText(MasterDSD));
  DynCDS->SetOrderByStr(Params->OrderText(MasterDSD));
}

void TWFinPatsPrnTmpl::PrepareTheReport(bool background) {
  if (!Params)
    throw Exception(QStringLiteral("The print of the voucher patterns has no parameters"));
  if (MasterDSD) {
    // DetailBndBeforePrint reads the key to notice a new pattern and fp_Kind to choose captions,
    // so both are requested even if the layout prints neither.
    MasterDSD->UseFieldByName(Family.H("_Key"), true);
    if (!Family.Events)
      MasterDSD->UseFieldByName(QStringLiteral("fp_Kind"), true);
  }
  // The texts a line prints are built from all its columns.
  if (LinesDSD)
    for (int i = 0; i < LinesDSD->Fields()->Count(); ++i)
      LinesDSD->UseFieldByName(LinesDSD->Fields()->GetItem(i)->FieldName, true);
  // The columns above are marked first, so that the base prepares the report with them already in
  // use.
  TMDTemplate::PrepareTheReport(background);
  Report->ReportTitle = u8(SWFinPatsPrnTitle);
  PrepareExpDefsPrnBands(*this, Params->NoLines);
  // Forgets the pattern of an earlier run; otherwise a second run starting with that same pattern
  // would skip loading its captions.
  pickListsOf_ = 0;
  DetailBnd->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBndBeforePrint(band, print); };
}

// Runs before each line but works only when the pattern's key changes: a pattern with 30 lines has
// its program read once.
void TWFinPatsPrnTmpl::DetailBndBeforePrint(TBRCustomBand*, bool&) {
  TDataSet* patterns = MasterBnd->DataSet();
  TField* key = patterns ? patterns->FindField(Family.H("_Key")) : nullptr;
  if (!key || !LinesDSD || key->AsInteger() == pickListsOf_)
    return;
  // Remembered before the read, so a program that cannot be read is not tried again for each line
  // of the pattern.
  pickListsOf_ = key->AsInteger();
  // Event patterns have no kind column here; the fixed 1 makes AuxDesc use its "before arrears"
  // wording for main fields.
  patternKind_ = Family.Events ? 1 : prnInt(patterns, QStringLiteral("fp_Kind"));
  // A pattern that went meanwhile prints its variables by their numbers.
  try {
    QString source, symbols;
    // Only the symbols are used, to give the three variable columns their captions; the source
    // comes along with them.
    TWPrgInf(Family.PrgKind, pickListsOf_).ReadSourceAndSymbols(source, symbols);
    for (const char* column : {"_ContentVar", "_CurrContentVar", "_AmntContentVar"})
      TWPrgsDD_DM::FillProgramVariableList(symbols, LinesDSD, Family.L(column));
  } catch (const Exception&) {
  }
  if (Family.Events)
    return;
  // Patterns of different kinds can follow each other in one print, so the wording is set again
  // for each pattern, in either direction.
  const QString four =
      patternKind_ == 0 ? u8("يکي از فيلدهاي اصلي حقوق") : u8("مقدار يکي از فيلدهاي اصلي حقوق پيش از محاسبات معوقه");
  for (const char* column :
       {"fpl_ContentType", "fpl_CurrContentType", "fpl_AmntContentType", "fpl_UseEnum1", "fpl_UseEnum2"})
    if (TDDField* f = LinesDSD->FindField(QString::fromLatin1(column))) {
      // The caption is found by the position of the value "4", not by index 4, because a list may
      // leave values out: in 0, 1, 2, 4 it stands at index 3. A column without that value is left
      // alone.
      const int at = f->ValueList()->IndexOf(QStringLiteral("4"));
      if (at >= 0 && at < f->PickList()->Count())
        f->PickList()->SetString(at, four);
    }
}

// Step 0 is the account and 1 to 5 are the detail levels. For n = 2 the columns read are the line
// prefix plus _Det2Src, _Det2CodePattern and _Det2FixFieldKey; a source of 0 gives no text.
QString TWFinPatsPrnTmpl::AccDetPatDesc(TDataSet* ds) const {
  QStringList lines;
  for (int n = 0; n <= 5; ++n) {
    const QString part = n == 0 ? QStringLiteral("_Acc") : QStringLiteral("_Det%1").arg(n);
    const QString base = QString::fromLatin1(Family.Line) + part;
    const int source = prnInt(ds, base + QStringLiteral("Src"));
    if (source == 0)
      continue;
    const QString what = n == 0 ? u8("حساب") : FormatV(u8("تفصيلي %d"), n);
    // ds cannot be null here, as prnInt would have returned 0 for it and the step would have been
    // skipped.
    TField* pattern = ds->FindField(base + QStringLiteral("CodePattern"));
    const QString with =
        source == 1 ? u8("شماره پرسنلي") : u8("فيلد ") + WFinPatFieldCaption(ds, base + QStringLiteral("FixFieldKey"));
    // The left-to-right marks on both sides keep the code pattern's characters in order inside the
    // right-to-left sentence.
    lines << FormatV(u8("تعيين کد %s با الگوي \"%s\" به همراه %s"), what,
                     LRMChar + (pattern ? pattern->AsString() : QString()) + LRMChar, with);
  }
  return lines.join(QLatin1Char('\r'));
}

// Lists the personnel detail, then the apportionment, then enumerators 1 and 2, with a line for
// each use that is switched on. It depends on patternKind_, so DetailBndBeforePrint must have run
// for the current pattern.
QString TWFinPatsPrnTmpl::AuxDesc(TDataSet* ds) const {
  QStringList lines;
  const QString l = QString::fromLatin1(Family.Line);
  const QString useDet = u8("استفاده از تفصيلي %s درج در تفصيلي %d %s");
  const QString useAcc = u8("استفاده از حساب %s %s");
  if (prnFlag(ds, l + QStringLiteral("_UseStaffDet")))
    lines << FormatV(useDet, u8("پرسنل"), prnInt(ds, l + QStringLiteral("_StaffDetNum")),
                     errorNote(ds, l + QStringLiteral("_ErrorOnNoStaffDet")));
  // The apportionment columns are read for salary lines only; its account and detail uses count
  // only when apportionment itself is on.
  if (!Family.Events && prnFlag(ds, QStringLiteral("fpl_UseDTR"))) {
    lines << FormatV(u8("تسهيم با فيلدهاي رخداد %s و %s"),
                     WFinPatFieldCaption(ds, QStringLiteral("fpl_DTREnumFieldKey")),
                     WFinPatFieldCaption(ds, QStringLiteral("fpl_DTRValueFieldKey")));
    const QString who = u8("معينکننده رخداد");
    if (prnFlag(ds, QStringLiteral("fpl_UseDTRAcc")))
      lines << FormatV(useAcc, who, errorNote(ds, QStringLiteral("fpl_ErrorOnNoDTRAcc")));
    if (prnFlag(ds, QStringLiteral("fpl_UseDTRDet")))
      lines << FormatV(useDet, who, prnInt(ds, QStringLiteral("fpl_DTRDetNum")),
                       errorNote(ds, QStringLiteral("fpl_ErrorOnNoDTRDet")));
  }
  for (int n = 1; n <= 2; ++n) {
    // The number sits inside the column names: for n = 1 the source is _UseEnum1, its flags
    // _UseEnum1Acc and _UseEnum1Det, and the field keys and detail number begin with _Enum1.
    const QString e = l + QStringLiteral("_Enum%1").arg(n);
    const int source = prnInt(ds, l + QStringLiteral("_UseEnum%1").arg(n));
    if (source == 0)
      continue;
    QString keyColumn, word;
    switch (source) {
      case 1:
        keyColumn = e + QStringLiteral("FixFieldKey");
        word = u8("پايه");
        break;
      case 2:
        keyColumn = e + QStringLiteral("WRFieldKey");
        word = u8("متغير ماهانه");
        break;
      case 3:
        // Source 3 differs by family: an event field for event patterns, a main field after
        // arrears for salary ones. Salary sources 3 and 4 share the MainFieldKey column and differ
        // only in wording.
        keyColumn = Family.Events ? e + QStringLiteral("TRFieldKey") : e + QStringLiteral("MainFieldKey");
        word = Family.Events ? u8("رخداد") : u8("حقوق پس از معوقه");
        break;
      default:
        keyColumn = e + QStringLiteral("MainFieldKey");
        word = patternKind_ == 0 ? u8("اصلي حقوق") : u8("حقوق پيش از معوقه");
        break;
    }
    lines << FormatV(u8("معينکننده %d فيلد %s %s"), n, WFinPatFieldCaption(ds, keyColumn), word);
    const QString who = FormatV(u8("معينکننده %d"), n);
    const QString use = l + QStringLiteral("_UseEnum%1").arg(n);
    if (prnFlag(ds, use + QStringLiteral("Acc")))
      lines << FormatV(useAcc, who, errorNote(ds, l + QStringLiteral("_ErrorOnNoEnum%1Acc").arg(n)));
    if (prnFlag(ds, use + QStringLiteral("Det")))
      lines << FormatV(useDet, who, prnInt(ds, e + QStringLiteral("DetNum")),
                       errorNote(ds, l + QStringLiteral("_ErrorOnNoEnum%1Det").arg(n)));
  }
  return lines.join(QLatin1Char('\r'));
}

TWTransFinPatsPrnTmpl::TWTransFinPatsPrnTmpl(TComponent* owner, int mdNum)
    : TWFinPatsPrnTmpl(owner, WFinPatFamily(true), mdNum) {}

// The template is made without an owner, so its lifetime is up to the caller.
TWFinPatsPrnTmpl* CreateWFinPatsPrnTmpl(const TWFinPatFamily& family, int code, int kinds) {
  TAccCltApp& a = wfpPrnApp();
  a.RequireRight(family.FacView);
  a.RequireRight(FacPrintWFinPats);
  const int mdNum = a.GetSettings()->GetMDDefNum(family.ListKind);
  TWFinPatsPrnTmpl* t =
      family.Events ? Create<TWTransFinPatsPrnTmpl>(nullptr, mdNum) : Create<TWFinPatsPrnTmpl>(nullptr, family, mdNum);
  t->Params->Kinds = family.Events ? 7 : kinds;
  // Both ends take the same code, so 12 gives >= 12 and <= 12; a code of 0 or below leaves the
  // range open.
  if (code > 0) {
    t->Params->StartCode = code;
    t->Params->EndCode = code;
  }
  // Needed because the constructor built the query before the kinds and the code were set.
  t->PrepareQuery();
  return t;
}

TWFinPatsPrnDlg* CreateWFinPatsPrnDlg(const TWFinPatFamily& family) {
  if (family.Events)
    return Create<TWTransFinPatsPrnDlg>(nullptr);
  return Create<TWFinPatsPrnDlg>(nullptr);
}

// ---- the content page ----

void TWFinPatsPrnContentFrame::AfterConstruction() {
  TExpDefsPrnContentBase::AfterConstruction();
  // The base's check box is reused under another name and caption, so LoadRange and ApplyRange go
  // on serving it.
  cb_NoFPLines = cb_NoExpLines;
  cb_NoFPLines->SetName(QStringLiteral("cb_NoFPLines"));
  cb_NoFPLines->SetCaption(u8("سطرهاي روش تشکيل سند چاپ نشوند"));
  // HasKinds is virtual, so it is asked here and not in a constructor, where an override would not
  // be reached. For event patterns clb_Kinds stays null, which the methods below test.
  if (!HasKinds())
    return;
  auto* label = PlaceControl<TLabel>(this, this, "lbl_Kinds", 10, 74, 200, 20);
  label->SetCaption(u8("نوع سند حاصله"));
  clb_Kinds = PlaceControl<TCheckListBox>(this, this, "clb_Kinds", 10, 96, 200, 70);
  // The item index equals the kind number and its bit in Kinds; loading, applying and checking
  // rely on this order.
  for (int k = 0; k < 3; ++k)
    clb_Kinds->Items()->Add(TWPrgsDD_DM::GetFinPatKindCaption(k));
}

void TWFinPatsPrnContentFrame::LoadFrom(const TWFinPatsPrnParams& p) {
  LoadRange(p.StartCode, p.EndCode, p.NoLines);
  if (clb_Kinds)
    for (int k = 0; k < 3; ++k)
      clb_Kinds->SetChecked(k, (p.Kinds & (1 << k)) != 0);
}

// Kinds is rebuilt from zero: items 1 and 2 checked give 2 | 4 = 6. Without the list, Kinds keeps
// its value.
void TWFinPatsPrnContentFrame::ApplyTo(TWFinPatsPrnParams& p) const {
  ApplyRange(p.StartCode, p.EndCode, p.NoLines);
  if (!clb_Kinds)
    return;
  p.Kinds = 0;
  for (int k = 0; k < 3; ++k)
    if (clb_Kinds->Checked(k))
      p.Kinds |= 1 << k;
}

void TWFinPatsPrnContentFrame::Check() const {
  const int st = edt_StCode->GetAsInteger(), end = edt_EndCode->GetAsInteger();
  // Zero is an open end, so 20 to 0 passes while 20 to 10 is refused; equal codes are accepted.
  if (st != 0 && end != 0 && end < st)
    throw Exception(FormatV(u8(SBadExpDefsPrnCodes), u8(SWFinPatWord)));
  if (!clb_Kinds)
    return;
  // One checked kind is enough. With none, Kinds would be 0 and the condition in WhereText would
  // match no pattern.
  for (int k = 0; k < 3; ++k)
    if (clb_Kinds->Checked(k))
      return;
  throw Exception(u8(SWFinPatsPrnNoKind));
}

// ---- the dialog ----

void TWFinPatsPrnDlg::AfterConstruction() {
  TExpDefsPrnDlgBase::AfterConstruction();
  // The page class decides whether kinds are offered. ContentFrame is set only here, so LoadSetup
  // and ApplySetup need this to have run.
  if (Family.Events)
    ContentFrame = BuildPages<TWTransFinPatsPrnContentFrame>(u8(SWTransFinPatsPrnDlgCaption));
  else
    ContentFrame = BuildPages<TWFinPatsPrnContentFrame>(u8(SWFinPatsPrnDlgCaption));
}

void TWFinPatsPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // A target of another class, or one without Params, skips this part and still goes to the base.
  if (auto* t = dynamic_cast<TWFinPatsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->LoadFrom(*t->Params);
    FilterFrame->LoadFilterDef(t->MasterDSD, t->Params->FilterDef, true);
    SortFrame->LoadFields(t->Params->SortDef, t->MasterDSD, true, true);
  }
  TExpDefsPrnDlgBase::LoadSetup(callingFrame, tpl);
}

void TWFinPatsPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TWFinPatsPrnTmpl*>(tpl); t && t->Params) {
    ContentFrame->ApplyTo(*t->Params);
    t->Params->SortDef->SetSortList(SortFrame->GetSortList(), t->MasterDSD);
    // Comes after the range, kinds and sort are copied; earlier, the dataset would keep conditions
    // from the old values. NoLines is not part of the query and takes effect in PrepareTheReport.
    t->PrepareQuery();
  }
  TExpDefsPrnDlgBase::ApplySetup(tpl);
}
