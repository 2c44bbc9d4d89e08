/*
 * Shows the goods list, either as a report to browse or as a picker that returns one item, and
 * prints it. One TMatListParams object holds the criteria and builds the joins, condition, order
 * and captions, for the screen and the print alike. TMatListContentFrame edits those criteria
 * inside both the report dialog and the print dialog: FromParams fills it, Validate checks it,
 * ToParams reads it back. Other screens register openers for the goods information and the
 * transaction report. A further dialog looks for repeated bar codes among the goods the current
 * criteria select.
 */
#include "inventory/base/ui/MatListCDSFrame.h"

#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TMatListCDSFrame, TPickListCDSFrame, nullptr, [](TClassBuilder<TMatListCDSFrame>& b) {
  using F = TMatListCDSFrame;
  b.MemberField("btn_MatTrans", &F::btn_MatTrans);
  b.MemberField("btn_MatDL", &F::btn_MatDL);
  b.MemberField("btn_MatInfo", &F::btn_MatInfo);
  b.Method("btn_MatTransClick", &F::btn_MatTransClick);
  b.Method("btn_MatDLClick", &F::btn_MatDLClick);
  b.Method("btn_MatInfoClick", &F::btn_MatInfoClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
})
VIVUR_DEFINE_CLASS(TMatListContentFrame, TFrame, nullptr, [](TClassBuilder<TMatListContentFrame>&) {})
VIVUR_DEFINE_CLASS(TMatListDlg, TListDlgBase, nullptr, [](TClassBuilder<TMatListDlg>&) {})
VIVUR_DEFINE_CLASS(TMatListPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TMatListPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TMatListPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TMatListPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TMatBarCodeMissingDlg, TBaseNumMissingDlg, nullptr, [](TClassBuilder<TMatBarCodeMissingDlg>&) {})

namespace {

constexpr int kMlcWidth = 560, kMlcHeight = 420;
enum : quint16 { MlcVkReturn = 13, MlcVkEscape = 27, MlcVkF11 = 122 };

// The function object is a local static, created at first use, so another unit can register its
// opener during start-up whatever the order of initialization. The reference lets the setter
// replace it and the frame test it.
std::function<void(int)>& matInfoOpener() {
  static std::function<void(int)> opener;
  return opener;
}

// Takes the goods key and a second number that tells the two buttons apart: btn_MatTransClick
// passes 0 and btn_MatDLClick passes 4.
std::function<void(int, int)>& matTransOpener() {
  static std::function<void(int, int)> opener;
  return opener;
}

// The shared definition of the goods list. Code that needs extra joins for a purpose of its own
// works on a copy, as btn_ViewClick does.
TDataSetDef* mlcDSD() { return RequireMatListDD().dsd_MatList; }

template <class T>
T* mlcPlace(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  return PlaceControl<T>(owner, parent, name, left, top, width, height);
}

TLabel* mlcLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* l = mlcPlace<TLabel>(owner, parent, name, left, top, 150, 20);
  l->SetCaption(u(caption));
  return l;
}

TCheckBox* mlcCheck(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* c = mlcPlace<TCheckBox>(owner, parent, name, left, top, 260, 22);
  c->SetCaption(u(caption));
  return c;
}

// The position of an item is what gets stored in the criteria, so items must keep their order and
// new ones belong at the end. The drop-down list style keeps the user from typing a text that has
// no index.
TComboBox* mlcCombo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                    std::initializer_list<const char*> items) {
  auto* c = mlcPlace<TComboBox>(owner, parent, name, left, top, width, 24);
  c->SetStyle(csDropDownList);
  for (const char* i : items)
    c->Items()->Add(u(i));
  return c;
}

