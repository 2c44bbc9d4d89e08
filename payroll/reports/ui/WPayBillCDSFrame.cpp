/*
 * Builds the pay slip of one person for one month on screen, and the slips of a month range in
 * print. One parameter object holds month, person, salary and back pay choices; the dialogs fill
 * it, and it turns itself into a dataset definition. The order is month filters, where clause,
 * print order, captions, then marking the data stale so that the next load uses the new
 * conditions. In pre-post mode the slip leans on an open salary report: the person's row is loaded
 * and the report's calculated values are copied over it after each opening, so that report must
 * stand on the same person.
 */
#include "payroll/reports/ui/WPayBillCDSFrame.h"

#include "client/AccHU.h"
#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/VQParams.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/reports/ui/WRepOpen_p.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WFixHTMLFileMngr.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WKeyBatches.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainForm.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWPayBillCDSFrame, TWRepCDSFrame, nullptr, [](TClassBuilder<TWPayBillCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TWPayBillCDSFrame::btn_NextPrevClick);
  b.Method("btn_ViewClick", &TWPayBillCDSFrame::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TWPayBillDlg, TReportDlg, nullptr, [](TClassBuilder<TWPayBillDlg>&) {})
VIVUR_DEFINE_CLASS(TWPayBillPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWPayBillPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWPayBillPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWPayBillPrnDlg>&) {})

