/*
 * Lets the user enter the values that a batch of new goods lines will share and choose which goods
 * to add. Load copies a TInvMMAdder into three pages, CheckParams validates the entries and Save
 * writes them back into the same adder. TargetKind decides the rules: 0 shows the counterparty and
 * price fields, 1 lets warehouse and centre stay empty, and 2 offers a fixed list of kinds.
 * ValidateInput turns typed codes into keys held by the frame, and SaveToAdder stores those keys
 * rather than the texts, so validation has to come before saving.
 */
#include "inventory/documents/ui/AddMultiMatDlg.h"

#include <initializer_list>

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"

VIVUR_DEFINE_CLASS(TAddMultiMatInvDefFrame, TFrame, nullptr, [](TClassBuilder<TAddMultiMatInvDefFrame>&) {})
VIVUR_DEFINE_CLASS(TAddMultiMatDlg, TReportDlg, nullptr, [](TClassBuilder<TAddMultiMatDlg>&) {})

namespace {

// The dialog and its page control both derive from these: the client area is 600 by 530 and the
// pages end at 476, which leaves 54 pixels below them.
constexpr int kAmmWidth = 580, kAmmHeight = 470;

QString ammText(const char* s) { return QString::fromUtf8(s); }
// Start stock, count shortage and count surplus: the sheet computes their
// amounts and they move no goods between warehouses.
bool ammCounting(int kind) { return kind >= 37 && kind <= 39; }
// Kinds 44 and 45 take no centre either, but unlike the counting kinds they keep their amount and
// warehouse.
bool ammWithoutCenter(int kind) { return ammCounting(kind) || kind == 44 || kind == 45; }
// Kinds 0 to 5 are the ones that may carry the estimated and normal price choices.
bool ammReceipt(int kind) { return kind >= 0 && kind <= 5; }
void ammUnknownKind(int kind) {
  // An empty selection makes ChosenKind return -1, so it is refused here just like a number above
  // 51.
  if (kind < 0 || kind > 51)
    throw Exception(QStringLiteral("Unknown trans kind."));
}

}  // namespace

// ---- the common values ----

void TAddMultiMatInvDefFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 420, top + 4, 140);
  };
  lbl_TransInfMsg =
      PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg", "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, 12, 550);
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد", 40);
  cb_TransKind = PlaceControl<TComboBox>(this, this, "cb_TransKind", 60, 40, 350, 24);
  cb_TransKind->SetStyle(csDropDownList);
  lbl_Amount = label("lbl_Amount", "مقدار", 70);
  edt_Amount = PlaceControl<TZfdNumEdit>(this, this, "edt_Amount", 260, 70, 150, 24);
  edt_Amount->SetFracCount(4);
  edt_Amount->SetAllowNegative(false);
  lbl_Stock = label("lbl_Stock", "انبار", 100);
  edt_StockCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_StockCode", 260, 100, 150, 24);
  edt_StockCode->EllipsisBtn()->SetExists(true);
  edt_StockCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_StockCodeElpBtnClick(s); };
  lbl_InvCenterTitle = label("lbl_InvCenterTitle", "مرکز", 130);
  edt_InvCenterCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_InvCenterCode", 260, 130, 150, 24);
  edt_InvCenterCode->EllipsisBtn()->SetExists(true);
  edt_InvCenterCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_InvCenterCodeElpBtnClick(s); };
  lbl_OppKind = label("lbl_OppKind", "نوع طرف حساب", 160);
  cb_OppKind = PlaceControl<TComboBox>(this, this, "cb_OppKind", 60, 160, 350, 24);
  cb_OppKind->SetStyle(csDropDownList);
  lbl_Decs = label("lbl_Decs", "شرح", 190);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 60, 190, 350, 24);
  cb_EstimatedPrice = PlaceCaptioned<TCheckBox>(this, this, "cb_EstimatedPrice", "با بهاي برآوردي", 60, 222, 350);
  cb_UseNormalPrice =
      PlaceCaptioned<TCheckBox>(this, this, "cb_UseNormalPrice", "استفاده از بهاي نرمال كالاها", 60, 248, 350);
  // Every later choice of a kind reruns the enabling rules; for the first one LoadFromAdder calls
  // the handler itself.
  cb_TransKind->OnChange = [this](TObject* s) { cb_TransKindChange(s); };
}

