/*
 * Lets the user choose which payroll events a worksheet or list shows, and prints or exports those
 * events. TWTransListDlg and TWTransListPrnDlg work alike: they build their tabs, load a
 * TWTransListParams into the controls, validate, and copy the controls back. The print dialog ends
 * by calling PrepareQuery, which turns the parameters into the template's joins, conditions, order
 * and captions. Once the rows are open, the template may still thin them to the last row of each
 * person. The workbook export runs on the same template, with list mode fixed.
 */
#include "payroll/worksheets/ui/WTransListDlgs.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <cstdint>

VIVUR_DEFINE_CLASS(TWTransListDlg, TReportDlg, CreatableFactory<TWTransListDlg>(),
                   [](TClassBuilder<TWTransListDlg>& b) {
                     b.Method("cb_ArtModeChange", &TWTransListDlg::cb_ArtModeChange);
                   })
VIVUR_DEFINE_CLASS(TWTransListPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWTransListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWTransListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWTransListPrnDlg>&) {})

namespace {

// The literals passed here are UTF-8, Persian text included, so a Latin-1 conversion would garble
// them.
QString wtd(const char* s) { return QString::fromUtf8(s); }

// Passed to IsSWFullUse; without full use ParamsToControls forces the voucher mode to 0 and
// disables its combo.
constexpr int kWtdPayrollSW = 4;

}  // namespace

namespace {

// The rows of "number, maker id, name" for a kind and an event kind.
void wtdFillDefCombo(const QString& sql, int transKindKey, int formKind, TComboBox* combo, int wanted) {
  TStrings* items = combo->Items();
  items->Clear();
  // Values bind by position. Both callers' SQL tests the form kind before the event kind, so the
  // two stand here in the reverse of the function's own parameter order.
  auto ds = OpenWCltQuery(sql, {formKind, transKindKey});
  ds->Open();
  int selected = -1;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int num = ds->Fields()[0]->AsInteger();
    const int orvaId = ds->Fields()[1]->IsNull() ? 0 : ds->Fields()[1]->AsInteger();
    // The first match wins. A wanted of 12 picks the row numbered 12, while -12 picks the row
    // whose maker id is 12. A null maker id was read as 0, so a negative wanted can't match it.
    if (selected < 0 && (wanted < 0 ? orvaId == -wanted : num == wanted))
      selected = items->Count();
    QString text = ds->Fields()[2]->AsString();
    if (orvaId > 0)
      text += QStringLiteral(" - [%1]").arg(orvaId);
    // The object slot carries the form number itself, not a pointer to an object. WTRComboFormNum
    // casts it back; nothing may dereference or free it.
    items->AddObject(text, reinterpret_cast<TObject*>(intptr_t(num)));
  }
  // An empty list is left without a selection, which CheckParams reads as a kind that has no
  // stored forms.
  if (items->Count() > 0)
    combo->SetItemIndex(selected < 0 ? 0 : selected);
}

}  // namespace

void FillWTRFormDefCombo(int transKindKey, int formKind, TComboBox* combo, int wanted) {
  wtdFillDefCombo(QStringLiteral("fd_Num, fd_OrvaId, fd_Name from _FormDef where (fd_Kind = ?) and "
                                 "(fd_WTransKindKey = ?) order by fd_Order"),
                  transKindKey, formKind, combo, wanted);
}

void FillWTRMDDefCombo(int transKindKey, int formKind, TComboBox* combo, int wanted) {
  // A negative wanted is replaced by the number from the settings. Without an application object
  // or settings it stays negative, and wtdFillDefCombo then matches it against the maker ids.
  if (wanted < 0) {
    TAccCltApp* a = AccCltApp();
    TSettings* settings = a ? a->GetSettings() : nullptr;
    if (settings)
      wanted = settings->GetWTRMDDef(transKindKey, formKind);
  }
  wtdFillDefCombo(QStringLiteral("pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData where (pmd_Kind = ?) and "
                                 "(pmd_WTransKindKey = ?) order by pmd_Order"),
                  transKindKey, formKind, combo, wanted);
}