namespace {

// Captions here are Persian literals in UTF-8, which fromLatin1 would garble; fromLatin1 is used
// below for component names, shortcuts and some of the error messages.
QString wpbText(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wpbApp() { return TVivURParams::App(); }

// The salary record's department, else the person's; a pre-post slip's
// person has no record of the month: his own.
constexpr int kWpbDeptOfMain = 2, kWpbDeptOfFix = 0, kWpbOtherDepts = 1071;

// Adds the variable only when its id is not on the definition yet, so declaring twice leaves one
// field.
void wpbVariable(TDataDef* dd, int id, const char* caption) {
  if (!dd->VirtualFields()->FindByContentId(id))
    TVivURParams::AddDataDefVirtualField(dd, wpbText(caption), id, true, true, 0, dftWideString, ducFree);
}

// The parameters of the report frame the dialog is for.
TWPayBillParams& wpbFrameParams(TComponent* reportFrame) {
  // The cast to TWRepCDSFrame is unchecked, so the dialog must be given a report frame; only the
  // kind of its parameters is tested, and a wrong kind raises.
  auto* p = dynamic_cast<TWPayBillParams*>(static_cast<TWRepCDSFrame*>(reportFrame)->GetRepParams());
  if (!p)
    throw Exception(QStringLiteral("Sys Error: no pay slip parameters (TWPayBillDlg)."));
  return *p;
}

// The parameters and manager of a payroll template over them; none for
// another.
TWPayBillParams* wpbTemplateParams(IZpdPrintTarget* tpl, TWDDMngr*& mngr) {
  // Result and manager are both set or both null, so callers need to test only the result. A print
  // target that is no payroll layer, or one with another report's parameters, gives null instead
  // of an error.
  auto* layer = dynamic_cast<TWPrnLayer*>(tpl);
  auto* p = layer ? dynamic_cast<TWPayBillParams*>(layer->RepParams.get()) : nullptr;
  mngr = p ? layer->DDMngr : nullptr;
  return mngr ? p : nullptr;
}

// The back pay parameters need the payroll type of definition; another type raises here instead of
// being used through a wrong cast.
TWDataSetDef* wpbPayrollDef(TDataSetDef* def) {
  auto* w = dynamic_cast<TWDataSetDef*>(def);
  if (!w)
    throw Exception(QStringLiteral("Sys Error: no payroll dataset definition (TWPayBillParams)."));
  return w;
}

}  // namespace

// ---- the parameters ----

TWPayBillParams::TWPayBillParams(bool prePost)
    : TWPayBillParams(WDataPatDD().MakePayBillDDMngr(), WPayBillFormKind, WPayBillImageIndex, prePost) {
  // Only this constructor declares the report variables. Code that brings its own manager through
  // the constructor below must declare them itself, or the captions have no fields to appear in.
  DeclareReportVariables(DDMngr->DataDef());
}

TWPayBillParams::TWPayBillParams(std::unique_ptr<TWDDMngr> mngr, int formKind, int imageIndex, bool prePost)
    : TWRepParams(std::move(mngr), formKind, imageIndex),
      FPrePost(prePost),
      MstFixParams(std::make_unique<TWMstFixParams>(0, kWpbOtherDepts, prePost ? kWpbDeptOfFix : kWpbDeptOfMain)),
      MainParams(std::make_unique<TWMainParams>(false, true)),
      BPParams(std::make_unique<TWBPParams>(true)) {
  // The holder owns the sort and filter definitions, so neither is deleted on its own; the
  // destructor frees the holder and they go with it.
  holder_ = Create<TComponent>(nullptr);
  SortDef = Create<TSortDef>(holder_);
  FilterDef = Create<TFilterDef>(holder_);
  FilterDef->Kind = WPayBillFilterKind;
  if (prePost) {
    // No run has stored the month's salary: none is joined, the person's
    // row is read whatever he has, and the values come from the report.
    MainParams->MainLogKeys = QStringLiteral("-1");
    // These values are set only at construction. A later Assign on MainParams or BPParams would
    // replace them, which is why DoRepHot skips its Assign calls for a pre-post slip.
    MainParams->HasMainDataMode = 0;
    BPParams->BPLogKeys = QStringLiteral("-1");
    BPParams->MainState = 0;
  }
}

TWPayBillParams::~TWPayBillParams() { holder_->Free(); }

// Both checks come before the first copy, so a refused source leaves this object as it was.
// FPrePost itself is not copied: the two sides must already agree on it.
void TWPayBillParams::Assign(const TWRepParams& source) {
  const auto* s = dynamic_cast<const TWPayBillParams*>(&source);
  if (!s)
    throw Exception(QStringLiteral("Sys Error: not pay slip parameters in TWPayBillParams.Assign!"));
  if (s->FPrePost != FPrePost)
    throw Exception(QString::fromLatin1(SWPayBillPrePostMismatch));
  TWRepParams::Assign(source);
  EndMonth = s->EndMonth;
  MstFixParams->Assign(*s->MstFixParams);
  MainParams->Assign(*s->MainParams);
  BPParams->Assign(*s->BPParams);
  FilterDef->Assign(s->FilterDef);
  SortDef->Assign(s->SortDef);
}

// Sets month and salary conditions on the definition, in one of three ways. With Month 14 and
// EndMonth 16 a print covers 14 to 16, while the screen uses 14 to 14 whatever EndMonth holds. A
// posted slip on screen is then also limited by the departments of its month; a pre-post slip is
// not, since its person has no record of that month.
void TWPayBillParams::ApplyMonthFilters(TDataSetDef* def, bool print) {
  MstFixParams->MarkJoinTables(def);
  if (print) {
    MainParams->ApplyToMonthRange(Month, EndMonth, def);
    BPParams->ApplyToDataSetDef(Month, EndMonth, wpbPayrollDef(def));
    return;
  }
  MainParams->ApplyToMonthRange(Month, Month, def);
  if (FPrePost) {
    BPParams->ApplyToDataSetDef(Month, Month, wpbPayrollDef(def));
    return;
  }
  // ResolveDepts must run before DeptNums is read on the next line, otherwise the list of an
  // earlier choice would be applied.
  TWDeptOUParams* depts = MstFixParams->DeptOU();
  depts->ResolveDepts();
  MainParams->ApplyToMonthDepts(Month, depts->DeptNums, def);
  BPParams->ApplyToDataSetDef(Month, Month, wpbPayrollDef(def));
}

// On screen the person's key is the whole condition: MasterKey 57 gives "(fi_Key = 57)", and the
// row filter plays no part. In print the master condition is the base, and back pay, row filter
// and salary conditions are added to it.
void TWPayBillParams::ApplyWhere(TDataSetDef* def, bool print) {
  if (!print) {
    def->WhereClause = QStringLiteral("(fi_Key = %1)").arg(MstFixParams->MasterKey);
    return;
  }
  // ApplyMasterWhere writes into the definition, and the text is read back from there as the start
  // of the full clause. Assigning the clause before this call would lose the other conditions.
  MstFixParams->ApplyMasterWhere(def, true);
  QString where = def->WhereClause;
  BPParams->AddWhere(where);
  TOrvaVQParams::AddAndCondition(where, FilterDef->AsWhereStr(def, false));
  MainParams->AddWhere(where);
  def->WhereClause = where;
}

// The user's sort comes first, the month next but only when the range has more than one, and the
// personnel number last to settle ties. With no sort chosen and months 14 to 16, the slips of
// month 14 come first, by number, then those of 15.
void TWPayBillParams::BuildOrderBy(TDataSetDef* def) {
  QString order = SortDef->AsOrderStr(def, false, true);
  if (Month != EndMonth)
    AddOrderByField(order, QStringLiteral("(wm_Month)"), false);
  AddOrderByField(order, QStringLiteral("fi_Num"), false);
  def->OrderByClause = order;
}

// Moves the slip one month within 1 and the last posted month. With 30 as the last posted month,
// next on 30 and previous on 1 show a message and Abort, which raises a silent exception: Month
// stays as it was and the caller's remaining steps do not run.
void TWPayBillParams::StepMonth(bool next, TDataSetDef* def) {
  if (next && Month >= TWCltCPUEnv::ReadLastPostedMonth()) {
    ShowMessageDlg(wpbText(SWNoNextMonth), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  if (!next && Month <= 1) {
    ShowMessageDlg(wpbText(SWNoPriorMonth), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  Month += next ? 1 : -1;
  // The key lists chosen for the month being left are overwritten before the filters are rebuilt,
  // so they do not carry over to the new month. The where clause, EndMonth and the captions are
  // left to the caller's ApplyParams.
  MainParams->MainLogKeys = QStringLiteral("AA");
  BPParams->BPLogKeys = QStringLiteral("AA");
  ApplyMonthFilters(def, false);
}

// Captions are texts stored at this moment, and GetReportVariable hands them out later; after a
// change of month, filter or sort this has to run again or the report shows the old ones.
void TWPayBillParams::BuildCaptions(TDataSetDef* def) {
  if (!FPrePost)
    MstFixParams->UpdateCaptions();
  MainParams->UpdateCaptions();
  BPParams->UpdateCaptions();
  TAccCltApp& a = wpbApp();
  // A month of 0 or less counts as an open end. Month 0 with EndMonth 14 reads as from the
  // beginning to the text of month 14.
  auto text = [&](int m, const char* open) { return m > 0 ? a.GetWageMonthText(m) : wpbText(open); };
  MonthCaption = FormatV(wpbText("از %s تا %s"), text(Month, "ابتدا"), text(EndMonth, "انتها"));
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = SortDef->AsCaptionStr(def);
}

// The month range variable doubles as the mark that the whole set is declared, so a second call
// returns at once. A null definition is accepted and ignored.
void TWPayBillParams::DeclareReportVariables(TDataDef* dd) {
  if (!dd || dd->VirtualFields()->FindByContentId(WPayBillMonthVar))
    return;
  // A temporary parameter object is built just to declare the person's variables. They are skipped
  // when id 350 is there already, so a definition that has them does not get them twice.
  if (!dd->VirtualFields()->FindByContentId(350))
    TWMstFixParams(0, kWpbOtherDepts, kWpbDeptOfMain).AddReportVariables(dd);
  wpbVariable(dd, WPayBillNextMonthVar, "ماه (و سال) بعد");
  wpbVariable(dd, WPayBillMonthVar, "محدوده ماه");
  wpbVariable(dd, WPayBillFilterVar, "شرايط سطرهاي گزارش");
  wpbVariable(dd, WPayBillSortVar, "ترتيب سطرهاي گزارش");
}

// The person's parameters get the id first, then the three stored captions; an id unknown to both
// leaves the switch with the value untouched. The next month variable is not answered here,
// because the screen takes it from the parameters and the print from the row being printed.
void TWPayBillParams::GetReportVariable(int contentId, QVariant& value) const {
  MstFixParams->GetReportVariable(contentId, value);
  switch (contentId) {
    case WPayBillMonthVar: value = MonthCaption; break;
    case WPayBillFilterVar: value = FilterCaption; break;
    case WPayBillSortVar: value = SortCaption; break;
    default: break;
  }
}

// ---- the frame ----

TWPayBillCDSFrame::TWPayBillCDSFrame(TWMainRepCDSFrame* mainRepFrame, bool prePost)
    : TWRepCDSFrame(TWActivity::PayBillActFlags(), [prePost] { return std::make_unique<TWPayBillParams>(prePost); }),
      AMainRepFrame(mainRepFrame),
      FPrePost(prePost) {
  // Asks to be told when the report is destroyed, so that Notification can clear the pointer;
  // without it the slip would go on reading a freed frame.
  if (AMainRepFrame) {
    AMainRepFrame->FreeNotification(this);
    // In the window tree the slip hangs under the report it reads.
    if (AMainRepFrame->Shown)
      ParentFrame = AMainRepFrame;
  }
  if (FPrePost) {
    // The handler already on the dataset is kept and called after the copy, so it sees the
    // calculated values rather than the row as loaded.
    auto inherited = DynCDS->AfterOpen;
    DynCDS->AfterOpen = [this, inherited](TDataSet* ds) {
      afterOpenPrePost(ds);
      if (inherited)
        inherited(ds);
    };
  }
}

// Withdraws the request made in the constructor, so the report does not notify a slip that is
// gone.
TWPayBillCDSFrame::~TWPayBillCDSFrame() {
  if (AMainRepFrame)
    AMainRepFrame->RemoveFreeNotification(this);
}

// Once the report is destroyed a pre-post slip stays open but has no source: afterOpenPrePost
// copies nothing, and printing it raises in CreateToRun.
void TWPayBillCDSFrame::Notification(TComponent* c, TOperation op) {
  TWRepCDSFrame::Notification(c, op);
  if (op == TOperation::opRemove && c == AMainRepFrame) {
    AMainRepFrame = nullptr;
    if (ParentFrame == c)
      ParentFrame = nullptr;
  }
}

// The copy is made only while the report's current row is the slip's person. On another row
// nothing is copied, since that would put one person's figures on another's slip.
void TWPayBillCDSFrame::afterOpenPrePost(TDataSet*) {
  // Located on the person by whoever opened, stepped or refreshed the slip.
  if (AMainRepFrame && WCurrentFixKey(*AMainRepFrame->DynCDS) == PayBillParams()->MstFixParams->MasterKey)
    WCopyPrePostRow(*DynCDS, *AMainRepFrame->DynCDS);
}

// A pre-post slip first brings the report back to its person, because the copy after opening needs
// it there. When the person is no longer found the refresh raises, and with closeOnFail the slip
// also closes if it may. A design instance skips this step.
void TWPayBillCDSFrame::RefreshData(bool closeOnFail) {
  if (FPrePost && !DesignInstance) {
    const int fixKey = PayBillParams()->MstFixParams->MasterKey;
    if (!WPrePostLocate(AMainRepFrame, fixKey)) {
      if (closeOnFail && CanClose())
        Release();
      throw Exception(wpbText(SWPrePostLost));
    }
  }
  TWRepCDSFrame::RefreshData(closeOnFail);
}

// Overwrites the slip's current row with the calculated values of the source's current row. Both
// datasets must be open, have rows and stand on the same person; the caller checks the person,
// while a closed or empty one ends the copy quietly.
void WCopyPrePostRow(TClientDataSet& slip, TDataSet& source) {
  if (!slip.Active() || slip.IsEmpty() || !source.Active() || source.IsEmpty())
    return;
  TWCltFieldMngrs& mngrs = WCltFieldMngrs();
  const bool logged = slip.LogChanges(), readOnly = slip.ReadOnly;
  // With the change log off, the copied values are not recorded as pending edits. The Restore
  // object puts back both flags on leaving, after Post or Cancel, and also when an exception
  // passes through.
  slip.SetLogChanges(false);
  slip.ReadOnly = false;
  struct Restore {
    TClientDataSet& ds;
    bool logged, readOnly;
    ~Restore() {
      ds.ReadOnly = readOnly;
      ds.SetLogChanges(logged);
    }
  } restore{slip, logged, readOnly};
  slip.Edit();
  try {
    for (int i = 0; i < slip.Fields().Count(); ++i) {
      TField* f = slip.Fields()[i];
      int prefix = 0, num = 0, suffix = 0;
      // Columns whose names do not follow the payroll pattern raise in the parser; they are not
      // payroll values, so they keep what the slip loaded.
      try {
        ParseWFieldColName(f->FieldName, prefix, num, suffix);
      } catch (const Exception&) {
        continue;
      }
      // Finds the source column for each slip column. A wrkMain column takes its own name; a
      // wrkMainOther or wrkMainRef column numbered 12 takes the wrkMain column 12 with the same
      // suffix, or its own name when the salary fields have no number 12. Other prefixes, except
      // the cumulative wrkFix fields, are left as loaded.
      QString from;
      if (prefix == wrkMain) {
        from = f->FieldName;
      } else if (prefix == wrkMainOther || prefix == wrkMainRef) {
        // Nothing is posted yet: the value as calculated stands for these.
        from = mngrs.Main.FindByNum(num) ? WFieldColName(wrkMain, num, suffix) : f->FieldName;
      } else if (prefix == wrkFix) {
        const auto* def = static_cast<const TWFixFieldDef*>(mngrs.Fix.FindByNum(num));
        // Only what the post program sets: the cumulative fields.
        if (!def || def->Kind != 2)
          continue;
        from = f->FieldName;
      } else {
        continue;
      }
      // A report whose dataset lacks the column is no error: the slip's loaded value stays.
      TField* src = source.FindField(from);
      if (!src)
        continue;
      // A field may be read-only even when the dataset is not, so its flag is lifted for this one
      // assignment and put back at the end of each round, also on an exception.
      const bool fieldReadOnly = f->ReadOnly;
      f->ReadOnly = false;
      struct Back {
        TField* f;
        bool ro;
        ~Back() { f->ReadOnly = ro; }
      } back{f, fieldReadOnly};
      // Null is copied as null, so a value loaded with the row does not survive where the report
      // has none.
      if (src->IsNull())
        f->Clear();
      else
        f->SetValue(src->Value());
    }
    slip.Post();
  } catch (...) {
    // Cancel takes the row out of edit mode and drops the values copied so far, so a failure does
    // not leave half of one source mixed with the other; the error then goes on to the caller.
    slip.Cancel();
    throw;
  }
}

void TWPayBillCDSFrame::AfterConstruction() {
  TWRepCDSFrame::AfterConstruction();
  SetCaption(wpbText(SWPayBillCaption));
  // One slip at a time: the pages step by month and person.
  for (TToolButton* b : {btn_Last, btn_Next, btn_Prev, btn_First, btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg,
                         btn_ClearField, btn_SaveAndNew, btn_CancelUpdates, btn_ApplyUpdates})
    if (b)
      b->SetVisible(false);
  // The page buttons get new meanings: first and last page step to the previous and next month,
  // previous and next page to the neighbouring person. btn_NextPrevClick tells them apart by
  // Sender, so a button moved in this table must be moved there too.
  const struct {
    TToolButton* button;
    const char* hint;
  } pages[] = {{btn_FirstPage, SWPrevMonthRecHint},
               {btn_LastPage, SWNextMonthRecHint},
               {btn_NextPage, SWNextFixRecHint},
               {btn_PrevPage, SWPrevFixRecHint}};
  for (const auto& p : pages)
    if (p.button) {
      p.button->SetVisible(true);
      p.button->SetHint(wpbText(p.hint));
      p.button->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
    }
  // One handler serves the toolbar button and its menu items; which record opens is decided by
  // Sender in btn_ViewClick.
  auto view = [this](TObject* s) { btn_ViewClick(s); };
  ViewMenu = Create<TPopupMenu>(this);
  ViewMenu->SetName(QStringLiteral("ViewMenu"));
  auto item = [&](const char* name, const char* caption, const char* shortCut) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wpbText(caption));
    // These shortcuts are repeated as key codes in FrameKeyDown, so a changed key has to be
    // changed in both places.
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
    mi->OnClick = view;
    ViewMenu->Items()->Add(mi);
    return mi;
  };
  mi_ViewMainRec = item("mi_ViewMainRec", "رکورد کامل اطلاعات اصلي حقوق", "F9");
  mi_ViewBPRec = item("mi_ViewBPRec", "رکورد کامل تفاوتهاي معوقه", "Shift+F9");
  mi_ViewFixRec = item("mi_ViewFixRec", "رکورد کامل مشخصات پایه پرسنلی", "Alt+F9");
  mi_ViewWRRec = item("mi_ViewWRRec", "رکورد کامل اطلاعات متغیر ماهانه", "Ctrl+F9");
  mi_MainBPRep = item("mi_MainBPRep", "سوابق معوقه رکورد حقوق", "Shift+F5");
  mi_WFixMain = item("mi_WFixMain", "گزارش ماهانه حقوق پرسنل", "Ctrl+F5");
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(wpbText("رکورد کامل اطلاعات اصلی حقوق (F9)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(ViewMenu);
    btn_View->OnClick = view;
  }
}

void TWPayBillCDSFrame::DoCreate() {
  TWRepCDSFrame::DoCreate();
  if (FPrePost) {
    // One month, the report's; no back pay before posting; the report's
    // own filter chooses the persons.
    for (TMenuItem* mi : {mi_ViewBPRec, mi_MainBPRep})
      mi->SetVisible(false);
    // With both month buttons hidden only the person can be stepped, and btn_NextPrevClick
    // likewise ignores every other sender in this mode.
    for (TToolButton* b : {btn_FirstPage, btn_LastPage, btn_Filter, sep_FilterBtn})
      if (b)
        b->SetVisible(false);
    SetCaption(Caption() + wpbText(" (کنترلي قبل از ثبت)"));
  } else {
    mi_ViewBPRec->SetVisible(true);
    mi_MainBPRep->SetVisible(true);
    // The month buttons read next before previous.
    if (btn_LastPage && btn_FirstPage)
      btn_LastPage->SetLeft(btn_FirstPage->Left() - 2);
  }
  // The slip is for reading only. The pre-post copy still works, because WCopyPrePostRow lifts
  // this flag while it writes.
  DynCDS->ReadOnly = true;
}

// Brings the definition in line with the parameters but loads nothing; btn_NextPrevClick follows
// it with MarkXMLStale and RefreshData. EndMonth is first pulled back to Month, so a range left
// from elsewhere cannot show in the screen's caption.
void TWPayBillCDSFrame::ApplyParams() {
  TWPayBillParams* p = PayBillParams();
  p->EndMonth = p->Month;
  p->ApplyMonthFilters(MainDSD, false);
  p->ApplyWhere(MainDSD, false);
  p->BuildCaptions(MainDSD);
}

void TWPayBillCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TWPayBillParams* p = PayBillParams();
  if (FPrePost) {
    if (Sender != btn_NextPage && Sender != btn_PrevPage)
      return;
    // The neighbour comes from the rows of the report, not from a query. RefreshData then finds
    // the report's row for the new key before the copy.
    p->MstFixParams->SetMasterKey(WPrePostStep(AMainRepFrame, p->MstFixParams->MasterKey, Sender == btn_NextPage));
    ApplyParams();
    DynCDS->MarkXMLStale();
    RefreshData(true);
    return;
  }
  if (Sender == btn_FirstPage || Sender == btn_LastPage) {
    // At either end of the posted months StepMonth aborts, and neither the parameters nor the data
    // below are touched.
    p->StepMonth(Sender == btn_LastPage, MainDSD);
  } else {
    // The step is given the month and the salary and back pay choices along with the direction, so
    // the neighbour is sought under the conditions the slip is shown with.
    p->MstFixParams->StepMasterEx(Sender == btn_NextPage, p->Month, p->BPParams->BPDataOnly,
                                  p->MainParams->HasMainDataMode, p->BPParams->BPLogKeys, p->MainParams->MainLogKeys);
  }
  ApplyParams();
  // The conditions have changed, so the stored data must be marked stale before the refresh.
  DynCDS->MarkXMLStale();
  RefreshData(true);
}

// Opens a detailed view for the person on the slip. Without an open row, a person or a month it
// does nothing, so the keys are harmless on an empty slip.
void TWPayBillCDSFrame::btn_ViewClick(TObject* Sender) {
  const int fixKey = WCurrentFixKey(*DynCDS);
  TField* monthField = DynCDS->Active() ? DynCDS->FindField(QStringLiteral("mi_Month")) : nullptr;
  if (fixKey <= 0 || !monthField || monthField->IsNull())
    return;
  // The posted views take the month from the row shown; the pre-post view of the salary record
  // takes the parameters' month.
  const int month = monthField->AsInteger();
  TWPayBillParams* p = PayBillParams();
  TWDeptOUParams* depts = p->MstFixParams->DeptOU();
  // The two back pay items have no branch here, matching DoCreate, which hides them in this mode.
  if (FPrePost) {
    // The control report's views of its row; the person's others as usual.
    if (Sender == mi_ViewMainRec || Sender == btn_View)
      TWPrePostRecCDSFrame::DoRep(fixKey, p->Month, Floating, AMainRepFrame);
    else if (Sender == mi_ViewFixRec)
      TWPrePostFixRecCDSFrame::DoRep(fixKey, Floating, AMainRepFrame);
    else if (Sender == mi_ViewWRRec)
      TWWRRecCDSFrame::ShowForFix(fixKey, depts, Floating);
    else if (Sender == mi_WFixMain)
      TWFixMainRepCDSFrame::ShowForFix(fixKey, p->BPParams.get(), Floating, depts);
    return;
  }
  if (Sender == mi_ViewBPRec)
    TWBPRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), p->BPParams.get(), Floating);
  else if (Sender == mi_ViewFixRec)
    TWFixRecCDSFrame::ShowForFix(fixKey, depts, Floating);
  else if (Sender == mi_ViewWRRec)
    TWWRRecCDSFrame::ShowForFix(fixKey, depts, Floating);
  else if (Sender == mi_WFixMain)
    TWFixMainRepCDSFrame::ShowForFix(fixKey, p->BPParams.get(), Floating, depts);
  else if (Sender == mi_MainBPRep)
    TWMainBPRepCDSFrame::ShowForMain(fixKey, month, Floating, depts, p->BPParams.get(), p->MainParams.get());
  else if (Sender == mi_ViewMainRec || Sender == btn_View)
    TWMainRecCDSFrame::ShowForFix(fixKey, month, depts, p->MainParams.get(), Floating);
}

void TWPayBillCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  constexpr quint16 kUp = 38, kDown = 40, kF5 = 116, kF9 = 120;
  // Only Ctrl, Shift and Alt are kept, and each test wants exactly one of them. Ctrl+Shift+F9 has
  // two bits set, equals none of the three and goes to the base class.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  const bool ctrl = mods == (1u << ssCtrl), alt = mods == (1u << ssAlt), sh = mods == (1u << ssShift);
  // Ctrl+Up goes to the previous month and Ctrl+Down to the next. The key is used up here in
  // either mode, also for a pre-post slip whose month buttons are hidden.
  TToolButton* button = ctrl && key == kUp ? btn_FirstPage : ctrl && key == kDown ? btn_LastPage : nullptr;
  if (button) {
    key = 0;
    ClickBarButton(tb_Master, button);
    return;
  }
  TMenuItem* item = mods == 0 && key == kF9 ? mi_ViewMainRec
                    : ctrl && key == kF5    ? mi_WFixMain
                    : ctrl && key == kF9    ? mi_ViewWRRec
                    : alt && key == kF9     ? mi_ViewFixRec
                    : sh && key == kF5      ? mi_MainBPRep
                    : sh && key == kF9      ? mi_ViewBPRec
                                            : nullptr;
  // Setting the key to 0 marks it as handled. When the item could not be clicked the key stays and
  // the base class gets its turn.
  if (item && ClickBarMenuItem(item, tb_Master, btn_View)) {
    key = 0;
    return;
  }
  TWRepCDSFrame::FrameKeyDown(key, shift);
}