// The goods code edits open the goods picker at their code; the pattern
// edit takes "%" and "_".
TZfdCodeEdit* matCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top, bool pattern) {
  auto* e = mlcPlace<TZfdCodeEdit>(owner, parent, name, 160, top, 140, 24);
  e->SetAllowPattern(pattern);
  e->SetBiDiMode(bdLeftToRight);
  // The pattern edit gets no picker, since choosing an item would replace the pattern with one
  // full code.
  if (TZfdNoDataEllipsisBtn* b = pattern ? nullptr : e->EllipsisBtn()) {
    b->SetExists(true);
    b->OnClick = [e](TObject*) {
      QString code = e->GetCode();
      // The key is only there for the call; the criteria work with codes, so just the code is
      // kept.
      int key = -1;
      if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
        e->SetCode(code);
    };
  }
  return e;
}

// A group of two exclusive choices (all, or one of a combo's items).
TPanel* choiceGroup(TComponent* owner, TWinControl* parent, const char* name, int top, const char* all, const char* one,
                    TRadioButton*& rbAll, TRadioButton*& rbOne, TComboBox*& combo, const char* rbAllName,
                    const char* rbOneName, const char* comboName) {
  // Radio buttons exclude each other within one parent. Each group therefore needs its own panel:
  // without it, choosing a single warehouse would clear the choice made for units.
  auto* p = mlcPlace<TPanel>(owner, parent, name, 300, top, 250, 80);
  p->SetBevelOuter(bvNone);
  rbAll = mlcPlace<TRadioButton>(owner, p, rbAllName, 4, 2, 240, 22);
  rbAll->SetCaption(u(all));
  rbOne = mlcPlace<TRadioButton>(owner, p, rbOneName, 4, 26, 240, 22);
  rbOne->SetCaption(u(one));
  combo = mlcPlace<TComboBox>(owner, p, comboName, 24, 50, 220, 24);
  combo->SetStyle(csDropDownList);
  return p;
}

// Gives 0 when the dataset is closed or has no rows, which callers take as "no current item" by
// testing for a key above 0.
int mlcCurrentInt(TDynamicCDS* ds, const char* field) {
  return ds->Active() && !ds->IsEmpty() ? ds->GetFieldInt(QString::fromLatin1(field)) : 0;
}

// Serves as an argument of the template's base constructor, so both rights, for the list and for
// its print, are required before the base class starts its work.
TDataDef* requireMatListPrint() {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacGoodsList);
  a.RequireRight(FacGoodsListPrint);
  return RequireMatListDD().dd_MatList;
}

}  // namespace

// A later call replaces the earlier opener. The frame decides about its buttons once, in DoCreate,
// so an opener registered afterwards shows up only in frames created later.
void SetMatListInfoOpener(std::function<void(int)> opener) { matInfoOpener() = std::move(opener); }
void SetMatListTransOpener(std::function<void(int, int)> opener) { matTransOpener() = std::move(opener); }

// ---- the content frame ----

void TMatListContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kMlcWidth, kMlcHeight);
  // The indexes 0 to 2 go straight into IsServiceCond, and FromParams accepts exactly this range.
  cb_IsServiceCond =
      mlcCombo(this, this, "cb_IsServiceCond", 160, 6, 220, {"كالاها و خدمات", "فقط كالاها", "فقط خدمات"});
  lbl_MatMode = mlcLabel(this, this, "lbl_MatMode", "گزارش شامل ", 10, 36);
  // Index 1, operational goods, is what the frame's constructor presets for a picker limited to
  // them; index 2, one given level, enables the level controls.
  cb_MatMode = mlcCombo(this, this, "cb_MatMode", 160, 34, 220,
                        {"تمام كالاها", "كالاهاي عملياتي (سطح آخر)", "كالاهاي يك سطح خاص"});
  lbl_MatLevel = mlcLabel(this, this, "lbl_MatLevel", "كالاهاي سطح", 10, 64);
  edt_MatLevel = mlcPlace<TZfdNumEdit>(this, this, "edt_MatLevel", 160, 62, 50, 24);
  cb_MatIPL = mlcCheck(this, this, "cb_MatIPL", "به علاوه كالاهاي عملياتي سطوح قبل", 220, 62);
  mlcLabel(this, this, "lbl_MatStCode", "محدوده كد كالا از ", 10, 92);
  edt_MatStCode = matCodeEdit(this, this, "edt_MatStCode", 90, false);
  mlcLabel(this, this, "lbl_MatEndCode", "تا", 10, 118);
  edt_MatEndCode = matCodeEdit(this, this, "edt_MatEndCode", 116, false);
  mlcLabel(this, this, "lbl_MatCodePat", "الگوي كد كالا ", 10, 144);
  edt_MatCodePat = matCodeEdit(this, this, "edt_MatCodePat", 142, true);
  mlcLabel(this, this, "lbl_SearchIn", "جستجو در ", 10, 172);
  // The six columns are known elsewhere by position: FromParams clamps to 0 to 5, and
  // UpdateControls picks the reading direction by index.
  cb_SearchIn = mlcCombo(this, this, "cb_SearchIn", 160, 170, 140,
                         {"نام", "نام لاتين", "شماره فني", "شرح", "شرح لاتين", "كد ميلهاي"});
  edt_SrchStr = mlcPlace<TEdit>(this, this, "edt_SrchStr", 160, 196, 140, 24);
  cb_BatchedOnly = mlcCheck(this, this, "cb_BatchedOnly", "فقط كالاهاي مرتبط با بچ", 10, 226);
  cb_StdOnly = mlcCheck(this, this, "cb_StdOnly", "فقط كالاهاي استانداردپذير", 10, 250);
  cb_SellableOnly = mlcCheck(this, this, "cb_SellableOnly", "فقط كالاهاي قابل فروش", 10, 274);
  mlcLabel(this, this, "lbl_PriceMethod", "روش تعيين بها ", 10, 302);
  clb_PriceMethod = mlcPlace<TCheckListBox>(this, this, "clb_PriceMethod", 160, 300, 140, 104);
  choiceGroup(this, this, "pnl_Units", 90, "تمام واحدها", "يك واحد خاص", rb_AllUnits, rb_SingleUnit, cb_Unit,
              "rb_AllUnits", "rb_SingleUnit", "cb_Unit");
  choiceGroup(this, this, "pnl_Stocks", 180, "تمام انبارها", "يك انبار خاص", rb_AllStocks, rb_SingleStock, cb_Stocks,
              "rb_AllStocks", "rb_SingleStock", "cb_Stocks");
  lbl_Location = mlcLabel(this, this, "lbl_Location", "محل کالا در انبار ", 300, 266);
  edt_Location = mlcPlace<TEdit>(this, this, "edt_Location", 324, 290, 220, 24);
  // The handlers are attached last because UpdateControls touches controls of every group; called
  // earlier, it would meet ones that do not exist yet.
  cb_MatMode->OnChange = [this](TObject*) { UpdateControls(); };
  cb_SearchIn->OnChange = [this](TObject*) { UpdateControls(); };
  for (TRadioButton* rb : {rb_AllUnits, rb_SingleUnit, rb_AllStocks, rb_SingleStock})
    rb->OnClick = [this](TObject*) { UpdateControls(); };
}

// Brings the enabled states in line with the current choices. It changes no values, so a level or
// a location typed earlier comes back when its option is chosen again.
void TMatListContentFrame::UpdateControls() {
  const bool level = cb_MatMode->ItemIndex() == 2;
  lbl_MatLevel->SetEnabled(level);
  edt_MatLevel->SetEnabled(level);
  cb_MatIPL->SetEnabled(level);
  cb_Unit->SetEnabled(rb_SingleUnit->Checked());
  cb_Stocks->SetEnabled(rb_SingleStock->Checked());
  lbl_Location->SetEnabled(rb_SingleStock->Checked());
  edt_Location->SetEnabled(rb_SingleStock->Checked());
  // Names and descriptions read right to left, the other columns are codes.
  const int column = cb_SearchIn->ItemIndex();
  // Index 0 is the name and 3 the description. The Latin name (1), technical number (2), Latin
  // description (4) and bar code (5) are typed from left to right.
  const bool rtl = column == 0 || column == 3;
  edt_SrchStr->SetBiDiMode(rtl ? bdRightToLeft : bdLeftToRight);
}