int WTRComboFormNum(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  // Zero stands for no choice, so an item that stored the number 0 can't be told from an empty
  // selection, and CheckParams refuses both.
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

void TWTransListDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(560);
  SetClientHeight(520);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 420);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  TransFrame = Create<TWTransParamsFrame>(this);
  TransFrame->SetName(QStringLiteral("TransFrame"));
  TransFrame->SetParent(ts_Content);
  TransFrame->SetBounds(4, 4, 480, 160);
  FixFrame = Create<TWFixParamsFrame>(this);
  FixFrame->SetName(QStringLiteral("FixFrame"));
  FixFrame->SetParent(ts_Content);
  FixFrame->SetBounds(4, 168, 480, 92);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 400, 272, 120);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 130, 270, 265, 24);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_DlgZfd", "فرم محاوره", 400, 302, 120);
  cb_DlgZfd = PlaceControl<TComboBox>(this, ts_Content, "cb_DlgZfd", 130, 300, 265, 24);
  cb_LastRowPerFix = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_LastRowPerFix",
                                               "فقط آخرین سطر هر پرسنل بازنمایی شود", 130, 334, 390);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
  // The voucher mode is placed on the dialog itself, below the page control that ends at 426, so
  // it stays in view whichever tab is open.
  lbl_ArtMode = PlaceCaptioned<TLabel>(this, this, "lbl_ArtMode", "تنظیم برای تشکیل سند دستمزد", 380, 436, 170);
  cb_ArtMode = PlaceControl<TComboBox>(this, this, "cb_ArtMode", 220, 434, 155, 24);
  // The order of the items is the meaning of VoucherMode: 0 for none, 1 from the events, 2 free.
  // The index is stored and loaded as it is, so a new item may only go at the end.
  for (const char* item : {"انجام نشود", "از رخدادها", "آزاد"})
    cb_ArtMode->Items()->Add(wtd(item));
  cb_ArtMode->OnChange = [this](TObject* s) { cb_ArtModeChange(s); };
}

void TWTransListDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: the caller must pass a TWTransListCDSFrame, here and in
  // ControlsToParams.
  auto* f = static_cast<TWTransListCDSFrame*>(reportFrame);
  TWTransListParams& p = *f->ListParams();
  // Taken before anything else, because cb_ArtModeChange, CheckParams and ControlsToParams depend
  // on it instead of asking the frame again.
  listMode_ = p.ListMode;
  SetText(wtd(listMode_ ? SWTransListTitle : SWTransWorksheetTitle));
  TransFrame->SetParams(*p.TransParams);
  FixFrame->SetParams(p.FixParams);
  FillWTRFormDefCombo(p.TransKindKey(), p.FormKind(), cb_Zfd, p.ZfdNum);
  const bool full = AccCltApp() && AccCltApp()->IsSWFullUse(kWtdPayrollSW);
  lbl_DlgZfd->SetVisible(!listMode_);
  cb_DlgZfd->SetVisible(!listMode_);
  lbl_ArtMode->SetVisible(listMode_);
  cb_ArtMode->SetVisible(listMode_);
  if (listMode_) {
    // The mode is reset in the parameters as well as in the combo, so it changes as soon as the
    // dialog is loaded, before ControlsToParams runs.
    if (!full)
      p.VoucherMode = 0;
    cb_ArtMode->SetItemIndex(p.VoucherMode);
    cb_ArtMode->SetEnabled(full);
    lbl_ArtMode->SetEnabled(full);
  } else {
    FillWTRFormDefCombo(p.TransKindKey(), WTransDlgFormKind, cb_DlgZfd, p.DlgFormNum);
  }
  // Once the report exists its forms are fixed. ControlsToParams has the matching test and then
  // leaves both form numbers as they were.
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd})
    c->SetEnabled(!ReportCreated);
  DeptOUFrame->SetParams(*p.DeptOUParams);
  FilterFrame->LoadFilterDef(f->MainDSD, p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, f->MainDSD, true, false);
  cb_LastRowPerFix->SetChecked(p.LastRowPerFix);
  // Called directly so that the state lists agree with the mode just loaded, and are enabled again
  // for a worksheet.
  cb_ArtModeChange(cb_ArtMode);
}