// Messages asking for the current person are answered from the slip's row; only those left
// unanswered reach the base class.
void TWPayBillCDSFrame::WndProc(TMessage& m) {
  if (!WAnswerPersonMessage(m, *DynCDS))
    TWRepCDSFrame::WndProc(m);
}

TWRepPrgRunnerClass TWPayBillCDSFrame::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

// The screen holds a single month, so the month after it comes straight from the parameters: Month
// 14 gives the text of 15.
void TWPayBillCDSFrame::GetWPatReportVariable(int contentId, QVariant& value) {
  TWPayBillParams* p = PayBillParams();
  if (contentId == WPayBillNextMonthVar)
    value = wpbApp().GetWageMonthText(p->Month + 1);
  else
    p->GetReportVariable(contentId, value);
}

TReportDlg* TWPayBillCDSFrame::CreateReportDlg() { return Create<TWPayBillDlg>(nullptr); }

// The template gets the same mode as the frame, which Assign in PreparePrnTemplate insists on.
TPrnTemplate* TWPayBillCDSFrame::CreatePrnTemplate() {
  return TWPayBillPrnTmpl::CreateToRun(nullptr, AMainRepFrame, FPrePost);
}

void TWPayBillCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  auto* t = dynamic_cast<TWPayBillPrnTmpl*>(tmpl);
  if (!t || !t->PayBillParams())
    return;
  // The range is closed to the month on screen before the copy, so the print starts from that one
  // month; the print dialog of a posted slip can widen it afterwards.
  PayBillParams()->EndMonth = PayBillParams()->Month;
  t->PayBillParams()->Assign(*PayBillParams());
  // The plain dialog of this mode has none of the steps by which TWPayBillPrnDlg rebuilds the
  // query, so the query must be complete here.
  if (FPrePost) {
    // The one slip of the screen, at once; the preview hangs on the report.
    t->PrepareQuery();
    if (t->Report && AMainRepFrame)
      t->Report->PreviewParentFrame = AMainRepFrame;
    return;
  }
  t->PrepareQuery();
}