int TAddMultiMatInvDefFrame::ChosenKind() const { return CopyPickValue(cb_TransKind); }

// TargetKind and quantityOnly_ are set first because the choice of fields, the list of kinds and
// cb_TransKindChange depend on them.
void TAddMultiMatInvDefFrame::LoadFromAdder(const TInvMMAdder& adder) {
  TargetKind = adder.TargetKind;
  TAccCltApp* app = AccCltApp();
  // While this is set, both price boxes stay cleared and disabled and are saved as false.
  quantityOnly_ = app && app->IsNonFinInvArts();
  const bool sheet = TargetKind == 0;
  for (TControl* c : std::initializer_list<TControl*>{lbl_OppKind, cb_OppKind, cb_EstimatedPrice, cb_UseNormalPrice})
    c->SetVisible(sheet);
  edt_Amount->SetAsCurrency(adder.Amount);
  if (TargetKind == 2) {
    cb_TransKind->Items()->Clear();
    int index = 0;
    // The count before an item is added is the position it will get, so kind 18 is remembered as
    // index 6. A kind that is not in this list leaves index at 0 and the first entry is selected.
    for (int k : {0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}) {
      if (k == adder.TransKind)
        index = cb_TransKind->Items()->Count();
      cb_TransKind->Items()->AddObject(InvArtKindName(k), LookupKeyObject(k));
    }
    cb_TransKind->SetItemIndex(index);
  } else {
    // Returns of the current period and the kinds a sheet makes itself are
    // never added this way.
    FillCopyPickCombo(adder.LinesDef(), sheet ? "itr_TransKind" : "iptr_TransKind", cb_TransKind, adder.TransKind,
                      [](int k) { return !(k >= 12 && k <= 23) && k != 43 && k != 48 && k != 51; });
    // The filter can leave nothing to choose from; raising here ends the load before the remaining
    // fields are filled.
    if (cb_TransKind->Items()->Count() == 0)
      throw Exception(ammText(SAddMultiMatNoKinds));
  }
  QString center;
  if (adder.CenterKey > 0 && app)
    app->GetInvCenterCode(adder.CenterKey, center);
  edt_InvCenterCode->SetText(center);
  int stockCode = 0;
  if (adder.StockKey != 0 && app)
    app->GetStockCode(adder.StockKey, stockCode);
  // A key that yields no positive code shows as an empty field, not as 0.
  edt_StockCode->SetText(stockCode > 0 ? QString::number(stockCode) : QString());
  edt_Desc->SetText(adder.Desc);
  // The adder's keys serve until ValidateInput replaces them with the keys of the typed codes.
  StockKey = adder.StockKey;
  InvCenterKey = adder.CenterKey;
  if (sheet) {
    cb_EstimatedPrice->SetChecked(adder.WithEstimatedPrice && !quantityOnly_);
    cb_UseNormalPrice->SetChecked(adder.WithNormalPrice && !quantityOnly_);
    FillCopyPickCombo(adder.LinesDef(), "itr_OppKind", cb_OppKind, adder.OppKind, nullptr);
    // Brings the enabled fields in line with the loaded kind. It raises if no kind is selected, so
    // the combo has to be filled before this call.
    cb_TransKindChange(cb_TransKind);
  }
}

void TAddMultiMatInvDefFrame::cb_TransKindChange(TObject*) {
  if (TargetKind != 0)
    return;
  const int kind = ChosenKind();
  ammUnknownKind(kind);
  // Kind 38, for example, disables amount, warehouse, counterparty and centre; kind 44 disables
  // just the centre among these; kind 3 leaves all four open, and the price boxes too unless
  // quantityOnly_ is set.
  const bool moves = !ammCounting(kind);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_Amount, edt_Amount, lbl_Stock, edt_StockCode, lbl_OppKind, cb_OppKind})
    c->SetEnabled(moves);
  const bool center = !ammWithoutCenter(kind);
  lbl_InvCenterTitle->SetEnabled(center);
  edt_InvCenterCode->SetEnabled(center);
  const bool prices = ammReceipt(kind) && !quantityOnly_;
  cb_EstimatedPrice->SetEnabled(prices);
  cb_UseNormalPrice->SetEnabled(prices);
}