// Stops with an exception at the first problem, so later ones appear only after it is corrected.
// Both dialogs call it before ToParams, which does no checking of its own.
void TMatListContentFrame::Validate() {
  CheckListLevel(cb_MatMode->ItemIndex() == 2, edt_MatLevel);
  CheckListCodeRange(edt_MatStCode->GetCode(), edt_MatEndCode->GetCode(), SMatListBadCodeRange);
  // With no pricing method ticked the condition could match nothing, so at least one is demanded.
  if (SavedListBits(clb_PriceMethod) == 0)
    throw Exception(u(SMatListNoPriceMethod));
  if (rb_SingleUnit->Checked() && cb_Unit->ItemIndex() < 0)
    throw Exception(u(SMatListNoUnit));
  // The unit is judged by the selected row, the warehouse by its key: a warehouse row whose key is
  // not above 0 counts as no choice.
  if (rb_SingleStock->Checked() && TInvVQParams::SelectedComboKey(cb_Stocks) <= 0)
    throw Exception(u(SMatListNoStock));
}

// Reads the controls into the criteria. The filter, sort and column set are not handled here,
// because they belong to the dialogs around this frame.
void TMatListContentFrame::ToParams(TMatListParams& p) {
  // A combo with nothing selected reports -1; the lower bound turns that into 0, the first item.
  // The other two combos stored by index are treated alike.
  p.IsServiceCond = std::max(0, cb_IsServiceCond->ItemIndex());
  p.LevelMode = std::max(0, cb_MatMode->ItemIndex());
  p.Level = edt_MatLevel->GetAsInteger();
  p.WithEarlierLeaves = cb_MatIPL->Checked();
  p.StCode = edt_MatStCode->GetCode();
  p.EndCode = edt_MatEndCode->GetCode();
  p.CodePattern = edt_MatCodePat->GetCode();
  p.SearchColumn = std::max(0, cb_SearchIn->ItemIndex());
  p.SearchText = edt_SrchStr->GetText();
  p.BatchedOnly = cb_BatchedOnly->Checked();
  p.StdOnly = cb_StdOnly->Checked();
  p.SellableOnly = cb_SellableOnly->Checked();
  p.PriceMethods = SavedListBits(clb_PriceMethod);
  p.SingleUnit = rb_SingleUnit->Checked();
  // The unit, the warehouse and the location are cleared unless their single choice is on, so a
  // value left in a disabled control cannot narrow the list unseen.
  p.UnitNum = p.SingleUnit ? TInvVQParams::SelectedComboKey(cb_Unit) : 0;
  p.SingleStock = rb_SingleStock->Checked();
  p.StockKey = p.SingleStock ? TInvVQParams::SelectedComboKey(cb_Stocks) : 0;
  p.LocationPattern = p.SingleStock ? edt_Location->GetText() : QString();
}

