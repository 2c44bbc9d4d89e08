/*
 * Prints a code tree either as an indented tree or as a flat list, and supplies the dialog that
 * asks for the choices. The dialog loads its pages from TCodeTreePrnParams, checks them, saves
 * them back and calls ApplyTreeParams, which turns them into captions and the dataset's filter and
 * order. The template then prepares the report and, for a tree, indents the name controls row by
 * row. The parameters object is the one state shared by dialog and template, so choices must be
 * saved into it before they are applied.
 */
#include "ui/framework/CodeTreePrn.h"

#include "client/VQParams.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>
#include <cmath>

VIVUR_DEFINE_CLASS(TCodeTreePrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TCodeTreePrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TCodeTreePrnTmpl::DetailBandBeforePrint);
})
VIVUR_DEFINE_CLASS(TCodeTreePrnContentFrame, TFrame, nullptr, [](TClassBuilder<TCodeTreePrnContentFrame>& b) {
  b.Method("cb_TreeCtrlChange", &TCodeTreePrnContentFrame::cb_TreeCtrlChange);
})
VIVUR_DEFINE_CLASS(TCodeTreePrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCodeTreePrnDlg>&) {})

namespace {

constexpr int kTreePrnMaxLevel = 20;
constexpr int kTreePrnMaxIndent = 50;

// A prefix of "ic" and the name "Code" give "ic_Code".
QString treePrnField(const TCodeTreePrnSpec& spec, const char* name) {
  return QString::fromLatin1(spec.Prefix) + QLatin1Char('_') + QLatin1String(name);
}

}  // namespace

// ---- the parameters ----

TCodeTreePrnParams::TCodeTreePrnParams(TComponent* owner, const TCodeTreePrnSpec& spec, TDataDef* dataDef, int formKind,
                                       int filterKind, int printKind)
    : TReportParams(dataDef, formKind, -1, false, nullptr), Spec(spec), PrintKind(printKind) {
  FilterDef = Create<TFilterDef>(owner);
  FilterDef->Kind = filterKind;
  SortDef = Create<TSortDef>(owner);
  Title = u(printKind == CodeTreePrnTree ? spec.TreeTitle : spec.ListTitle);
}

QString TCodeTreePrnParams::WhereText(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  const bool subtree = Spec.EndCodeTakesSubtree && !EndCode.isEmpty();
  // In the subtree case the end code is withheld here, because the block below adds an upper bound
  // of its own. Passed here too, the plain bound would cut off again the longer codes that block
  // lets in.
  AddTreePrnRowsWhere(where, QString::fromLatin1(Spec.Prefix), IsTree(), StLevel, EndLevel, ListMode, LevelNum,
                      WithEarlierLeaves, StCode, subtree ? QString() : EndCode);
  // A plain comparison would leave out 0501 under an end code of 05.
  if (subtree) {
    const QString code = treePrnField(Spec, "Code");
    TOrvaVQParams::AddAndCondition(
        where, QStringLiteral("(%1 <= %2) or (%3)")
                   .arg(code, TVivURParams::SqlText(EndCode), TVivURParams::SqlLikePrefix(code, EndCode)));
  }
  return where;
}

QString TCodeTreePrnParams::OrderText(TDataSetDef* dsd) const {
  // A tree ignores the user's sorting: ordered by code text, a parent such as 05 comes directly
  // before its children 0501 and 0502. In a list the code is added behind the chosen fields and
  // settles ties.
  QString order = !IsTree() && dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, treePrnField(Spec, "Code"), false);
  return order;
}

void TCodeTreePrnParams::BuildCaptions() {
  if (IsTree()) {
    RowsCaption = TreePrnLevelsTitle(u(Spec.TreeRowsHead), StLevel, EndLevel);
  } else {
    RowsCaption = ListMode == 0 ? u(Spec.OperationalRows) : Format(u(Spec.LevelRows), {LevelNum});
    // The suffix belongs to level rows; in the operational mode, 0, it appears only when the spec
    // does not limit it to level rows.
    if (WithEarlierLeaves && (ListMode != 0 || !Spec.EarlierOnLevelRowsOnly))
      RowsCaption += u(" (يا عملياتي سطوح قبل)");
  }
  // An open end is worded instead of left blank: an empty start code prints as the beginning and
  // an empty end code as the end.
  CodeRangeCaption =
      Format(u("از %s تا %s"), {StCode.isEmpty() ? u("ابتدا") : StCode, EndCode.isEmpty() ? u("انتها") : EndCode});
}