// Stops at the first missing or invalid value by raising. The fields that the chosen kind does not
// use are skipped, so leftovers in them cannot block the user.
void TAddMultiMatInvDefFrame::ValidateInput() {
  if (cb_TransKind->ItemIndex() < 0)
    throw Exception(ammText(SAddMultiMatNoKind));
  const int kind = ChosenKind();
  ammUnknownKind(kind);
  if (!ammCounting(kind)) {
    if (edt_Amount->GetAsCurrency() == Currency())
      throw Exception(ammText(SAddMultiMatNoAmount));
    const QString typed = edt_StockCode->GetText().trimmed();
    int key = 0;
    // With TargetKind 1 an empty warehouse is accepted and gives key 0. In other cases the text is
    // checked, and one that is not a number reaches ValidateStockCode as code 0.
    if (!typed.isEmpty() || TargetKind != 1) {
      int code = typed.toInt();
      RequireStocksDD().ValidateStockCode(code, key);
      edt_StockCode->SetText(QString::number(code));
    }
    StockKey = key;
    if (TargetKind == 0 && cb_OppKind->ItemIndex() < 0)
      throw Exception(ammText(SAddMultiMatNoOppKind));
  }
  if (!ammWithoutCenter(kind)) {
    QString code = edt_InvCenterCode->GetText().trimmed();
    int key = 0;
    // Same rule as for the warehouse: an empty centre passes for TargetKind 1 alone and then
    // clears the key.
    if (!code.isEmpty() || TargetKind != 1) {
      int level = 0;
      ValidateInvCenterCode(ICPickLeaf, key, level, code, TInvCentersDD_DM::GetTransKindSide(kind), true);
      edt_InvCenterCode->SetText(code);
    }
    InvCenterKey = key;
  }
}

// Takes the keys as last set by LoadFromAdder or ValidateInput; a code typed after that has no
// effect here.
void TAddMultiMatInvDefFrame::SaveToAdder(TInvMMAdder& adder) const {
  const int kind = ChosenKind();
  adder.TransKind = kind;
  adder.TransKindCaption = cb_TransKind->GetText();
  // Entries left in the fields from an earlier kind are dropped: a counting kind is saved with
  // amount 0, no warehouse and counterparty kind 1.
  if (ammCounting(kind)) {
    adder.Amount = Currency();
    adder.StockKey = 0;
    adder.OppKind = 1;
    adder.OppKindCaption.clear();
  } else {
    adder.Amount = edt_Amount->GetAsCurrency();
    adder.StockKey = StockKey;
    // For the other targets the counterparty fields are hidden, so the adder keeps the values it
    // came with.
    if (TargetKind == 0) {
      adder.OppKind = CopyPickValue(cb_OppKind);
      adder.OppKindCaption = cb_OppKind->GetText();
    }
  }
  adder.Desc = edt_Desc->GetText();
  adder.CenterKey = ammWithoutCenter(kind) ? 0 : InvCenterKey;
  // Decided again from the kind, because a disabled box can still be ticked: one ticked under kind
  // 2 is saved as false after a switch to kind 40.
  const bool prices = TargetKind == 0 && ammReceipt(kind) && !quantityOnly_;
  adder.WithEstimatedPrice = prices && cb_EstimatedPrice->Checked();
  adder.WithNormalPrice = prices && cb_UseNormalPrice->Checked();
}

// The centres' tree at the typed code, limited to the centres whose role
// suits the chosen kind.
void TAddMultiMatInvDefFrame::edt_InvCenterCodeElpBtnClick(TObject*) {
  const int kind = ChosenKind();
  QString code = edt_InvCenterCode->GetText().trimmed();
  int key = 0;
  // Without a chosen kind the side is passed as -1. The selected key is not kept, since
  // ValidateInput looks it up again from the code.
  if (SelectInvCenterByTree(ICPickLeaf, code, key, kind >= 0 ? TInvCentersDD_DM::GetTransKindSide(kind) : -1, true,
                            true))
    edt_InvCenterCode->SetText(code);
}