// Fills every control from the criteria and tolerates values outside the lists, since a combo
// could not show them.
void TMatListContentFrame::FromParams(const TMatListParams& p) {
  // A value outside 0 to 2 falls back to the first item, so 7 becomes 0. The search column below
  // is clamped instead: 9 becomes 5, the last column.
  cb_IsServiceCond->SetItemIndex(p.IsServiceCond >= 0 && p.IsServiceCond <= 2 ? p.IsServiceCond : 0);
  cb_MatMode->SetItemIndex(p.LevelMode >= 0 && p.LevelMode <= 2 ? p.LevelMode : 0);
  edt_MatLevel->SetAsInteger(p.Level);
  cb_MatIPL->SetChecked(p.WithEarlierLeaves);
  edt_MatStCode->SetCode(p.StCode);
  edt_MatEndCode->SetCode(p.EndCode);
  edt_MatCodePat->SetCode(p.CodePattern);
  cb_SearchIn->SetItemIndex(std::clamp(p.SearchColumn, 0, 5));
  edt_SrchStr->SetText(p.SearchText);
  cb_BatchedOnly->SetChecked(p.BatchedOnly);
  cb_StdOnly->SetChecked(p.StdOnly);
  cb_SellableOnly->SetChecked(p.SellableOnly);
  // The choices come from the pick list of the field itself, so the boxes follow the field's
  // definition, and the stored bits decide which are ticked.
  LoadListBits(clb_PriceMethod, ListPickField(mlcDSD(), QStringLiteral("mat_FinPatPriceMethod")), p.PriceMethods);
  // The combo is filled on each load; -1 asks for no selected unit when all units are wanted. The
  // warehouse combo uses 0 for the same purpose.
  RequireInvApp().FillUnitCombo(cb_Unit, p.SingleUnit ? p.UnitNum : -1);
  rb_SingleUnit->SetChecked(p.SingleUnit);
  rb_AllUnits->SetChecked(!p.SingleUnit);
  RequireStocksDD().FillStockCombo(cb_Stocks, p.SingleStock ? p.StockKey : 0);
  rb_SingleStock->SetChecked(p.SingleStock);
  rb_AllStocks->SetChecked(!p.SingleStock);
  edt_Location->SetText(p.LocationPattern);
  // Called directly because the values above were set by code, and the enabled states must fit
  // them even if no change event was raised.
  UpdateControls();
}

// ---- the frame ----

TMatListCDSFrame::TMatListCDSFrame(bool selectMode, bool sellableOnly, bool operationalOnly, int stockKey)
    : TPickListCDSFrame(std::make_unique<TMatListParams>(), selectMode) {
  // Only the starting criteria are set here. They sit in the same object the dialogs edit, so they
  // are not a separate restriction on the picker.
  TMatListParams& p = MatParams();
  p.SellableOnly = sellableOnly;
  if (operationalOnly)
    p.LevelMode = 1;
  // A key of 0 or less means no particular warehouse, as OpenMatList passes it; the criteria then
  // cover all of them.
  if (stockKey > 0) {
    p.SingleStock = true;
    p.StockKey = stockKey;
  }
}

QStringList TMatListCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << InvBaseFormText("TMatListCDSFrame");
}

// Returns 0 without a current row. The button handlers and the answer to WM_ART_ASKMATKEY rely on
// that.
int TMatListCDSFrame::CurrentMatKey() const { return mlcCurrentInt(DynCDS.get(), "mat_Key"); }

void TMatListCDSFrame::ApplyParams() {
  // The key and the code are needed even when the column set leaves them out: CurrentMatKey reads
  // the key, and SelectMatByList returns both.
  for (const char* n : {"mat_Key", "mat_Code"})
    MainDSD->UseFieldByName(QString::fromLatin1(n), true);
  TMatListParams& p = MatParams();
  // Joins come first, so the condition and the order are built on a definition that already has
  // the joined tables. The print and the bar code check keep the same order.
  p.BuildJoins(MainDSD);
  MainDSD->WhereClause = p.BuildWhere(MainDSD);
  MainDSD->OrderByClause = p.BuildOrderBy(MainDSD);
  p.BuildCaptions(MainDSD);
}

TReportDlg* TMatListCDSFrame::CreateReportDlg() {
  auto* dlg = Create<TMatListDlg>(nullptr);
  dlg->SetText(u(SMatListCaption));
  return dlg;
}

TPrnTemplate* TMatListCDSFrame::CreatePrnTemplate() { return Create<TMatListPrnTmpl>(nullptr); }

// Copies the list's current criteria into the template, so the print dialog opens with what the
// user sees on screen. A template of another type is left as it is.
void TMatListCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TMatListPrnTmpl*>(tmpl))
    t->Params->Assign(MatParams());
}

TZpdPrintDlg* TMatListCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TMatListPrnDlg>(nullptr);
  dlg->SetText(u(SMatListPrintCaption));
  return dlg;
}

void TMatListCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance needs only its controls; the visibility rules and handlers below are for a
  // running list.
  if (DesignInstance)
    return;
  SetCaption(u(SMatListCaption));
  btn_EditByDlg->SetVisible(false);
  btn_Select->SetVisible(SelectMode);
  // The goods information and the transaction report show once their
  // screens registered.
  btn_MatInfo->SetVisible(SelectMode && bool(matInfoOpener()));
  // Both buttons lead to the same opener with different second arguments, so they appear and
  // disappear together.
  btn_MatTrans->SetVisible(SelectMode && bool(matTransOpener()));
  btn_MatDL->SetVisible(SelectMode && bool(matTransOpener()));
  // The top panel belongs to browsing and is hidden while an item is being picked.
  if (pnl_Top)
    pnl_Top->SetVisible(!SelectMode);
  // The handler is always attached but acts only when picking; in the browsing list a double click
  // does nothing.
  dbg_List->OnDblClick = [this](TObject* s) {
    if (SelectMode)
      btn_SelectClick(s);
  };
  DynCDS->ReadOnly = true;
}

// The base class sees the key first. The shortcuts here work only in select mode: Enter picks,
// Escape cancels, and F11 opens a report, with Shift for btn_MatDL, Alt for the goods information
// and Ctrl for the transactions.
void TMatListCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  bool done = false;
  if (SelectMode && key == MlcVkReturn && onlyShift(shift, -1))
    done = ClickBarButton(tb_Master, btn_Select);
  else if (SelectMode && key == MlcVkEscape && onlyShift(shift, -1)) {
    SetModalResult(mrCancel);
    done = true;
  } else if (SelectMode && key == MlcVkF11) {
    if (onlyShift(shift, ssShift))
      done = ClickBarButton(tb_Master, btn_MatDL);
    else if (onlyShift(shift, ssAlt))
      done = ClickBarButton(tb_Master, btn_MatInfo);
    else if (onlyShift(shift, ssCtrl))
      done = ClickBarButton(tb_Master, btn_MatTrans);
  }
  // The key is cleared only when something handled it, so nothing else reacts to it as well; an
  // unhandled key travels on.
  if (done)
    key = 0;
}

// Lets another window ask which goods item is current by sending a message. The answer is the key,
// or 0 without a row, and the base class does not see this message.
void TMatListCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == WM_ART_ASKMATKEY) {
    message.Result = CurrentMatKey();
    return;
  }
  TReportCDSFrame::WndProc(message);
}

// The opener is tested again although DoCreate hides the button without one, because the
// registered function can be replaced while the frame is open. Without a current item nothing
// happens.
void TMatListCDSFrame::btn_MatInfoClick(TObject*) {
  if (const int key = CurrentMatKey(); SelectMode && key > 0 && matInfoOpener())
    matInfoOpener()(key);
}

void TMatListCDSFrame::btn_MatTransClick(TObject*) {
  if (const int key = CurrentMatKey(); SelectMode && key > 0 && matTransOpener())
    matTransOpener()(key, 0);
}

void TMatListCDSFrame::btn_MatDLClick(TObject*) {
  if (const int key = CurrentMatKey(); SelectMode && key > 0 && matTransOpener())
    matTransOpener()(key, 4);
}

// Checks bar codes over the goods the list's criteria select, whatever row is current.
void TMatListCDSFrame::btn_ViewClick(TObject*) {
  auto* dlg = Create<TMatBarCodeMissingDlg>(nullptr);
  Finally free{[dlg] { dlg->Free(); }};
  // The joins are added to a private copy, so the shared definition keeps its own. The from clause
  // is read only after BuildJoins, because the condition may name the joined tables.
  std::unique_ptr<TDataSetDef> copy(mlcDSD()->NewDataSetDef(nullptr));
  copy->CopyFrom(mlcDSD(), false);
  MatParams().BuildJoins(copy.get());
  const QString where = MatParams().BuildWhere(copy.get());
  dlg->Execute(copy->GetFromClause(), where);
}

// ---- the report dialog ----