double TCodeTreePrnParams::MarginOf(int level) const { return TreePrnMargin(level, StLevel, Indent); }

void TCodeTreePrnParams::GetPrintVar(int id, QVariant& value) const {
  // Gives the texts BuildCaptions stored last, so that must have run after the latest change of
  // the choices. Any other id leaves the value as it came.
  if (id == 300)
    value = RowsCaption;
  else if (id == 301)
    value = CodeRangeCaption;
}

// ---- the template ----

TDataSetDef* TCodeTreePrnTmpl::MainDSD() const { return DynCDS ? DynCDS->GetDataSetDef() : nullptr; }

void TCodeTreePrnTmpl::ApplyTreeParams() {
  TCodeTreePrnParams* p = TreeParams();
  // The parameters are used without a test and must be set before this call. The captions are
  // built ahead of the dataset check, so a template without a dataset still gets them.
  p->BuildCaptions();
  if (!DynCDS)
    return;
  TDataSetDef* dsd = MainDSD();
  DynCDS->SetWhereStr(p->WhereText(dsd));
  DynCDS->SetOrderByStr(p->OrderText(dsd));
}

void TCodeTreePrnTmpl::GetReportVariable(int id, QVariant& value) const {
  if (TCodeTreePrnParams* p = TreeParams())
    p->GetPrintVar(id, value);
}

void TCodeTreePrnTmpl::PrepareTheReport(bool background) {
  TCodeTreePrnParams* p = TreeParams();
  if (!p)
    throw Exception(QStringLiteral("The tree print has no parameters"));
  const QString level = treePrnField(p->Spec, "Level");
  // The indentation reads each row's level, whatever the column set shows.
  if (TDataSetDef* dsd = MainDSD(); dsd && PrintKind == CodeTreePrnTree)
    dsd->UseFieldByName(level, true);
  TSimpleTemplate::PrepareTheReport(background);
  Report->ReportTitle = p->Title;
  // Collected once per preparation, so that the handler of each row need not search the report for
  // its name controls.
  IndentControls = FieldPrintables(this, {treePrnField(p->Spec, "Name"), treePrnField(p->Spec, "OName")});
  if (PrintKind == CodeTreePrnTree && DetailBand)
    DetailBand->BeforePrint = [this](TBRCustomBand* band, bool& print) { DetailBandBeforePrint(band, print); };
}

void TCodeTreePrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  TCodeTreePrnParams* p = TreeParams();
  TDataSet* rows = DetailBand ? DetailBand->DataSet() : nullptr;
  // Without parameters, an open dataset or the level column, the indentation stays as it was. The
  // print flag is not touched, so no row is held back here.
  TField* level = p && rows && rows->Active() ? rows->FindField(treePrnField(p->Spec, "Level")) : nullptr;
  if (level)
    for (TBRPrintable* c : IndentControls)
      SetTextIndent(c, p->MarginOf(level->AsInteger()));
}

// ---- the content page ----