void TWTransListDlg::cb_ArtModeChange(TObject*) {
  // Only index 1 in list mode locks the state lists; 0, 2 and any worksheet leave them open.
  // Locked lists keep their ticks, and TransFrame still validates and reads them.
  const bool free = !listMode_ || cb_ArtMode->ItemIndex() != 1;
  TransFrame->lbl_ConfirmState->SetEnabled(free);
  TransFrame->clb_ConfirmState->SetEnabled(free);
  TransFrame->clb_ArtState->SetEnabled(free);
}

void TWTransListDlg::CheckParams() {
  TReportDlg::CheckParams();
  TransFrame->Validate();
  FixFrame->Validate();
  DeptOUFrame->Validate();
  // Voucher modes 1 and 2 both need exactly one ticked department. No tick is refused just as two
  // are, so an empty choice doesn't pass for all departments here.
  if (listMode_ && cb_ArtMode->ItemIndex() > 0) {
    int ticked = 0;
    for (int i = 0; i < DeptOUFrame->clb_Depts->Items()->Count(); ++i)
      if (DeptOUFrame->clb_Depts->Checked(i))
        ++ticked;
    if (ticked != 1)
      throw Exception(wtd(SWTransVoucherOneDept));
  }
  // A kind without stored forms shows the screen's own layout: only a
  // list of forms asks for a choice.
  if (cb_Zfd->Items()->Count() > 0 && WTRComboFormNum(cb_Zfd) == 0)
    throw Exception(wtd(SWTransNoListForm));
  // Checked for the worksheet only: in list mode ParamsToControls hides this combo and doesn't
  // fill it.
  if (!listMode_ && cb_DlgZfd->Items()->Count() > 0 && WTRComboFormNum(cb_DlgZfd) == 0)
    throw Exception(wtd(SWTransNoDlgForm));
}

void TWTransListDlg::ControlsToParams(TComponent* reportFrame) {
  auto* f = static_cast<TWTransListCDSFrame*>(reportFrame);
  TWTransListParams& p = *f->ListParams();
  TransFrame->GetParams(*p.TransParams);
  FixFrame->GetParams(p.FixParams);
  DeptOUFrame->GetParams(*p.DeptOUParams);
  // For a report already created the combos are disabled, and the numbers it was built with must
  // survive a later change of parameters.
  if (!ReportCreated) {
    p.ZfdNum = WTRComboFormNum(cb_Zfd);
    if (!listMode_)
      p.DlgFormNum = WTRComboFormNum(cb_DlgZfd);
  }
  // An index of -1, meaning no selection, becomes 0. A worksheet stores 0 whatever the hidden
  // combo holds.
  p.VoucherMode = listMode_ ? std::max(0, cb_ArtMode->ItemIndex()) : 0;
  // The sort list is resolved against the same definition that LoadFields was given in
  // ParamsToControls.
  p.SortDef->SetSortList(SortFrame->GetSortList(), f->MainDSD);
  p.LastRowPerFix = cb_LastRowPerFix->Checked();
}

// ---- the print ----

namespace {

// Evaluated as an argument of the base constructor, so an exception thrown here ends the
// construction before the base is built. The result is the number of the column set to print with,
// or 0 when there are no settings.
int wtdPrintColumnSet(int transKindKey, bool listMode) {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the events print without an application object"));
  // Printing asks for two rights, that of the screen and that of its print, and each pair depends
  // on the mode.
  a->RequireRight(listMode ? WTransListFacility : WTransWorksheetFacility);
  a->RequireRight(listMode ? WTransListPrintFacility : WTransWorksheetPrintFacility);
  TSettings* settings = a->GetSettings();
  return settings ? settings->GetWTRMDDef(transKindKey, listMode ? WTransListFormKind : WTransWorksheetFormKind) : 0;
}

}  // namespace