void TMatListDlg::AfterConstruction() {
  TListDlgBase::AfterConstruction();
  ContentFrame = FillPage<TMatListContentFrame>(this, ts_Content, "ContentFrame");
  // Takes the frame out of the page's alignment, so it keeps the fixed size its controls were laid
  // out for.
  ContentFrame->SetAlign(alNone);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The cast is unchecked: this dialog may be used only with a TMatListCDSFrame, which creates it in
// CreateReportDlg.
void TMatListDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = static_cast<TMatListCDSFrame*>(reportFrame)->MatParams();
  ContentFrame->FromParams(p);
  loadZfd(MatListReportKind, p.ZfdNum);
  FilterFrame->LoadFilterDef(mlcDSD(), p.FilterDef, false);
  SortFrame->LoadFields(p.SortDef, mlcDSD(), true, false);
}

// Base checks run first, then the content, then the column set; each stops with an exception, so
// ControlsToParams should run only after all have passed.
void TMatListDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->Validate();
  checkZfd();
}

void TMatListDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TMatListCDSFrame*>(reportFrame)->MatParams();
  ContentFrame->ToParams(p);
  // The column set is taken over only while the report has not been created yet; afterwards the
  // existing choice stays. A negative selection is stored as 0.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, selectedZfd());
  p.SortDef->SetSortList(SortFrame->GetSortList(), mlcDSD());
}

// ---- the print ----

TMatListPrnTmpl::TMatListPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, MatListReportKind, RequireInvApp().GetSettings()->GetMDDefNum(MatListReportKind),
                      RequireInvApp().SingleMDCDS(), RequireInvApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(RequireInvApp().DCOMConn()), requireMatListPrint()),
      Params(std::make_unique<TMatListParams>()) {}

TMatListPrnTmpl::~TMatListPrnTmpl() = default;

// Checks both rights again and starts with default criteria, so anything copied in by
// PreparePrnTemplate before this call is gone.
void TMatListPrnTmpl::CreateParams(TDataDef*) {
  TAccCltApp& a = RequireInvApp();
  a.CheckRight(FacGoodsList);
  a.CheckRight(FacGoodsListPrint);
  Params = std::make_unique<TMatListParams>();
}

// The print's counterpart of the frame's ApplyParams, working on the definition of the template's
// own dataset. Changes to Params have no effect on the print until this runs.
void TMatListPrnTmpl::ApplyParamsToTemplate() {
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  Params->BuildJoins(dsd);
  dsd->WhereClause = Params->BuildWhere(dsd);
  dsd->OrderByClause = Params->BuildOrderBy(dsd);
  Params->BuildCaptions(dsd);
}

void TMatListPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = FillPage<TMatListContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // Moves the base class's printer page behind the pages just added. Indexes start at 0, so with
  // four pages it gets index 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TMatListPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TMatListPrnTmpl*>(tpl);
  // A target of another kind gets only the base class's setup, and the pages added here stay
  // unfilled.
  if (!t)
    return;
  ContentFrame->FromParams(*t->Params);
  // The filter and sort pages use the definition of the print's dataset, not the shared one the
  // report dialog passes.
  TDataSetDef* dsd = t->DynCDS->GetDataSetDef();
  FilterFrame->LoadFilterDef(dsd, t->Params->FilterDef, true);
  OrderFrame->LoadFields(t->Params->SortDef, dsd, true, true);
}

void TMatListPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->Validate();
}

void TMatListPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TMatListPrnTmpl*>(tpl);
  if (!t)
    return;
  ContentFrame->ToParams(*t->Params);
  // The sort has to be stored before ApplyParamsToTemplate, which builds the order clause from it.
  t->Params->SortDef->SetSortList(OrderFrame->GetSortList(), t->DynCDS->GetDataSetDef());
  t->ApplyParamsToTemplate();
}

// ---- the repeated bar codes ----