TZpdPrintDlg* TWPayBillCDSFrame::CreatePrnDlg() {
  if (!FPrePost)
    return Create<TWPayBillPrnDlg>(nullptr);
  // Nothing to choose but the printer: the slip is the screen's.
  auto* d = Create<TZpdPrintDlg>(nullptr);
  d->SetText(wpbText(SWPrePostPrnCaption));
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetTabVisible(false);
  return d;
}

// Starts at the last posted month with the active person, if there is one; otherwise the person is
// left as the parameters have it. The right is asked for before the frame is created, and null
// comes back when the preparation does not succeed.
TWPayBillCDSFrame* TWPayBillCDSFrame::ShowFromMenu() {
  wpbApp().RequireRight(WPayBillFacility);
  const int fixKey = WActivePersonKey();
  auto* f = Create<TWPayBillCDSFrame>();
  if (!WPrepareReport<TWPayBillCDSFrame>(f, true, [&](TWPayBillCDSFrame& r) {
        TWPayBillParams* p = r.PayBillParams();
        p->Month = p->EndMonth = TWCltCPUEnv::ReadLastPostedMonth();
        if (fixKey > 0)
          p->MstFixParams->SetMasterKey(fixKey);
      }))
    return nullptr;
  return WShowReport(f, false);
}