void TCodeTreePrnContentFrame::BuildPage(const TCodeTreePrnSpec& spec) {
  // Only the address is kept, and CheckChoices and SaveChoices read through it later, so the spec
  // must outlive the page.
  spec_ = &spec;
  SetBiDiMode(bdRightToLeft);
  pnl_Clt = TreePrnPanel(this, this, "pnl_Clt", spec.CodePanelHeight);
  pnl_Tree = TreePrnPanel(this, this, "pnl_Tree", 78);
  pnl_List = TreePrnPanel(this, this, "pnl_List", 110);
  TreePrnLabel(this, pnl_List, "lbl_TreeCtrl", "نحوه چاپ", 10, 10, 80);
  cb_TreeCtrl = PlaceControl<TComboBox>(this, pnl_List, "cb_TreeCtrl", 100, 10, 330, 24);
  cb_TreeCtrl->SetStyle(csDropDownList);
  // The order of the two items matters: the index is stored as ListMode, where 0 means operational
  // rows and 1 the rows of one level.
  cb_TreeCtrl->Items()->Add(u(spec.OperationalItem));
  cb_TreeCtrl->Items()->Add(u(spec.LevelItem));
  cb_TreeCtrl->OnChange = [this](TObject* s) { cb_TreeCtrlChange(s); };
  TreePrnLabel(this, pnl_List, "lbl_LevelNum", spec.LevelLabel, 10, 44, 120);
  edt_LevelNum = TreePrnNumEdit(this, pnl_List, "edt_LevelNum", 140, 44, 0);
  cb_IPL = PlaceCaptioned<TCheckBox>(this, pnl_List, "cb_IPL", spec.EarlierBox, 10, 76, 420);
  TreePrnLabel(this, pnl_Tree, "lbl_StLevel", "محدوده سطح - از", 10, 10);
  edt_StLevel = TreePrnNumEdit(this, pnl_Tree, "edt_StLevel", 200, 10, 0);
  TreePrnLabel(this, pnl_Tree, "lbl_EndLevel", "تا", 280, 10, 30);
  edt_EndLevel = TreePrnNumEdit(this, pnl_Tree, "edt_EndLevel", 320, 10, 0);
  lbl_Indent = TreePrnLabel(this, pnl_Tree, "lbl_Indent", "فرورفتگي متن در سطوح مختلف (ميليمتر)", 10, 44, 250);
  edt_Indent = TreePrnNumEdit(this, pnl_Tree, "edt_Indent", 270, 44, spec.WholeIndent ? 0 : 1);
  if (!spec.WholeIndent)
    edt_Indent->SetMaxLength(5);
  TreePrnLabel(this, pnl_Clt, "lbl_StCode", spec.CodeLabel, 10, 10);
  edt_StCode = PlaceControl<TZfdCodeEdit>(this, pnl_Clt, "edt_StCode", 200, 10, 120, 24);
  TreePrnLabel(this, pnl_Clt, "lbl_EndCode", "تا", 330, 10, 30);
  edt_EndCode = PlaceControl<TZfdCodeEdit>(this, pnl_Clt, "edt_EndCode", 370, 10, 120, 24);
  for (TZfdCodeEdit* e : {edt_StCode, edt_EndCode})
    if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
      b->SetExists(true);
      if (spec.CodeBtnHint)
        b->SetHint(u(spec.CodeBtnHint));
      // The field is captured by value, so each button passes its own edit; a reference to the
      // loop variable would be dangling by the time of the click.
      b->OnClick = [this, e](TObject*) { CodeBtnClick(e); };
    }
}

void TCodeTreePrnContentFrame::LoadChoices(const TCodeTreePrnParams& p, int kind) {
  // Remembered because checking and saving later read only the panel that is shown for this kind.
  kind_ = kind;
  pnl_List->SetVisible(kind_ == CodeTreePrnList);
  pnl_Tree->SetVisible(kind_ == CodeTreePrnTree);
  cb_TreeCtrl->SetItemIndex(p.ListMode);
  edt_LevelNum->SetAsInteger(p.LevelNum);
  cb_IPL->SetChecked(p.WithEarlierLeaves);
  // Called directly so that the level controls match the loaded index without depending on a
  // change event.
  cb_TreeCtrlChange(cb_TreeCtrl);
  // A level of 0 means no limit, so the box is left alone instead of showing a 0.
  if (p.StLevel > 0)
    edt_StLevel->SetAsInteger(p.StLevel);
  if (p.EndLevel > 0)
    edt_EndLevel->SetAsInteger(p.EndLevel);
  edt_Indent->SetAsFloat(p.Indent);
  edt_StCode->SetCode(p.StCode);
  edt_EndCode->SetCode(p.EndCode);
}

void TCodeTreePrnContentFrame::cb_TreeCtrlChange(TObject*) {
  const bool level = cb_TreeCtrl->ItemIndex() == 1;
  edt_LevelNum->SetEnabled(level);
  cb_IPL->SetEnabled(level);
}