TMatBarCodeMissingDlg::TMatBarCodeMissingDlg(TComponent* owner) : TBaseNumMissingDlg(owner) {
  RequireInvApp().RequireRight(FacGoodsBarCodes);
  // Bar codes are handled as text here, not as numbers in a sequence.
  TextMode = true;
}

TMatBarCodeMissingDlg::~TMatBarCodeMissingDlg() = default;

void TMatBarCodeMissingDlg::AfterConstruction() {
  TBaseNumMissingDlg::AfterConstruction();
  SetCaption(u(SMatBarCodesCaption));
  // A range of numbers and a search for unused ones make no sense for text codes, so those
  // controls are hidden. Controls that do not exist are skipped.
  for (TControl* c :
       {static_cast<TControl*>(lbl_Range), static_cast<TControl*>(lbl_To), static_cast<TControl*>(edt_StNum),
        static_cast<TControl*>(edt_EndNum), static_cast<TControl*>(cb_ShowUselessNumbers)})
    if (c)
      c->SetVisible(false);
  if (cb_ShowUselessNumbers)
    cb_ShowUselessNumbers->SetChecked(false);
  if (cb_ShowRepeatedNumbers) {
    // Repeated codes are the one thing this dialog reports, so the option is ticked and locked.
    cb_ShowRepeatedNumbers->SetCaption(u("کدهاي ميلهاي تکراري گزارش شوند"));
    cb_ShowRepeatedNumbers->SetChecked(true);
    cb_ShowRepeatedNumbers->SetEnabled(false);
  }
}

// Goods without a bar code are excluded because grouping puts all NULLs together, which would look
// like one code shared by many goods. An empty condition gives just that test; otherwise it is
// added with "and". The given text gets no brackets of its own, so an "or" at its top level must
// come already bracketed.
void TMatBarCodeMissingDlg::SetSource(const QString& fromClause, const QString& where) {
  from_ = fromClause;
  where_ = where;
  if (!where_.isEmpty())
    where_ += QStringLiteral(" and ");
  where_ += QStringLiteral("(mat_BarCode is not NULL)");
}

int TMatBarCodeMissingDlg::Execute(const QString& fromClause, const QString& where) {
  SetSource(fromClause, where);
  return ShowModal();
}

// Counts different goods per code. The joins can repeat a goods row, and distinct keeps an item
// with three joined rows at a count of 1. Codes used once are returned too. The from clause must
// bring its own "from". Both texts go into one arg call, which replaces them in a single pass, so
// a "%1" inside a search pattern of the condition stays untouched.
QString TMatBarCodeMissingDlg::ReportSQL() const {
  return QStringLiteral(
             "select mat_BarCode, Count(distinct mat_Key) %1 where %2 group by mat_BarCode order by "
             "mat_BarCode")
      .arg(from_, where_);
}

// Nothing is prepared in advance: a single statement, run in ReportRows, delivers the counts.
void TMatBarCodeMissingDlg::BuildReport() {}

// The dialog owns the dataset. Each call makes a new one and destroys the last, so a pointer from
// an earlier call must not be kept.
TDataSet* TMatBarCodeMissingDlg::ReportRows() {
  rows_ = std::make_unique<TClientDataSet>();
  RequireMatListDD().ReadStatement(ReportSQL(), rows_.get());
  return rows_.get();
}

// ---- entry points ----

TMatListCDSFrame* OpenMatList() {
  // Opens the browsing form: no select mode, no preset restriction and no particular warehouse.
  RequireInvApp().RequireRight(FacGoodsList);
  return RunListFrame(Create<TMatListCDSFrame>(false, false, false, 0));
}

bool SelectMatByList(QString& code, int& key, bool sellableOnly, bool operationalOnly, int stockKey) {
  // Only the right to the list is needed for picking, not the one for printing. The two column
  // names are those ApplyParams always includes, so code and key can be read whatever columns are
  // shown.
  RequireInvApp().RequireRight(FacGoodsList);
  return PickListRow(Create<TMatListCDSFrame>(true, sellableOnly, operationalOnly, stockKey), "mat_Code", "mat_Key",
                     code, key);
}