TWPayBillCDSFrame* TWPayBillCDSFrame::DoRepHot(int fixKey, int month, bool floating, const TWDeptOUParams* depts,
                                               const TWBPParams* bp, const TWMainParams* main) {
  return DoRepHot(fixKey, month, nullptr, false, floating, depts, bp, main);
}

// Opens the slip for a given person and month from another screen. A frame that is no salary
// report raises, a closed or empty report gives null, and pre-post without a report raises, since
// there would be nothing to copy from.
TWPayBillCDSFrame* TWPayBillCDSFrame::DoRepHot(int fixKey, int month, TComponent* mainRepFrame, bool prePost,
                                               bool floating, const TWDeptOUParams* depts, const TWBPParams* bp,
                                               const TWMainParams* main) {
  TWMainRepCDSFrame* source = nullptr;
  if (mainRepFrame) {
    source = dynamic_cast<TWMainRepCDSFrame*>(mainRepFrame);
    if (!source)
      throw Exception(QString::fromLatin1(SWPayBillHotNotMainRep));
    if (!source->DynCDS->Active() || source->DynCDS->IsEmpty())
      return nullptr;
  } else if (prePost) {
    throw Exception(QString::fromLatin1(SWPayBillHotNoMainRep));
  }
  wpbApp().RequireRight(WPayBillFacility);
  // The person is looked up before the frame is created, so a lost one raises without leaving a
  // half-made slip behind.
  if (prePost && !WPrePostLocate(source, fixKey))
    throw Exception(wpbText(SWPrePostLost));
  auto* f = Create<TWPayBillCDSFrame>(source, prePost);
  WPrepareReport<TWPayBillCDSFrame>(f, false, [&](TWPayBillCDSFrame& r) {
    TWPayBillParams* p = r.PayBillParams();
    p->Month = p->EndMonth = month;
    p->MstFixParams->SetMasterKey(fixKey);
    // Stops before the caller's choices are copied: they would overwrite the settings the
    // constructor made for a slip without a posted run.
    if (prePost)
      return;
    if (depts)
      p->MstFixParams->DeptOU()->Assign(*depts);
    if (main)
      p->MainParams->Assign(*main);
    if (bp)
      p->BPParams->Assign(*bp);
  });
  return WShowReport(f, floating);
}