void TAddMultiMatInvDefFrame::edt_StockCodeElpBtnClick(TObject*) {
  // An empty or non-numeric field opens the choice with code 0. As with centres, just the code
  // goes back into the field.
  int key = 0, code = edt_StockCode->GetText().trimmed().toInt();
  if (SelectStockByDlg(key, code))
    edt_StockCode->SetText(QString::number(code));
}

// ---- the dialog ----

void TAddMultiMatDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(QStringLiteral("افزودن یکباره تعدادی کالا"));
  SetClientWidth(kAmmWidth + 20);
  SetClientHeight(kAmmHeight + 60);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kAmmWidth + 8, kAmmHeight);
  ts_InvDef = AddPage(this, PageCtrl, "ts_InvDef", "مشخصات سطرها");
  InvDefFrame = FillPage<TAddMultiMatInvDefFrame>(this, ts_InvDef, "InvDefFrame");
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  ContentFrame = FillPage<TMatListContentFrame>(this, ts_Content, "ContentFrame");
  // The adder chooses these itself: operational goods, no services, the
  // lines' warehouse.
  TMatListContentFrame& c = *ContentFrame;
  for (TControl* ctl :
       std::initializer_list<TControl*>{c.lbl_MatMode, c.cb_MatMode, c.lbl_MatLevel, c.edt_MatLevel, c.cb_MatIPL,
                                        c.rb_AllStocks, c.rb_SingleStock, c.cb_Stocks, c.cb_IsServiceCond})
    ctl->SetVisible(false);
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرایط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_InvDef);
}

void TAddMultiMatDlg::CheckParams() {
  // The goods are tested against the warehouse of the lines, entered on
  // the first page: it is found first, so that the hidden warehouse choice
  // of the goods conditions holds it when they are checked.
  InvDefFrame->ValidateInput();
  // The conditions pass through a temporary copy, so checking them leaves the adder unchanged
  // until Save.
  TMatListParams shown;
  ContentFrame->ToParams(shown);
  if (InvDefFrame->TargetKind != 1) {
    shown.SingleStock = true;
    shown.StockKey = InvDefFrame->StockKey;
    ContentFrame->FromParams(shown);
  }
  ContentFrame->Validate();
}

void TAddMultiMatDlg::Load(TInvMMAdder& adder) {
  // This is the adder's own parameter object, so the service and warehouse settings below take
  // effect in it at load time, not on OK.
  TMatListParams& p = *adder.MatListParams;
  p.IsServiceCond = 1;
  // TargetKind 1 starts without a warehouse limit because its lines may have no warehouse.
  p.SingleStock = adder.TargetKind != 1;
  if (p.SingleStock)
    p.StockKey = adder.StockKey;
  ContentFrame->FromParams(p);
  InvDefFrame->LoadFromAdder(adder);
  FilterFrame->LoadFilterDef(RequireMatListDD().dsd_MatList, p.FilterDef, false);
}

// SaveToAdder has to run before the warehouse is copied, since it sets adder.StockKey, which then
// replaces whatever ToParams put into the goods conditions.
void TAddMultiMatDlg::Save(TInvMMAdder& adder) {
  TMatListParams& p = *adder.MatListParams;
  ContentFrame->ToParams(p);
  InvDefFrame->SaveToAdder(adder);
  if (adder.TargetKind != 1) {
    p.StockKey = adder.StockKey;
  } else {
    // The adder settles the warehouse here: a positive key limits the goods to it, while 0 lifts
    // the limit and leaves p.StockKey as ToParams wrote it.
    const int stock = adder.GetStockKey();
    p.SingleStock = stock > 0;
    if (p.SingleStock)
      p.StockKey = stock;
  }
}

bool ExecAddMultiMatDlg(TInvMMAdder& adder) {
  // Both steps capture the caller's adder by reference, so no separate result has to be copied
  // out.
  return RunDialog<TAddMultiMatDlg>([&](TAddMultiMatDlg* d) { d->Load(adder); },
                                    [&](TAddMultiMatDlg* d) { d->Save(adder); });
}