TWTransListPrnTmpl::TWTransListPrnTmpl(TComponent* owner, int transKindKey, bool listMode)
    : TWSimpleTmpl(owner, listMode ? WTransListFormKind : WTransWorksheetFormKind,
                   wtdPrintColumnSet(transKindKey, listMode),
                   [transKindKey, listMode] { return std::make_unique<TWTransListParams>(transKindKey, listMode); }) {
  // This takes over the data set's AfterOpen, so DynCDSAfterOpenTR has to call DynCDSAfterOpen
  // itself to keep the inherited step.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpenTR(ds); };
}

void TWTransListPrnTmpl::PrepareQuery() {
  TWTransListParams* p = ListParams();
  // Without a data set, parameters or a definition there is nothing to build on, and the call does
  // nothing.
  TDataSetDef* def = DynCDS && p ? DynCDS->GetDataSetDef() : nullptr;
  if (!def)
    return;
  // The clauses are built from the parameters as they stand now. A later change to the parameters
  // reaches the rows only through another call, which is why ApplySetup ends with one.
  p->AddJoins(def);
  p->BuildWhere(def);
  p->BuildOrder(def);
  p->BuildCaptions(def);
  // The definition was altered in place, so the data set is told that what it derived from it
  // before is out of date.
  DynCDS->MarkXMLStale();
}

void TWTransListPrnTmpl::DynCDSAfterOpenTR(TDataSet* DataSet) {
  // Works on the opened rows, not in the query, and comes before DynCDSAfterOpen so that the
  // inherited step sees only the rows that remain.
  if (ListParams() && ListParams()->LastRowPerFix)
    TWTransListParams::KeepLastRowPerFix(*DynCDS);
  DynCDSAfterOpen(DataSet);
}

namespace {

// The events list's table of a workbook.
constexpr char WTransListXLName[] = "OrvaWTransList";

class TWTransListXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  // The base's data sets come first, then the three filter parts. The list gets plain pointers
  // into the template's parameters, which keep ownership and must outlive its use. The cast relies
  // on CreateForExcel, which pairs this export with a TWTransListPrnTmpl.
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    TXLTemplateExport::AddExtraDataSets(list);
    TWTransListParams* p = static_cast<TWTransListPrnTmpl*>(Template)->ListParams();
    list.push_back(&p->FixParams);
    list.push_back(p->DeptOUParams.get());
    list.push_back(p->TransParams.get());
  }
};

// The table is looked up by the base name in the data definition, or by the default name when
// there is no definition or its name is empty.
QString wtlXLComment(TDataDef* dataDef, const TXLListObjects& listObjects) {
  const QString base =
      dataDef && !dataDef->XL_BaseLOName.isEmpty() ? dataDef->XL_BaseLOName : QString::fromLatin1(WTransListXLName);
  return TWPrnLayer::XLTableComment(base, listObjects);
}

}  // namespace

std::unique_ptr<TXLTemplateExport> TWTransListPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                      const TXLListObjects& listObjects) {
  const QString comment = wtlXLComment(dataDef, listObjects);
  // The event kind has to be read from the comment before the template exists, because the
  // template's constructor needs it for the rights, the column set and the parameters.
  const int transKindKey = XLTransKindKeyOf(comment);
  // The leading :: picks the free function; the bare name would find this member instead.
  auto x = ::CreateForExcel(
      [transKindKey](IAppServer*, TDataDef*) -> TPrnTemplate* {
        // List mode is fixed, so the constructor checks the list's rights and never the
        // worksheet's.
        return Create<TWTransListPrnTmpl>(nullptr, transKindKey, true);
      },
      dataDef, listObjects,
      // The export reads the kind's own definition, whatever was given.
      [](TPrnTemplate* t, TDataDef* def, const TXLListObjects& objects) {
        return std::make_unique<TWTransListXLExport>(t, t->AdjustDataDef(def), objects);
      });
  auto* t = static_cast<TWTransListPrnTmpl*>(x->Template);
  // The comment is applied first, then the query is built from the parameters as that step left
  // them.
  t->PrepareForExcel(comment);
  t->PrepareQuery();
  return x;
}

void TWTransListPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  // Without parameters, value stays as the caller passed it.
  if (ListParams())
    ListParams()->GetReportVariable(contentId, value);
}

void TWTransListPrnDlg::AfterConstruction() {
  // The base goes first because PageCtrl, used from here on, is inherited.
  TZpdPrintDlg::AfterConstruction();
  SetText(wtd(SWTransListPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  TransFrame = PlaceControl<TWTransParamsFrame>(this, ts_Content, "TransFrame", 4, 4, 480, 160);
  FixFrame = PlaceControl<TWFixParamsFrame>(this, ts_Content, "FixFrame", 4, 168, 480, 92);
  cb_LastRowPerFix = PlaceCaptioned<TCheckBox>(this, ts_Content, "cb_LastRowPerFix",
                                               "فقط آخرین سطر هر پرسنل بازنمایی شود", 130, 270, 390);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  // Moves the inherited setup page behind the four tabs added here. Indexes start at 0, so with
  // five pages it goes to 4.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TWTransListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // For any other kind of target p stays null, and only the base's setup is loaded.
  auto* t = dynamic_cast<TWTransListPrnTmpl*>(tpl);
  TWTransListParams* p = t ? t->ListParams() : nullptr;
  // The print forms are the kind's own column sets.
  if (p && PrnSetupFrame) {
    const int key = p->TransKindKey();
    // Set before the base's LoadSetup, so that a fill made during that call already lists the
    // kind's column sets. The key is captured by value, which keeps the handler independent of the
    // parameters' lifetime.
    PrnSetupFrame->OnFillPrintForms = [key](TComboBox* combo, int kind, int number) {
      FillWTRMDDefCombo(key, kind, combo, number);
    };
  }
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (!p)
    return;
  if (t->Report)
    t->Report->ReportTitle =
        wtd("چاپ") + QLatin1Char(' ') + wtd(p->ListMode ? SWTransListTitle : SWTransWorksheetTitle);
  TransFrame->SetParams(*p->TransParams);
  FixFrame->SetParams(p->FixParams);
  cb_LastRowPerFix->SetChecked(p->LastRowPerFix);
  DeptOUFrame->SetParams(*p->DeptOUParams);
  // The filter and the sort order use the master definition of the template, not that of the
  // screen's frame; ApplySetup resolves the sort list against the same one.
  TDataSetDef* def = t->DDMngr->MstDSD();
  FilterFrame->LoadFilterDef(def, p->FilterDef, true);
  SortFrame->LoadFields(p->SortDef, def, true, true);
}

void TWTransListPrnDlg::CheckSetup() {
  // Each check refuses by throwing, so the user sees the first problem only, the base's before
  // those of this dialog.
  TZpdPrintDlg::CheckSetup();
  TransFrame->Validate();
  FixFrame->Validate();
  DeptOUFrame->Validate();
}

void TWTransListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The base applies its part first. PrepareQuery must stay last, since it builds the query from
  // everything copied above it.
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWTransListPrnTmpl*>(tpl);
  TWTransListParams* p = t ? t->ListParams() : nullptr;
  if (!p)
    return;
  TransFrame->GetParams(*p->TransParams);
  FixFrame->GetParams(p->FixParams);
  DeptOUFrame->GetParams(*p->DeptOUParams);
  p->SortDef->SetSortList(SortFrame->GetSortList(), t->DDMngr->MstDSD());
  p->LastRowPerFix = cb_LastRowPerFix->Checked();
  t->PrepareQuery();
}