// ---- the dialog ----

void TWPayBillDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetText(wpbText(SWPayBillCaption));
  SetClientWidth(560);
  SetClientHeight(500);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, 548, 440);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  // The frames are stacked by fixed coordinates with 4 pixels between them: 8 plus 36 ends at 44
  // and the month starts at 48, then 92 and 214 follow in the same way. A changed height means
  // moving each frame below it.
  MstFixParamsFrame = PlaceControl<TWMstFixParamsFrame>(this, ts_Content, "MstFixParamsFrame", 4, 8, 520, 36);
  MstFixParamsFrame->lbl_PNum->SetCaption(wpbText(SWPayBillPNumCaption));
  MonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "MonthFrame", 4, 48, 520, 40);
  MainParamsFrame = PlaceControl<TWMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 92, 520, 118);
  BPParamsFrame = PlaceControl<TWBPParamsFrame>(this, ts_Content, "BPParamsFrame", 4, 214, 520, 110);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, ts_Content, "lbl_Zfd", "فرم نمايش", 420, 334, 110);
  cb_Zfd = PlaceControl<TComboBox>(this, ts_Content, "cb_Zfd", 100, 332, 310, 24);
  cb_Zfd->SetStyle(csDropDownList);
  ts_OUDept = AddPage(this, PageCtrl, "ts_OUDept", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_OUDept, "DeptOUParamsFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TWPayBillDlg::ParamsToControls(TComponent* reportFrame) {
  TWPayBillParams& p = wpbFrameParams(reportFrame);
  // The month frame is filled first, because the frames after it take their month from it, and
  // each gets the month ahead of its parameters.
  MonthFrame->Setup(wmrPosted, p.Month, TWCltCPUEnv::ReadLastPostedMonth());
  MstFixParamsFrame->SetMonth(MonthFrame->GetMonth());
  MstFixParamsFrame->SetParams(*p.MstFixParams);
  MainParamsFrame->SetMonth(MonthFrame->GetMonth());
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetMonth(MonthFrame->GetMonth());
  BPParamsFrame->SetParams(*p.BPParams);
  DeptOUParamsFrame->SetParams(*p.MstFixParams->DeptOU());
  wpbApp().FillFormDefCombo(FormKind, cb_Zfd, p.ZfdNum);
  // The display form can be chosen only until the report is created; after that the list is shown
  // but disabled.
  lbl_Zfd->SetEnabled(!ReportCreated);
  cb_Zfd->SetEnabled(!ReportCreated);
}

void TWPayBillDlg::CheckParams() {
  TReportDlg::CheckParams();
  MstFixParamsFrame->Validate();
  MonthFrame->Validate();
  MainParamsFrame->Validate();
  BPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  // A missing form is an error only while the list can be used. A disabled list is passed over
  // here and in ControlsToParams, so the form in use stays.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() < 0)
    throw Exception(wpbText(SWRecNoDisplayForm));
}

void TWPayBillDlg::ControlsToParams(TComponent* reportFrame) {
  TWPayBillParams& p = wpbFrameParams(reportFrame);
  MstFixParamsFrame->GetParams(*p.MstFixParams);
  // The dialog has one month, so both ends of the range are set together.
  p.Month = p.EndMonth = MonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  BPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.MstFixParams->DeptOU());
  // Each list entry carries its form number in the object slot, stored as an integer and not as a
  // real pointer. Negative numbers become 0: -1 gives 0 and 7 stays 7.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = std::max(0, int(reinterpret_cast<intptr_t>(cb_Zfd->Items()->Objects(cb_Zfd->ItemIndex()))));
}

// ---- the print ----

namespace {

// Called as an argument of the base constructor, so both the slip's right and the printing right
// are asked for before the template is built. Without settings the column set is 0.
int wpbColumnSet() {
  TAccCltApp& a = wpbApp();
  a.RequireRight(WPayBillFacility);
  a.RequireRight(WRepPrintFacility);
  return a.Settings ? a.Settings->GetMDDefNum(WPayBillFormKind) : 0;
}

}  // namespace

TWPayBillPrnTmpl::TWPayBillPrnTmpl(TComponent* owner) : TWPayBillPrnTmpl(owner, nullptr, false) {}