void TCodeTreePrnContentFrame::CheckChoices() const {
  if (kind_ == CodeTreePrnList) {
    const int level = edt_LevelNum->GetAsInteger();
    // The level counts only in level mode, where 1 to 20 are accepted; in operational mode a
    // leftover number in the disabled box does no harm.
    if (cb_TreeCtrl->ItemIndex() == 1 && (level < 1 || level > kTreePrnMaxLevel))
      throw Exception(u(SBadTreePrnLevel));
  } else {
    const int st = edt_StLevel->GetAsInteger(), end = edt_EndLevel->GetAsInteger();
    // Two given levels must be in order: 3 to 2 is refused, while 3 with an empty end passes as an
    // open range.
    if (st > 0 && end > 0 && end < st)
      throw Exception(u(SBadTreePrnLevelRange));
    const double indent = double(edt_Indent->GetAsFloat());
    if (indent < 0 || indent > kTreePrnMaxIndent)
      throw Exception(Format(u(SBadTreePrnIndent), {0, kTreePrnMaxIndent}));
  }
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // Codes are compared as text, not as numbers: 05 to 0501 is in order, but 9 to 10 is refused
  // because "9" sorts after "1". Either end may be empty.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    throw Exception(u(spec_->BadCodes));
}

void TCodeTreePrnContentFrame::SaveChoices(TCodeTreePrnParams& p) const {
  if (kind_ == CodeTreePrnList) {
    // A combo box with nothing selected has the index -1, which is stored as 0, the operational
    // mode.
    p.ListMode = std::max(0, cb_TreeCtrl->ItemIndex());
    p.LevelNum = edt_LevelNum->GetAsInteger();
    p.WithEarlierLeaves = cb_IPL->Checked();
  } else {
    p.StLevel = edt_StLevel->GetAsInteger();
    p.EndLevel = edt_EndLevel->GetAsInteger();
    const double indent = double(edt_Indent->GetAsFloat());
    // A spec with whole indents rounds to the nearest integer, halves away from zero, so 2.5 is
    // stored as 3.
    p.Indent = spec_->WholeIndent ? double(std::lround(indent)) : indent;
  }
  p.StCode = edt_StCode->GetCode();
  p.EndCode = edt_EndCode->GetCode();
}

// ---- the dialog ----

TCodeTreePrnDlg::TCodeTreePrnDlg(TComponent* owner, int printKind, const char* caption, const char* orderPage)
    : TZpdPrintDlg(owner), PrintKind(printKind), caption_(caption), orderPage_(orderPage) {}

void TCodeTreePrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  SetText(u(caption_));
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  content_ = MakeContentFrame(ts_Content);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_SortOrder = AddPage(this, PageCtrl, orderPage_, "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_SortOrder, "SortFrame");
  // Done after the three pages above are added, so that the page count includes them and the print
  // setup ends up last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

TDataSetDef* TCodeTreePrnDlg::ListDSD(TCodeTreePrnTmpl* tpl) const { return tpl->MainDSD(); }

void TCodeTreePrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TCodeTreePrnTmpl*>(tpl);
  TCodeTreePrnParams* p = t ? t->TreeParams() : nullptr;
  // A target of another type, or one without parameters, gets only the base class's setup.
  if (!p)
    return;
  SetText(u("چاپ") + QLatin1Char(' ') + p->Title);
  content_->LoadChoices(*p, PrintKind);
  TDataSetDef* dsd = ListDSD(t);
  FilterFrame->LoadFilterDef(dsd, p->FilterDef, true);
  const bool list = PrintKind == CodeTreePrnList;
  // The sort page is offered for lists alone, since OrderText leaves the sorting out for a tree.
  ts_SortOrder->SetTabVisible(list);
  if (list)
    SortFrame->LoadFields(p->SortDef, dsd, true, true);
  // On export the indent can't be changed, but the loaded value stays in the box and is still
  // checked and saved.
  if (t->ForExport) {
    content_->edt_Indent->SetEnabled(false);
    content_->lbl_Indent->SetEnabled(false);
  }
  // The focus goes to a control on the panel LoadChoices made visible; the other kind's panel is
  // hidden.
  SetActiveControl(list ? static_cast<TWinControl*>(content_->cb_TreeCtrl)
                        : static_cast<TWinControl*>(content_->edt_StLevel));
}

void TCodeTreePrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // A bad choice throws here with its message, before ApplySetup has changed the parameters.
  content_->CheckChoices();
}

void TCodeTreePrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TCodeTreePrnTmpl*>(tpl);
  TCodeTreePrnParams* p = t ? t->TreeParams() : nullptr;
  if (!p)
    return;
  // The choices and the sort list must both be in the parameters before ApplyTreeParams, which
  // builds the filter, order and captions from them.
  content_->SaveChoices(*p);
  if (PrintKind == CodeTreePrnList)
    p->SortDef->SetSortList(SortFrame->GetSortList(), ListDSD(t));
  t->ApplyTreeParams();
}