TWPayBillPrnTmpl::TWPayBillPrnTmpl(TComponent* owner, TWMainRepCDSFrame* mainRepFrame, bool prePost)
    : TWSimpleTmpl(owner, WPayBillFormKind, wpbColumnSet(),
                   [prePost] { return std::make_unique<TWPayBillParams>(prePost); }),
      AMainRepFrame(mainRepFrame),
      FPrePost(prePost) {
  if (AMainRepFrame)
    AMainRepFrame->FreeNotification(this);
  if (FPrePost && DynCDS) {
    // The same copy as on screen, for the template's own dataset, and again ahead of the handler
    // that was there. The parameters are looked up at each opening instead of being captured,
    // because CreateParams can replace the object.
    auto inherited = DynCDS->AfterOpen;
    DynCDS->AfterOpen = [this, inherited](TDataSet* ds) {
      const TWPayBillParams* p = PayBillParams();
      if (AMainRepFrame && p && WCurrentFixKey(*AMainRepFrame->DynCDS) == p->MstFixParams->MasterKey)
        WCopyPrePostRow(*DynCDS, *AMainRepFrame->DynCDS);
      if (inherited)
        inherited(ds);
    };
  }
}

TWPayBillPrnTmpl::~TWPayBillPrnTmpl() {
  if (AMainRepFrame)
    AMainRepFrame->RemoveFreeNotification(this);
}

void TWPayBillPrnTmpl::Notification(TComponent* c, TOperation op) {
  TWSimpleTmpl::Notification(c, op);
  if (op == TOperation::opRemove && c == AMainRepFrame)
    AMainRepFrame = nullptr;
}

// Pre-post requires a salary report and has separate errors for a missing frame and for one of
// another class. For a posted print the report is optional, and a frame of another class simply
// counts as none.
TWPayBillPrnTmpl* TWPayBillPrnTmpl::CreateToRun(TComponent* owner, TComponent* mainRepFrame, bool prePost) {
  TWMainRepCDSFrame* source = nullptr;
  if (prePost) {
    if (!mainRepFrame)
      throw Exception(QString::fromLatin1(SWPayBillTmplNoMainRep));
    source = dynamic_cast<TWMainRepCDSFrame*>(mainRepFrame);
    if (!source)
      throw Exception(QString::fromLatin1(SWPayBillTmplNotMainRep));
  } else {
    source = dynamic_cast<TWMainRepCDSFrame*>(mainRepFrame);
  }
  return Create<TWPayBillPrnTmpl>(owner, source, prePost);
}

// Used when the template is made over a data definition. The rights come first, so a user without
// them gets an error before the parameters are made.
void TWPayBillPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = wpbApp();
  a.CheckRight(WPayBillFacility);
  a.CheckRight(WRepPrintFacility);
  TWSimpleTmpl::CreateParams(dataDef);
  RepParams = std::make_unique<TWPayBillParams>();
  // The manager belongs to RepParams; DDMngr and the lambda below only point to it. Code that
  // replaces RepParams must set both again, or they point to a freed manager.
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

void TWPayBillPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TWSimpleTmpl::BindDataDef(dataDef);
  HdrBand->Desc = wpbText("سرنويس فيش حقوق");
  DetailBand->Desc = wpbText("متن فیش حقوق");
  FtrBand->Desc = wpbText("پانويس فيش حقوق");
  // Without a report object there is nothing to attach the file name and address handlers to; the
  // band names are set all the same.
  if (!Report)
    return;
  Report->OnGetHTMLFileNameModes = [this](QStringList& list) { ReportGetHTMLFileNameModes(list); };
  Report->OnValidateHtmlFileMode = [this](int mode) { ReportValidateHtmlFileMode(mode); };
  Report->OnGetHTMLFileName = [this](QString& name, bool& finalized, int mode) {
    ReportGetHTMLFileName(name, finalized, mode);
  };
  Report->OnGetEmailAddr = [this](bool validate, QString& address, QString& id) {
    ReportGetEmailAddr(validate, address, id);
  };
}

TWRepPrgRunnerClass TWPayBillPrnTmpl::PrgRunnerClass() { return &TWRepPrgRunner::New<TWMMRepPrgRunner>; }

// Without parameters the end month reads as 0, and setting it is ignored.
int TWPayBillPrnTmpl::GetEndMonth() { return PayBillParams() ? PayBillParams()->EndMonth : 0; }

void TWPayBillPrnTmpl::SetEndMonth(int month) {
  if (PayBillParams())
    PayBillParams()->EndMonth = month;
}

// Rebuilds the definition from the parameters and marks the data stale, without opening it. It can
// be repeated: the frame calls it before the dialog, and the dialog again after the user's
// choices.
void TWPayBillPrnTmpl::PrepareQuery() {
  TWPayBillParams* p = PayBillParams();
  if (!DynCDS || !p)
    return;
  TDataSetDef* def = DynCDS->GetDataSetDef();
  // A pre-post print is the screen's slip: its person and month.
  const bool print = !p->FPrePost;
  p->ApplyMonthFilters(def, print);
  p->ApplyWhere(def, print);
  if (print)
    p->BuildOrderBy(def);
  p->BuildCaptions(def);
  DynCDS->MarkXMLStale();
}

// Offers the ways to name the HTML files and records in offered_ which option stands at each place
// of the list. For one month, places 0 to 14 are options 0 to 14. For a range, options 1 to 7 are
// left out, since the slips of one person in two months would share a name; place 1 is then option
// 8.
void TWPayBillPrnTmpl::ReportGetHTMLFileNameModes(QStringList& list) {
  TStrings names;
  TWFixHTMLFileMngr::FillFileNameModes(DynCDS ? DynCDS->GetDataSetDef() : nullptr, &names);
  // Options 8 to 14 are 1 to 7 with the month before them.
  static const char* const kMonthly[] = {"ترکيب ماه و شماره پرسنلي",
                                         "ترکيب ماه و شماره کارت حضور و غياب",
                                         "ترکيب ماه، شماره پرسنلي، نام خانوادگي و نام",
                                         "نرکيب ماه، شماره پرسنلي، نام و نام خانوادگي",
                                         "ترکيب ماه و کد تفصيلي",
                                         "ترکيب ماه، کد و نام تفصيلي",
                                         "ترکيب ماه و نشاني الکترونيکي - Email Address"};
  const TWPayBillParams* p = PayBillParams();
  const bool oneMonth = p && p->Month == p->EndMonth;
  list.clear();
  offered_.clear();
  auto offer = [&](int option, const QString& caption) {
    list << caption;
    offered_.push_back(option);
  };
  // The names list must hold at least eight entries, 0 to 7, as they are read by position here and
  // below.
  offer(0, names.Strings(0));
  if (oneMonth)
    for (int m = 1; m <= 7; ++m)
      offer(m, names.Strings(m));
  for (int m = 8; m <= 14; ++m)
    offer(m, wpbText(kMonthly[m - 8]));
}

// Turns a place in the list into an option. A place outside the list, or one asked for before the
// list was made, gives 0, which adds nothing to the name.
int TWPayBillPrnTmpl::OptionAt(int index) const {
  return index >= 0 && index < int(offered_.size()) ? offered_[size_t(index)] : 0;
}

// The monthly options depend on the same personal data as their plain ones, so option 10 is
// checked as 3.
void TWPayBillPrnTmpl::ReportValidateHtmlFileMode(int mode) {
  const int option = OptionAt(mode);
  TWFixHTMLFileMngr::CheckFileNameMode(option > 7 ? option - 7 : option);
}

// Adds the person's part to the file name. Option 0, or a person for whom no part can be made,
// leaves the name unchanged and not final.
void TWPayBillPrnTmpl::ReportGetHTMLFileName(QString& fileName, bool& finalized, int mode) {
  const int option = OptionAt(mode);
  finalized = false;
  if (option == 0)
    return;
  QString part;
  if (!TWFixHTMLFileMngr::PerPersonFileName(part, option > 7 ? option - 7 : option))
    return;
  finalized = true;
  // The month is that of the row being printed, as a print may span several; the parameters' first
  // month stands in when the row has none. Option 10 adds " - ", the month text and then the part
  // made by mode 3.
  if (option > 7) {
    TField* month = DynCDS ? DynCDS->FindField(QStringLiteral("mi_Month")) : nullptr;
    const int m = month && !month->IsNull() ? month->AsInteger() : PayBillParams()->Month;
    part = QStringLiteral(" - ") + CleanFileNamePart(wpbApp().GetWageMonthText(m)) + part;
  }
  fileName += part;
}

void TWPayBillPrnTmpl::ReportGetEmailAddr(bool toValidate, QString& address, QString& id) {
  // Both are emptied first, so the address of the slip before cannot remain when no target is set
  // for this one.
  address.clear();
  id.clear();
  TWFixHTMLFileMngr::GetEmailTarget(DynCDS ? DynCDS->GetDataSetDef() : nullptr, toValidate, id, address);
}

// A print can hold slips of several months, so the next month is counted from the current row: a
// slip of month 14 shows 15. Without an open row or a month the value is left alone.
void TWPayBillPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  TWPayBillParams* p = PayBillParams();
  if (!p)
    return;
  if (contentId == WPayBillNextMonthVar) {
    TField* month = DynCDS && DynCDS->Active() ? DynCDS->FindField(QStringLiteral("mi_Month")) : nullptr;
    if (month && !month->IsNull())
      value = wpbApp().GetWageMonthText(month->AsInteger() + 1);
    return;
  }
  p->GetReportVariable(contentId, value);
}

void TWPayBillPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(wpbText(SWPayBillPrnDlgCaption));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  MstFixParamsFrame = PlaceControl<TWMstFixParamsPrnFrame>(this, ts_Content, "MstFixParamsFrame", 4, 4, 500, 40);
  // The slips' pages are the column set's.
  for (TCheckBox* c :
       {MstFixParamsFrame->cb_NoEmptyMasters, MstFixParamsFrame->cb_NewPagePerFix, MstFixParamsFrame->cb_ResetPageNum})
    c->SetVisible(false);
  StMonthFrame = PlaceControl<TWMonthFrame>(this, ts_Content, "StMonthFrame", 4, 48, 500, 40);
  StMonthFrame->lbl_Month->SetCaption(wpbText(SWMainRecStMonthCaption));
  EndMonthFrame = PlaceControl<TWEndMonthFrame>(this, ts_Content, "EndMonthFrame", 4, 90, 500, 60);
  MainParamsFrame = PlaceControl<TWMMMainParamsFrame>(this, ts_Content, "MainParamsFrame", 4, 154, 500, 118);
  BPParamsFrame = PlaceControl<TWMMBPParamsFrame>(this, ts_Content, "BPParamsFrame", 4, 276, 500, 90);
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The printer page existed before the others were added, so it is moved to the end: with five
  // pages it gets index 4.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// Fills the controls from the template's parameters. A target that is not a pay slip template gets
// only the base class's setup.
void TWPayBillPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TWDDMngr* mngr = nullptr;
  TWPayBillParams* params = wpbTemplateParams(tpl, mngr);
  if (!params)
    return;
  TWPayBillParams& p = *params;
  const int last = TWCltCPUEnv::ReadLastPostedMonth();
  StMonthFrame->Setup(wmrPosted, p.Month, last);
  // The end offered is never before the start: Month 14 with EndMonth 12 shows 14. Both ends are
  // limited by the last posted month.
  EndMonthFrame->SetRange(false, wmrPosted, last, std::max(p.Month, p.EndMonth));
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetParams(*p.BPParams);
  // The month is set before the parameters are loaded into the person's frame.
  MstFixParamsFrame->Month = p.Month;
  MstFixParamsFrame->SetParams(*p.MstFixParams);
  DeptOUParamsFrame->SetParams(*p.MstFixParams->DeptOU());
  TDataSetDef* def = mngr->MstDSD();
  FilterFrame->LoadFilterDef(def, p.FilterDef, true);
  OrderFrame->LoadFields(p.SortDef, def, true, true);
}

void TWPayBillPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  MstFixParamsFrame->Validate();
  StMonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  BPParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
}

void TWPayBillPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  TWDDMngr* mngr = nullptr;
  TWPayBillParams* params = wpbTemplateParams(tpl, mngr);
  if (!params)
    return;
  TWPayBillParams& p = *params;
  MstFixParamsFrame->GetParams(*p.MstFixParams);
  p.Month = StMonthFrame->GetMonth();
  // For a single month the end follows the start just read, so Month must be taken over first.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  BPParamsFrame->GetParams(*p.BPParams);
  DeptOUParamsFrame->GetParams(*p.MstFixParams->DeptOU());
  p.SortDef->SetSortList(OrderFrame->GetSortList(), mngr->MstDSD());
  // Must stay last: the query is built from the parameters filled in above.
  PrepareTemplate(tpl);
}

// Only a pay slip template has a query to rebuild here; another target is passed over.
void TWPayBillPrnDlg::PrepareTemplate(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TWPayBillPrnTmpl*>(tpl))
    t->PrepareQuery();
}
