/*
 * Leads the user through nine pages and asks the server in one request to make vouchers from the
 * turnover or the remainders of a balance. Next and Prev check the page being left with CheckPage,
 * step over the pages meant for the custom voucher, and enter the new page through showPage.
 * CheckPage keeps the resolved accounts in members; takeChoice joins them with the controls into
 * choice_ and artParams_, from which both the summary and send are made. Execute must call
 * FormCreate before showing the form, since it fills the lists and applies the first operation
 * kind.
 */
#include "accounting/balances/ui/AutoArtWzd.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/SWArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TAutoArtWzd, TForm, nullptr, [](TClassBuilder<TAutoArtWzd>& b) {
  b.Method("FormCreate", &TAutoArtWzd::FormCreate);
  b.Method("btn_NextClick", &TAutoArtWzd::btn_NextClick);
  b.Method("btn_PrevClick", &TAutoArtWzd::btn_PrevClick);
  b.Method("btn_OKClick", &TAutoArtWzd::btn_OKClick);
  b.Method("rg_OpKindClick", &TAutoArtWzd::rg_OpKindClick);
  b.Method("rg_OwnerSWClick", &TAutoArtWzd::rg_OwnerSWClick);
  b.Method("rg_ArtContentClick", &TAutoArtWzd::rg_ArtContentClick);
  b.Method("rg_ReconProcessClick", &TAutoArtWzd::rg_ReconProcessClick);
  b.Method("btn_AccSetClick", &TAutoArtWzd::btn_AccSetClick);
  b.Method("btn_DetSetClick", &TAutoArtWzd::btn_DetSetClick);
  b.Method("edt_AccCodeElpBtnClick", &TAutoArtWzd::edt_AccCodeElpBtnClick);
  b.Method("cb_AllClick", &TAutoArtWzd::cb_AllClick);
  b.Method("cb_SplitArtsClick", &TAutoArtWzd::cb_SplitArtsClick);
  b.Method("ts_ArtInfShow", &TAutoArtWzd::ts_ArtInfShow);
  b.Method("ts_ReconProcessShow", &TAutoArtWzd::ts_ReconProcessShow);
  b.Method("ts_ConfirmationShow", &TAutoArtWzd::ts_ConfirmationShow);
})

namespace {

// Labels start at 420 and the edits end at 150 + 260 = 410; the space left of 150 is for the small
// buttons beside the set lists.
constexpr int kAawWidth = 620, kAawHeight = 470;
constexpr int kAawLabelLeft = 420, kAawEditLeft = 150, kAawEditWidth = 260;
// Request 129: vouchers made from a balance.
constexpr int AutoArtReqNo = 129;
// New vouchers of other departments: accounting, receipts and payments.
constexpr int FacOtherDeptArt[2] = {127, 315};
// These numbers are also the item positions in rg_OwnerSW and the indexes into FacOtherDeptArt, so
// the three must keep the same order.
constexpr int ModuleAcc = 0, ModuleCFC = 1;

// The position of each text is the operation number compared with the ok constants.
const char* const kOpKinds[] = {"تنظيم سند اختتاميه", "تنظيم سند سود و زيان", "تنظيم سند بستن حسابهاي دريافت و پرداخت",
                                "تنظيم سند دلخواه با گردش عمليات يا مانده حسابها"};
// takeChoice reads the position: 1 and 3 mean remainders, 2 and 3 mean reversed amounts.
const char* const kCalcModes[] = {"گردش عمليات", "مانده", "گردش عمليات معكوس", "مانده معكوس"};
// The position is sent to the server as it is. Items 1, 3 and 4 use an account set and items 2, 3
// and 4 a detail set; the click handler, CheckPage and takeChoice all count on this.
const char* const kRecnItems[] = {"انجام نشود", "در رخدادهاي حسابهاي يك مجموعه", "در رخدادهاي تفصيليهاي يك مجموعه",
                                  "در رخدادهاي مشترك يك مجموعه حساب و يك مجموعه تفصيلي",
                                  "در رخدادهاي يك مجموعه حساب يا يك مجموعه تفصيلي"};
constexpr char kClosingNote[] =
    "توجه: سندي كه به اين ترتيب ايجاد ميشود را بعدا ميتوانيد در سال مالي جديد به عنوان افتتاحيه فراخواني نماييد. به اين "
    "منظور در سال مالي جديد، در يك سند جديد از امكان \"فراخواني (كپي) يك سند ديگر\" يا كليدهاي Ctrl+I استفاده نماييد. براي "
    "تبديل اختتاميه سال قبل به افتتاحيه سال جديد لازم است تا از گزينه \"مبالغ سطرهاي سند معكوس شود\" استفاده كنيد. همچنين "
    "تغيير يكباره عبارتهاي شرح، با امكان \"جستجو و جايگزيني در شرح عمليات\" يا كليدهاي Ctrl+H ميسر خواهد بود.";

TLabel* aawLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
  return PlaceCaptioned<TLabel>(owner, parent, name, caption, kAawLabelLeft, top + 2, kAawWidth - kAawLabelLeft - 20);
}

// The height grows by 24 for each item: four items take 26 + 96 = 122, so a group at 8 ends at 130
// and leaves room for the next one at 140. Another item means moving the controls below.
TRadioGroup* radioGroup(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top,
                        std::initializer_list<const char*> items) {
  auto* g = PlaceControl<TRadioGroup>(owner, parent, name, 10, top, kAawWidth - 30, 26 + 24 * int(items.size()));
  g->SetCaption(u(caption));
  for (const char* item : items)
    g->Items()->Add(u(item));
  return g;
}

// The button inside the edit gets its handler at the end of buildPages, together with the other
// account edits.
TZfdCodeEdit* accEdit(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, kAawEditLeft, top, kAawEditWidth, 24);
  e->SetBiDiMode(bdLeftToRight);
  e->EllipsisBtn()->SetExists(true);
  return e;
}

TComboBox* setCombo(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, kAawEditLeft, top, kAawEditWidth, 24);
  c->SetStyle(csDropDownList);
  return c;
}

TSpeedButton* setButton(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* b = PlaceControl<TSpeedButton>(owner, parent, name, kAawEditLeft - 30, top, 24, 24);
  b->SetCaption(QStringLiteral("..."));
  b->SetHint(u("تعريف مجموعه ها"));
  return b;
}

void enable(bool on, std::initializer_list<TControl*> controls) {
  for (TControl* c : controls)
    c->SetEnabled(on);
}

bool aawAskYes(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// The key is kept as a number in the item's object pointer. No selection gives 0, which the checks
// treat as nothing chosen.
int comboObject(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// Takes the first item with the value; when there is none the present selection stays as it is.
void selectObject(TComboBox* combo, int value) {
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i))) == value) {
      combo->SetItemIndex(i);
      return;
    }
}

}  // namespace

TAutoArtWzd::TAutoArtWzd(TComponent* owner)
    : TForm(owner), artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)), holder_(Create<TComponent>(nullptr)) {
  // holder_ owns the filter and frees it in the destructor.
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = TransFilterGroup;
}

TAutoArtWzd::~TAutoArtWzd() { holder_->Free(); }

void TAutoArtWzd::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kAawWidth, kAawHeight);
  SetText(u(SAutoArtWzdCaption));
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kAawWidth - 12, kAawHeight - 56);
  // With the tabs hidden the pages change through Next and Prev, so a page cannot be left without
  // its check.
  PageCtrl->SetTabsShown(false);
  // The pages come before the buttons. Handlers that fire meanwhile may reach updateButtons, which
  // returns as long as btn_OK is missing.
  buildPages();
  const int top = kAawHeight - 40;
  btn_OK = PlaceControl<TBitBtn>(this, this, "btn_OK", 10, top, 110, 28);
  btn_OK->SetCaption(u("تشكيل سند"));
  btn_OK->OnClick = [this](TObject* s) { btn_OKClick(s); };
  btn_Cancel = PlaceControl<TBitBtn>(this, this, "btn_Cancel", 130, top, 90, 28);
  btn_Cancel->SetCaption(u("انصراف"));
  btn_Cancel->SetCancel(true);
  btn_Cancel->SetModalResult(mrCancel);
  btn_Next = PlaceControl<TBitBtn>(this, this, "btn_Next", kAawWidth - 210, top, 96, 28);
  btn_Next->SetCaption(u("بعدي >"));
  btn_Next->OnClick = [this](TObject* s) { btn_NextClick(s); };
  btn_Prev = PlaceControl<TBitBtn>(this, this, "btn_Prev", kAawWidth - 106, top, 96, 28);
  btn_Prev->SetCaption(u("< قبلي"));
  btn_Prev->OnClick = [this](TObject* s) { btn_PrevClick(s); };
  // Comes last because updateButtons needs Next and Prev as well as OK.
  showPage(pgOpKind);
}

// The order of the page calls gives the page indexes that the pg constants, showPage and the
// skipping in Next and Prev rely on; a page added in between shifts those after it.
void TAutoArtWzd::buildPages() {
  auto page = [this](const char* name, const char* caption) { return AddPage(this, PageCtrl, name, caption); };
  // 0: the operation.
  ts_OpKind = page("ts_OpKind", "نوع عمليات");
  rg_OpKind = radioGroup(this, ts_OpKind, "rg_OpKind", "نوع سند", 8,
                         {kOpKinds[0], kOpKinds[1], kOpKinds[2], kOpKinds[3]});
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  rg_OwnerSW = radioGroup(this, ts_OpKind, "rg_OwnerSW", "نرمافزار", 140, {"حسابداري", "دريافت و پرداخت"});
  rg_OwnerSW->OnClick = [this](TObject* s) { rg_OwnerSWClick(s); };
  lbl_XferAccSet = aawLabel(this, ts_OpKind, "lbl_XferAccSet", "مجموعه حسابهاي سود و زياني", 224);
  cb_XferAccSet = setCombo(this, ts_OpKind, "cb_XferAccSet", 224);
  btn_XferAccSet = setButton(this, ts_OpKind, "btn_XferAccSet", 224);
  // The three account set buttons share one handler, which finds the list to refill from the
  // sender.
  btn_XferAccSet->OnClick = [this](TObject* s) { btn_AccSetClick(s); };
  lbl_XferAccCode = aawLabel(this, ts_OpKind, "lbl_XferAccCode", "كد طرف حساب (سود و زيان)", 256);
  edt_XferAccCode = accEdit(this, ts_OpKind, "edt_XferAccCode", 256);
  // 1: the custom voucher.
  ts_CustomOp = page("ts_CustomOp", "سند دلخواه");
  rg_ArtCalcMode = radioGroup(this, ts_CustomOp, "rg_ArtCalcMode", "مبالغ سند", 8,
                              {kCalcModes[0], kCalcModes[1], kCalcModes[2], kCalcModes[3]});
  rg_ArtContent = radioGroup(this, ts_CustomOp, "rg_ArtContent", "حسابها", 140, {"تمام حسابها", "حسابهاي يك مجموعه"});
  rg_ArtContent->OnClick = [this](TObject* s) { rg_ArtContentClick(s); };
  lbl_CustomAccSet = aawLabel(this, ts_CustomOp, "lbl_CustomAccSet", "مجموعه حساب", 224);
  cb_CustomAccSet = setCombo(this, ts_CustomOp, "cb_CustomAccSet", 224);
  btn_CustomAccSet = setButton(this, ts_CustomOp, "btn_CustomAccSet", 224);
  btn_CustomAccSet->OnClick = [this](TObject* s) { btn_AccSetClick(s); };
  lbl_CustomAccCode = aawLabel(this, ts_CustomOp, "lbl_CustomAccCode", "كد طرف حساب", 256);
  edt_CustomAccCode = accEdit(this, ts_CustomOp, "edt_CustomAccCode", 256);
  // 2 and 3: the balance and its conditions.
  ts_BalDef = page("ts_BalDef", "محدوده تراز");
  BalRangeFrame = FillPage<TPOBArtParamsFrame>(this, ts_BalDef, "BalRangeFrame");
  ts_Filter = page("ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  // 4: the voucher.
  ts_ArtInf = page("ts_ArtInf", "مشخصات سند");
  int top = 10;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtDate", "تاريخ سند", kAawLabelLeft, top + 2, 150);
  edt_ArtDate =
      PlaceControl<TZfdDateEdit>(this, ts_ArtInf, "edt_ArtDate", kAawEditLeft + kAawEditWidth - 120, top, 120, 24);
  top += 32;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtDesc", "شرح", kAawLabelLeft, top + 2, 150);
  edt_ArtDesc = PlaceControl<TEdit>(this, ts_ArtInf, "edt_ArtDesc", 10, top, kAawLabelLeft - 20, 24);
  top += 32;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtOtherDesc", "شرح ديگر (لاتين)", kAawLabelLeft, top + 2, 150);
  edt_ArtOtherDesc = PlaceControl<TEdit>(this, ts_ArtInf, "edt_ArtOtherDesc", 10, top, kAawLabelLeft - 20, 24);
  edt_ArtOtherDesc->SetBiDiMode(bdLeftToRight);
  top += 32;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtKind", "نوع سند", kAawLabelLeft, top + 2, 150);
  cb_ArtKind = setCombo(this, ts_ArtInf, "cb_ArtKind", top);
  // Item k is voucher kind k, so the selected index can be sent as the kind without translation.
  for (int k = 0; k < 4; ++k)
    cb_ArtKind->Items()->Add(ArtKindName(k));
  top += 32;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtDept", "بخش (شعبه)", kAawLabelLeft, top + 2, 150);
  cb_ArtDept = setCombo(this, ts_ArtInf, "cb_ArtDept", top);
  top += 32;
  PlaceCaptioned<TLabel>(this, ts_ArtInf, "lbl_ArtRefNum", "شماره ارجاع", kAawLabelLeft, top + 2, 150);
  edt_ArtRefNum =
      PlaceControl<TZfdNumEdit>(this, ts_ArtInf, "edt_ArtRefNum", kAawEditLeft + kAawEditWidth - 120, top, 120, 24);
  top += 36;
  cb_DraftArt = PlaceCaptioned<TCheckBox>(this, ts_ArtInf, "cb_DraftArt", "سند(هاي) حاصله به صورت پيش نويس ايجاد شود",
                                          kAawEditLeft, top, kAawWidth - kAawEditLeft - 20);
  // 5: the breakdown.
  ts_AuxSettings = page("ts_AuxSettings", "تفكيك مبالغ");
  cb_AllDets = PlaceCaptioned<TCheckBox>(this, ts_AuxSettings, "cb_AllDets", "تفكيك برحسب تفصيليها", 320, 8, 270);
  cb_AllDets->OnClick = [this](TObject* s) { cb_AllClick(s); };
  cb_DetNums = PlaceControl<TCheckListBox>(this, ts_AuxSettings, "cb_DetNums", 320, 32, 270, 110);
  for (int level = 1; level <= 5; ++level)
    cb_DetNums->Items()->Add(u("تفصيلي %1").arg(level));
  cb_AllTags = PlaceCaptioned<TCheckBox>(this, ts_AuxSettings, "cb_AllTags", "تفكيك برحسب برچسبها", 20, 8, 270);
  cb_AllTags->OnClick = [this](TObject* s) { cb_AllClick(s); };
  // The list stays empty here; FormCreate fills it with the enabled tags, whose numbers are kept
  // in the item objects.
  cb_Tags = PlaceControl<TCheckListBox>(this, ts_AuxSettings, "cb_Tags", 20, 32, 270, 200);
  cb_XferUnits = PlaceCaptioned<TCheckBox>(this, ts_AuxSettings, "cb_XferUnits", "تفكيك برحسب واحدهاي مقدار - تعداد", 320,
                                           160, 270);
  cb_XferCurrs = PlaceCaptioned<TCheckBox>(this, ts_AuxSettings, "cb_XferCurrs", "تفكيك برحسب واحدهاي پول (ارز)", 320, 186,
                                           270);
  cb_XferDocs = PlaceCaptioned<TCheckBox>(this, ts_AuxSettings, "cb_XferDocs", "تفكيك برحسب مدارك دريافت و پرداخت", 320,
                                          212, 270);
  // 6: the clearing state.
  ts_ReconProcess = page("ts_ReconProcess", "تفكيك تصفيه شده و نشده");
  rg_ReconProcess = radioGroup(this, ts_ReconProcess, "rg_ReconProcess", "تفكيك رخدادهاي تصفيه شده و نشده", 8,
                               {kRecnItems[0], kRecnItems[1], kRecnItems[2], kRecnItems[3], kRecnItems[4]});
  // Set before the handler is attached, because the handler uses lists that are created only
  // further down.
  rg_ReconProcess->SetItemIndex(0);
  rg_ReconProcess->OnClick = [this](TObject* s) { rg_ReconProcessClick(s); };
  aawLabel(this, ts_ReconProcess, "lbl_ReconAccSet", "مجموعه حساب", 170);
  cb_ReconAccSet = setCombo(this, ts_ReconProcess, "cb_ReconAccSet", 170);
  btn_ReconAccSet = setButton(this, ts_ReconProcess, "btn_ReconAccSet", 170);
  btn_ReconAccSet->OnClick = [this](TObject* s) { btn_AccSetClick(s); };
  aawLabel(this, ts_ReconProcess, "lbl_ReconDetSet", "مجموعه تفصيلي", 202);
  cb_ReconDetSet = setCombo(this, ts_ReconProcess, "cb_ReconDetSet", 202);
  btn_ReconDetSet = setButton(this, ts_ReconProcess, "btn_ReconDetSet", 202);
  btn_ReconDetSet->OnClick = [this](TObject* s) { btn_DetSetClick(s); };
  // 7: the part vouchers.
  ts_SplitArt = page("ts_SplitArt", "تفكيك سند");
  cb_SplitArts = PlaceCaptioned<TCheckBox>(this, ts_SplitArt, "cb_SplitArts", "سند حاصله به چند سند تفكيك شود",
                                           kAawEditLeft, 10, kAawWidth - kAawEditLeft - 20);
  cb_SplitArts->OnClick = [this](TObject* s) { cb_SplitArtsClick(s); };
  aawLabel(this, ts_SplitArt, "lbl_ArtMaxTransCount", "حداكثر تعداد سطرهاي هر سند", 44);
  edt_ArtMaxTransCount = PlaceControl<TZfdNumEdit>(this, ts_SplitArt, "edt_ArtMaxTransCount",
                                                   kAawEditLeft + kAawEditWidth - 120, 44, 120, 24);
  aawLabel(this, ts_SplitArt, "lbl_BalancingAccCode", "حساب تراز كننده هر سند", 76);
  edt_BalancingAccCode = accEdit(this, ts_SplitArt, "edt_BalancingAccCode", 76);
  // 8: the summary.
  ts_Confirmation = page("ts_Confirmation", "خلاصه");
  mem_Confirmation = FillPage<TMemo>(this, ts_Confirmation, "mem_Confirmation");
  mem_Confirmation->SetReadOnly(true);
  // Wired in one loop once the three account edits exist; the handler tells them apart by the
  // sender.
  for (TZfdCodeEdit* e : {edt_XferAccCode, edt_CustomAccCode, edt_BalancingAccCode})
    e->EllipsisBtn()->OnClick = [this](TObject* s) { edt_AccCodeElpBtnClick(s); };
}

void TAutoArtWzd::Execute() {
  TAccCltApp& a = TVivURParams::App();
  // Both requirements come before the form is created, so a refused user sees no wizard.
  a.RequireRight(AutoArtFacility);
  a.RequireIndependentUser(AutoArtFacility);
  auto* w = Create<TAutoArtWzd>(nullptr);
  // The form has no owner, so it is freed here, also when FormCreate raises for want of a usable
  // module.
  Finally free{[w] { w->Free(); }};
  w->FormCreate(w);
  w->ShowModal();
}

// ---- start and the steering choices ----

void TAutoArtWzd::FormCreate(TObject*) {
  TAccCltApp& a = TVivURParams::App();
  const bool acc = a.IsSWFullUse(ModuleAcc), cfc = a.IsSWFullUse(ModuleCFC);
  // Each operation belongs to one of the two modules, so without full use of either there is
  // nothing to offer.
  if (!acc && !cfc)
    throw Exception(u(SAutoArtNoModule));
  // The first three kinds are tied to one module each. The custom kind needs no test: the check
  // above has already made sure that one of the modules is usable.
  SetRadioGroupItemEnabled(rg_OpKind, okClosing, acc);
  SetRadioGroupItemEnabled(rg_OpKind, okProfitLoss, acc);
  SetRadioGroupItemEnabled(rg_OpKind, okCFCClosing, cfc);
  // 0 is the key for no set, so the lists do not start with a set picked by its key.
  for (TComboBox* c : {cb_XferAccSet, cb_CustomAccSet, cb_ReconAccSet})
    a.FillAccSetCombo(c, 0);
  a.FillDetSetCombo(cb_ReconDetSet, 0);
  rg_ArtCalcMode->SetItemIndex(0);
  rg_ArtContent->SetItemIndex(0);
  // Called by hand so that the set controls match the first item even if setting the index raised
  // no click.
  rg_ArtContentClick(rg_ArtContent);
  edt_ArtDate->SetLatinDate(!a.SysInf().IsSolar);
  // The last day of the fiscal year is proposed, which is also the latest date CheckPage accepts.
  edt_ArtDate->SetDate(a.SysInf().GetFiscalYearEnd());
  // Without tag definitions the list stays empty, and the box that checks all tags is then
  // disabled below.
  if (TATTagsDef* tags = a.TagsDef())
    tags->TransTags()->FillEnabledList(cb_Tags->Items(), -1);
  cb_AllTags->SetEnabled(cb_Tags->Items()->Count() > 0);
  rg_ReconProcessClick(rg_ReconProcess);
  cb_SplitArtsClick(cb_SplitArts);
  // The range is loaded before the operation kind is applied, because applying it narrows the
  // frame to a single module; loaded afterwards, the range could undo that.
  BalRangeFrame->LoadRange(*artParams_);
  if (TransListBaseDD_DM)
    FilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, filter_, false);
  // Accounting is preferred when both modules are usable.
  rg_OwnerSW->SetItemIndex(acc ? ModuleAcc : ModuleCFC);
  // The same index again gives no click: the kind's choices are applied
  // whichever it is.
  if (rg_OpKind->ItemIndex() == (acc ? okClosing : okCFCClosing))
    rg_OpKindClick(rg_OpKind);
  else
    rg_OpKind->SetItemIndex(acc ? okClosing : okCFCClosing);
  showPage(pgOpKind);
}

// Applies the operation kind to the rest of the wizard: which transfer fields are open, the
// voucher kind and the module, and through rg_OwnerSWClick the range and the department list.
void TAutoArtWzd::rg_OpKindClick(TObject*) {
  TAccCltApp& a = TVivURParams::App();
  const int kind = rg_OpKind->ItemIndex();
  const bool xfer = kind == okProfitLoss || kind == okCFCClosing;
  enable(xfer, {lbl_XferAccSet, cb_XferAccSet, btn_XferAccSet, lbl_XferAccCode, edt_XferAccCode});
  // The module can be chosen for the custom voucher alone; the other kinds set it themselves in
  // the switch below.
  SetRadioGroupItemEnabled(rg_OwnerSW, ModuleAcc, kind == okCustom && a.IsSWFullUse(ModuleAcc));
  SetRadioGroupItemEnabled(rg_OwnerSW, ModuleCFC, kind == okCustom && a.IsSWFullUse(ModuleCFC));
  int module = rg_OwnerSW->ItemIndex();
  switch (kind) {
    case okClosing:
      module = ModuleAcc;
      cb_ArtKind->SetItemIndex(ArtKindClosing);
      break;
    case okProfitLoss:
      module = ModuleAcc;
      cb_ArtKind->SetItemIndex(3);
      lbl_XferAccSet->SetCaption(u("مجموعه حسابهاي سود و زياني"));
      lbl_XferAccCode->SetCaption(u("كد طرف حساب (سود و زيان)"));
      break;
    case okCFCClosing:
      module = ModuleCFC;
      cb_ArtKind->SetItemIndex(ArtKindClosing);
      lbl_XferAccSet->SetCaption(u("مجموعه حسابهاي دريافت و پرداخت"));
      lbl_XferAccCode->SetCaption(u("كد طرف حساب (تراز اختتاميه)"));
      break;
    default:
      cb_ArtKind->SetItemIndex(0);
      // Coming from a kind that fixed the module, the present one is kept if the user may use it;
      // otherwise accounting is tried first, then receipts and payments.
      if (!a.IsSWFullUse(module))
        module = a.IsSWFullUse(ModuleAcc) ? ModuleAcc : ModuleCFC;
      break;
  }
  // When the module is unchanged, setting its index would raise no click, so the handler is called
  // directly to bring the range frame and the departments into line.
  if (rg_OwnerSW->ItemIndex() == module)
    rg_OwnerSWClick(rg_OwnerSW);
  else
    rg_OwnerSW->SetItemIndex(module);
  updateButtons();
}

void TAutoArtWzd::rg_OwnerSWClick(TObject*) {
  TAccCltApp& a = TVivURParams::App();
  // Anything but the second item counts as accounting, also no selection, so the index into
  // FacOtherDeptArt stays 0 or 1.
  const int module = rg_OwnerSW->ItemIndex() == ModuleCFC ? ModuleCFC : ModuleAcc;
  cb_XferDocs->SetChecked(module == ModuleCFC);
  cb_XferDocs->SetEnabled(module == ModuleCFC);
  if (BalRangeFrame->SWsFrame)
    BalRangeFrame->SWsFrame->AdjustForSingleSW(module);
  // Filling the list again selects the user's own department, so a department picked earlier is
  // lost when the module changes.
  a.FillDeptCombo(cb_ArtDept, a.GetUserInf().Dept);
  // Without the module's right the list is locked on the department just selected.
  cb_ArtDept->SetEnabled(a.HasRight(FacOtherDeptArt[module]));
}

void TAutoArtWzd::rg_ArtContentClick(TObject*) {
  enable(rg_ArtContent->ItemIndex() == 1,
         {lbl_CustomAccSet, cb_CustomAccSet, btn_CustomAccSet, lbl_CustomAccCode, edt_CustomAccCode});
}

// Item 0 opens neither set, 1 the account set, 2 the detail set, and 3 and 4 open both.
void TAutoArtWzd::rg_ReconProcessClick(TObject*) {
  const int r = rg_ReconProcess->ItemIndex();
  enable(r == 1 || r == 3 || r == 4, {cb_ReconAccSet, btn_ReconAccSet});
  enable(r >= 2, {cb_ReconDetSet, btn_ReconDetSet});
}

void TAutoArtWzd::cb_SplitArtsClick(TObject*) {
  enable(cb_SplitArts->Checked(), {edt_ArtMaxTransCount, edt_BalancingAccCode});
}

// Copies the state of the box to the whole list beneath it. The way is one-sided: checking single
// items does not change the box.
void TAutoArtWzd::cb_AllClick(TObject* Sender) {
  auto* all = dynamic_cast<TCheckBox*>(Sender);
  // Another sender, or one that is not a check box, gives no list and nothing happens.
  TCheckListBox* list = all == cb_AllDets ? cb_DetNums : all == cb_AllTags ? cb_Tags : nullptr;
  if (!list)
    return;
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, all->Checked());
}

// The sender picks the list; whatever is not one of the first two buttons means the clearing
// page's list.
void TAutoArtWzd::btn_AccSetClick(TObject* Sender) {
  TComboBox* combo = Sender == btn_XferAccSet     ? cb_XferAccSet
                     : Sender == btn_CustomAccSet ? cb_CustomAccSet
                                                  : cb_ReconAccSet;
  // The key is read before the list of sets opens, since sets may be added or removed there; the
  // list is then refilled with the same key to keep the choice.
  const int key = setOf(combo);
  ShowAccSetList(key);
  TVivURParams::App().FillAccSetCombo(combo, key);
}

void TAutoArtWzd::btn_DetSetClick(TObject*) {
  const int key = setOf(cb_ReconDetSet);
  ShowDetSetList(key);
  TVivURParams::App().FillDetSetCombo(cb_ReconDetSet, key);
}

void TAutoArtWzd::edt_AccCodeElpBtnClick(TObject* Sender) {
  for (TZfdCodeEdit* e : {edt_XferAccCode, edt_CustomAccCode, edt_BalancingAccCode})
    if (Sender == e || Sender == e->EllipsisBtn()) {
      QString code = e->GetCode();
      // The edit changes only when the chooser is confirmed. The key is not kept: checkAcc
      // resolves the code again when the page is left.
      int key = -1;
      if (SelectAcc(2, -1, code, key))
        e->SetCode(code);
      return;
    }
}

// ---- entering pages ----

void TAutoArtWzd::ts_ArtInfShow(TObject*) {
  // A balance limited to one department suggests that department for the voucher, but only if the
  // user may choose another than the own one.
  if (BalRangeFrame->rb_SingleDept->Checked() && cb_ArtDept->Enabled())
    selectObject(cb_ArtDept, BalRangeFrame->SelectedDept());
  const bool split = BalRangeFrame->SWsFrame && BalRangeFrame->SWsFrame->cb_Untotalize->Checked();
  const bool filtered = rg_OpKind->ItemIndex() == okCustom && filter_->Conds()->Count() > 0;
  // A balance that is not totalled, or a custom voucher with free conditions, must be made as a
  // draft, so the box is checked and locked. When neither holds any longer the box is freed but
  // stays checked.
  if (split || filtered)
    cb_DraftArt->SetChecked(true);
  cb_DraftArt->SetEnabled(!split && !filtered);
}

void TAutoArtWzd::ts_ReconProcessShow(TObject*) {
  // Items 2 to 4 sort by a set of details, which makes sense only if the amounts are broken down
  // by at least one detail level on the page before.
  bool anyLevel = false;
  for (int i = 0; i < 5; ++i)
    anyLevel = anyLevel || cb_DetNums->Checked(i);
  for (int item = 2; item <= 4; ++item)
    SetRadioGroupItemEnabled(rg_ReconProcess, item, anyLevel);
  // The user may have gone back and unchecked the levels after choosing such an item; the choice
  // then falls back to no division.
  if (!anyLevel && rg_ReconProcess->ItemIndex() > 1)
    rg_ReconProcess->SetItemIndex(0);
}

void TAutoArtWzd::ts_ConfirmationShow(TObject*) {
  // Built anew on each entry, since the user can go back, change a page and return.
  mem_Confirmation->Lines()->Clear();
  for (const QString& line : ConfirmationLines())
    mem_Confirmation->Lines()->Add(line);
}

// ---- stepping ----

int TAutoArtWzd::CurrentPage() const { return PageCtrl->ActivePageIndex(); }

// The entry work of a page is called here right after the switch, so it runs for Next, Prev and
// the restart after a finished voucher alike.
void TAutoArtWzd::showPage(int page) {
  PageCtrl->SetActivePageIndex(page);
  if (page == pgArtInf)
    ts_ArtInfShow(ts_ArtInf);
  else if (page == pgReconProcess)
    ts_ReconProcessShow(ts_ReconProcess);
  else if (page == pgConfirmation)
    ts_ConfirmationShow(ts_Confirmation);
  updateButtons();
}

void TAutoArtWzd::updateButtons() {
  // Clicks raised while the pages are being built arrive before the buttons exist.
  if (!btn_OK)
    return;
  const int page = CurrentPage();
  btn_Prev->SetEnabled(page > pgOpKind);
  btn_Next->SetEnabled(page < pgConfirmation);
  btn_OK->SetEnabled(page == pgConfirmation);
  // The Enter key follows the enabled button: Next on the way, and OK on the summary.
  btn_Next->SetDefault(btn_Next->Enabled());
  btn_OK->SetDefault(btn_OK->Enabled());
}

void TAutoArtWzd::btn_NextClick(TObject*) {
  // A failed check raises before showPage is reached, so the wizard stays on the page at fault.
  RunDialogCheck([this] {
    const int page = CurrentPage();
    CheckPage(page);
    // Pages 1 and 3 belong to the custom voucher.
    const bool skip = rg_OpKind->ItemIndex() != okCustom && (page == pgOpKind || page == pgBalDef);
    // For the fixed kinds 0 leads to 2 and 2 to 4; for the custom voucher each step is one page.
    // The limit holds the last page.
    showPage(std::min(int(pgConfirmation), page + (skip ? 2 : 1)));
  });
}

void TAutoArtWzd::btn_PrevClick(TObject*) {
  RunDialogCheck([this] {
    const int page = CurrentPage();
    // Going back is checked as well, so a page with a wrong entry must be put right before it can
    // be left in either direction.
    CheckPage(page);
    // The mirror of the step forward: the fixed kinds go from 4 to 2 and from 2 to 0.
    const bool skip = rg_OpKind->ItemIndex() != okCustom && (page == pgBalDef || page == pgArtInf);
    showPage(std::max(int(pgOpKind), page - (skip ? 2 : 1)));
  });
}

// ---- checks ----

int TAutoArtWzd::setOf(const TComboBox* combo, QString* name) {
  // The name is optional and comes back empty when nothing is selected, together with the key 0.
  if (name)
    *name = combo->ItemIndex() < 0 ? QString() : combo->Items()->Strings(combo->ItemIndex());
  return comboObject(combo);
}

void TAutoArtWzd::checkSetChosen(const TComboBox* combo) {
  if (setOf(combo) <= 0)
    throw Exception(u(SAutoArtNoSet));
}

// Resolves the code in the edit to an account without children and hands back its key and name. It
// returns normally only on success; otherwise it raises with a message or ends quietly through
// Abort.
void TAutoArtWzd::checkAcc(TZfdCodeEdit* edit, int& key, QString& name) {
  TAccCltApp& a = TVivURParams::App();
  QString code = edit->GetCode().trimmed();
  // Cleared first, so that a failed check does not leave the previous account's key beside a new
  // code.
  key = 0;
  name.clear();
  if (code.isEmpty())
    throw Exception(u(SAccNotSelected));
  // The chooser fills the edit; the check runs again on the next step.
  auto choose = [&] {
    int picked = -1;
    if (SelectAcc(2, -1, code, picked))
      edit->SetCode(code);
    // Abort follows even after a successful pick: the new code is only in the edit so far and has
    // not been checked.
    Abort();
  };
  // A code ending in a slash, such as 12/, is a request to choose, not an account to look up.
  if (code.endsWith(QLatin1Char('/')))
    choose();
  int level = 0, children = 0, dept = 0;
  bool deptFree = false;
  // The text is tried as an ordinary code first and as a jump code only if that fails, so an
  // ordinary code wins where both exist.
  if (!a.GetAccInfByCode(code, key, level, children, dept, name, deptFree) &&
      !a.GetAccInfByJumpCode(code, key, level, children, dept, name, deptFree)) {
    // The failed lookups had the key by reference, so it is set back to 0.
    key = 0;
    if (aawAskYes(FormatV(u(SAccCodeMissingAsk), code)))
      choose();
    Abort();
  }
  // The edit gets the trimmed code as the lookup left it; takeChoice later reads the code from
  // there, to go with the key.
  edit->SetCode(code);
  // An account with children is refused, because the amounts are to be posted to an account of the
  // lowest level.
  if (children > 0)
    throw Exception(FormatV(u(SAccNotLeaf), code, name));
}

// Checks one page and raises on its first fault. Besides checking, it stores the keys and names of
// the transfer and balancing accounts, which takeChoice uses without looking them up again.
void TAutoArtWzd::CheckPage(int page) {
  const int kind = rg_OpKind->ItemIndex();
  switch (page) {
    case pgOpKind:
      // These two kinds move the remainders of a set of accounts to one account, so both must be
      // known; the closing voucher needs neither.
      if (kind == okProfitLoss || kind == okCFCClosing) {
        checkSetChosen(cb_XferAccSet);
        checkAcc(edt_XferAccCode, xferAccKey_, xferAccName_);
      }
      break;
    case pgCustomOp:
      if (rg_ArtContent->ItemIndex() == 1) {
        checkSetChosen(cb_CustomAccSet);
        checkAcc(edt_CustomAccCode, customAccKey_, customAccName_);
      }
      break;
    case pgBalDef:
      BalRangeFrame->ValidateRange();
      break;
    case pgArtInf: {
      TAccCltApp& a = TVivURParams::App();
      if (cb_ArtDept->ItemIndex() < 0)
        throw Exception(u(SAutoArtNoDept));
      const TDateTime date = edt_ArtDate->GetDate();
      if (date == 0)
        throw Exception(u(SAutoArtNoDate));
      const TSysInf& inf = a.SysInf();
      const TDateTime start = inf.CurFYStart, end = inf.GetFiscalYearEnd();
      // The casts drop the time of day, so both limits are included: with an end of 45000, a date
      // of 45000.5 still passes and 45001 does not.
      if (int(date) < int(start) || int(date) > int(end))
        throw Exception(FormatV(u(SAutoArtDateNotInFY), inf.DateToText(start), inf.DateToText(end)));
      // Being inside the fiscal year is not enough; the date must also be allowed for new
      // vouchers.
      a.CheckArtDateAllowed(u("تنظيم سند"), false, date);
      break;
    }
    case pgReconProcess: {
      const int r = rg_ReconProcess->ItemIndex();
      if (r == 1 || r == 3 || r == 4)
        checkSetChosen(cb_ReconAccSet);
      if (r >= 2)
        checkSetChosen(cb_ReconDetSet);
      break;
    }
    case pgSplitArt:
      if (cb_SplitArts->Checked()) {
        const int max = edt_ArtMaxTransCount->GetAsInteger();
        // An empty or zero number and one that is merely too small get different messages, so this
        // test must come first.
        if (max <= 0)
          throw Exception(u(SAutoArtNoMaxTrans));
        if (max < AutoArtMinMaxTrans)
          throw Exception(u(SAutoArtMaxTransTooSmall));
        // Each part voucher is balanced by this account, so it is required only when splitting is
        // chosen.
        checkAcc(edt_BalancingAccCode, balAccKey_, balAccName_);
      }
      break;
    default:
      break;
  }
}

// ---- the choice and its summary ----

void TAutoArtWzd::takeChoice() {
  // Filled as a fresh value and stored at the end. Fields that the present kind does not use keep
  // their defaults, and nothing is carried over from an earlier pass through the wizard.
  TChoice c;
  c.OpKind = rg_OpKind->ItemIndex();
  // The radio group counts for the custom voucher only; the other kinds have their fixed module.
  c.SW = c.OpKind == okCFCClosing ? ModuleCFC : c.OpKind == okCustom ? rg_OwnerSW->ItemIndex() : ModuleAcc;
  if (c.OpKind == okProfitLoss || c.OpKind == okCFCClosing) {
    c.BySet = true;
    c.SetKey = setOf(cb_XferAccSet, &c.SetName);
    // The key and name come from the last check of the page, while the set and the code are read
    // from the controls.
    c.AccKey = xferAccKey_;
    c.AccCode = edt_XferAccCode->GetCode();
    c.AccName = xferAccName_;
  } else if (c.OpKind == okCustom && rg_ArtContent->ItemIndex() == 1) {
    c.BySet = true;
    c.SetKey = setOf(cb_CustomAccSet, &c.SetName);
    c.AccKey = customAccKey_;
    c.AccCode = edt_CustomAccCode->GetCode();
    c.AccName = customAccName_;
  }
  if (c.OpKind == okCustom) {
    const int mode = rg_ArtCalcMode->ItemIndex();
    // Mode 3, reversed remainders, sets both flags; mode 0, plain turnover, sets neither.
    c.Rev = mode == 2 || mode == 3;
    c.Rem = mode == 1 || mode == 3;
  } else {
    // Closing an account means posting the opposite of its remainder: 500 on the debit side is
    // cleared by 500 on the credit side.
    c.Rev = c.Rem = true;
  }
  c.Date = edt_ArtDate->GetDate();
  c.Desc = edt_ArtDesc->GetText();
  c.ODesc = edt_ArtOtherDesc->GetText();
  c.Kind = cb_ArtKind->ItemIndex();
  c.Dept = comboObject(cb_ArtDept);
  c.RefNum = edt_ArtRefNum->GetAsInteger();
  c.Draft = cb_DraftArt->Checked();
  // Bit i stands for level i + 1, so levels 2 and 4 give 2 + 8 = 10.
  for (int i = 0; i < 5; ++i)
    if (cb_DetNums->Checked(i))
      c.DetNums |= 1 << i;
  // The bit is the tag's own number from the item object, not its place in the list: a first item
  // with tag number 4 sets 16. Disabled tags left out of the list therefore do not shift the
  // others.
  for (int i = 0; i < cb_Tags->Items()->Count(); ++i)
    if (cb_Tags->Checked(i))
      c.Tags |= 1 << int(reinterpret_cast<intptr_t>(cb_Tags->Items()->Objects(i)));
  c.XUnit = cb_XferUnits->Checked();
  c.XCurr = cb_XferCurrs->Checked();
  // The box alone does not decide; documents are a matter of receipts and payments, so the module
  // is tested too.
  c.XDoc = cb_XferDocs->Checked() && c.SW == ModuleCFC;
  c.Recn = std::max(0, rg_ReconProcess->ItemIndex());
  // Sets are taken only for the items that use them; one left selected in a disabled list is
  // ignored.
  if (c.Recn == 1 || c.Recn == 3 || c.Recn == 4)
    c.RASet = setOf(cb_ReconAccSet, &c.RASetName);
  if (c.Recn >= 2)
    c.RDSet = setOf(cb_ReconDetSet, &c.RDSetName);
  // Without splitting MaxTrans stays 0, which the summary and send read as no split.
  if (cb_SplitArts->Checked()) {
    c.MaxTrans = edt_ArtMaxTransCount->GetAsInteger();
    c.BalAccKey = balAccKey_;
    c.BalAccCode = edt_BalancingAccCode->GetCode();
    c.BalAccName = balAccName_;
  }
  // The range is not part of choice_ but goes into artParams_, so the two must be taken together.
  BalRangeFrame->SaveRange(*artParams_);
  choice_ = c;
}

QStringList TAutoArtWzd::ConfirmationLines() {
  // Takes the choice first, so the summary describes the present controls and not an earlier
  // visit.
  takeChoice();
  const TChoice& c = choice_;
  TAccCltApp& a = TVivURParams::App();
  QStringList text;
  auto setTransfer = [&](const char* format) { return FormatV(u(format), c.SetName, c.AccCode, c.AccName); };
  switch (c.OpKind) {
    case okClosing: text << u("تنظيم سند اختتاميه"); break;
    case okProfitLoss:
      text << setTransfer("تنظيم سند سود و زيان (انتقال مانده حسابهاي مجموعه \"%s\" به حساب \"%s  %s\")");
      break;
    case okCFCClosing:
      text << setTransfer(
          "تنظيم سند بستن حسابهاي دريافت و پرداخت (انتقال مانده حسابهاي مجموعه \"%s\" به حساب \"%s  %s\")");
      break;
    default:
      // The custom heading is put together from parts: reversed or not, remainder or turnover,
      // then all accounts or a set with its transfer account.
      text << u("تنظيم سند با ") + (c.Rev ? u("معكوس ") : QString()) + (c.Rem ? u("مانده") : u("گردش عمليات")) +
                  QLatin1Char(' ') +
                  (c.BySet ? setTransfer("حسابهاي مجموعه \"%s\" و انتقال عمليات به حساب \"%s  %s\"") : u("تمام حسابها"));
      break;
  }
  text << FormatV(u("نرمافزار: %s"), a.GetSWName(c.SW));
  const TArtParams& p = *artParams_;
  // The department text is always there; the breakdown and the conditions join it only when they
  // exist, which avoids blank lines in the summary.
  QStringList further{p.GetDeptText()};
  if (!p.GetBreakdownText().isEmpty())
    further << p.GetBreakdownText();
  // The filter page is skipped for the fixed kinds, so its conditions are named, as they are sent,
  // for the custom voucher only.
  if (c.OpKind == okCustom && filter_->Conds()->Count() > 0)
    further << filter_->AsCaptionStr();
  text << QString()
       << FormatV(u("مبالغ گردش عمليات يا مانده از يك تراز با مشخصات زير استخراج خواهند شد: \rمحدوده اسناد: %s\rانواع "
                    "اسناد: %s\rوضعيت اسناد: %s\r%s"),
                  p.GetPeriodText(), p.GetSWKindsText(), p.GetSWStatesText(), further.join(QLatin1Char('\r')));
  text << QString()
       << FormatV(u("مشخصات سند(هاي) حاصله: \rتاريخ: %s\rشرح: %s\rشرح ديگر (لاتين): %s\rنوع سند: %s\rبخش (شعبه): %s\rشماره "
                    "ارجاع: %s\rوضعيت: %s"),
                  a.SysInf().DateToText(c.Date), c.Desc, c.ODesc, ArtKindName(c.Kind), a.GetDeptName(c.Dept),
                  c.RefNum ? QString::number(c.RefNum) : QString(), c.Draft ? u("پيش نويس") : u("عملياتي"));
  if (c.DetNums)
    text << QString() << FormatV(u("تفكيك عمليات برحسب تفصيليهاي [%s]"), DetNumsToText(c.DetNums));
  if (c.Tags) {
    // choice_ holds the tags as bits, so their names are taken from the checked items of the list.
    QStringList names;
    for (int i = 0; i < cb_Tags->Items()->Count(); ++i)
      if (cb_Tags->Checked(i))
        names << cb_Tags->Items()->Strings(i);
    text << QString() << FormatV(u("تفكيك عمليات برحسب برچسبهاي [%s]"), names.join(QStringLiteral(" - ")));
  }
  if (c.XUnit)
    text << QString() << u("تفكيك عمليات برحسب واحدهاي مقدار - تعداد");
  if (c.XCurr)
    text << QString() << u("تفكيك عمليات برحسب واحدهاي پول (ارز)");
  if (c.XDoc)
    text << QString() << u("تفكيك عمليات برحسب مدارك دريافت و پرداخت");
  if (c.Recn) {
    text << QString() << FormatV(u("تفكيك عمليات به تصفيه شده و نشده %s"), u(kRecnItems[c.Recn]));
    if (c.RASet)
      text << FormatV(u("مجموعه حساب: %s"), c.RASetName);
    if (c.RDSet)
      text << FormatV(u("مجموعه تفصيلي: %s"), c.RDSetName);
  }
  if (c.MaxTrans)
    text << QString()
         << FormatV(u("تعداد سطرهاي اسناد ايجاد شده حداكثر %d باشد\rحساب مورد استفاده براي تراز كردن هر سند: %s  %s"),
                    c.MaxTrans, c.BalAccCode, c.BalAccName);
  // The note on opening the next year from this voucher applies to the two closing kinds only.
  if (c.OpKind == okClosing || c.OpKind == okCFCClosing)
    text << QString() << u(kClosingNote);
  // A memo line per text line.
  return text.join(QLatin1Char('\r')).split(QLatin1Char('\r'));
}

// ---- making the vouchers ----

void TAutoArtWzd::checkSetCodes(bool details, int key, const QString& name, const char* purpose) {
  // Reads the codes of a set in code order and leaves the judgement to AutoArtSetFault; the
  // purpose goes into its message. An empty answer means the set can be used.
  TAccCltApp& a = TVivURParams::App();
  a.OpenReqSQL(details ? QStringLiteral("det_Code from _DetSetLines inner join _Dets on dsl_DetKey = det_Key "
                                        "where dsl_SetKey = ? order by det_Code")
                       : QStringLiteral("acc_Code from _AccSetLines inner join _Accs on asl_AccKey = acc_Key "
                                        "where asl_SetKey = ? order by acc_Code"),
               {key});
  TOrvaCDS* ds = a.ReqCDS();
  QStringList codes;
  for (ds->First(); !ds->Eof(); ds->Next())
    codes << ds->Fields()[0]->AsString();
  // The dataset belongs to the application and is shared, so it is closed before a fault can
  // raise.
  ds->Close();
  const QString fault = AutoArtSetFault(codes, name, details, purpose);
  if (!fault.isEmpty())
    throw Exception(fault);
}

// Checks the sets, asks about the department and sends. Answers the server's count, or -1 when the
// user declines, which keeps a refusal apart from a count of 0.
int TAutoArtWzd::MakeArts() {
  takeChoice();
  const TChoice& c = choice_;
  // The sets are read only now, since their lines may have changed after they were chosen.
  if (c.BySet)
    checkSetCodes(false, c.SetKey, c.SetName, SAutoArtSetTransferPurpose);
  if (c.RASet)
    checkSetCodes(false, c.RASet, c.RASetName, SAutoArtSetReconPurpose);
  if (c.RDSet)
    checkSetCodes(true, c.RDSet, c.RDSetName, SAutoArtSetReconPurpose);
  const TArtParams& p = *artParams_;
  // Asks when the balance covers other departments than the voucher's: a balance of all
  // departments always asks, one of department 2 asks for a voucher of department 3 but not for
  // one of department 2.
  if ((p.AllDepts || p.Dept != c.Dept) && !aawAskYes(u(SAutoArtDeptMismatch)))
    return -1;
  return send();
}

int TAutoArtWzd::send() {
  TAccCltApp& a = TVivURParams::App();
  const TChoice& c = choice_;
  auto doc = a.CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  // Zero values are left out, so a flag goes as 1 or is absent, and an absent number stands for 0.
  auto put = [&](const char* name, int value) {
    if (value)
      r.setAttribute(QString::fromLatin1(name), value);
  };
  // User text and SQL can contain characters that XML reserves, so they are escaped; empty texts
  // are left out.
  auto putText = [&](const char* name, const QString& value) {
    if (!value.isEmpty())
      r.setAttribute(QString::fromLatin1(name), EscapeXMLText(value));
  };
  put("SW", c.SW);
  put("BySet", c.BySet);
  put("Set", c.BySet ? c.SetKey : 0);
  put("Acc", c.BySet ? c.AccKey : 0);
  put("Rev", c.Rev);
  put("Rem", c.Rem);
  // The date goes as its day number, not as text, so it does not depend on the calendar shown in
  // the edit.
  if (c.Date != 0)
    r.setAttribute(QStringLiteral("Date"), double(c.Date));
  putText("Desc", c.Desc);
  putText("ODesc", c.ODesc);
  put("Knd", c.Kind);
  put("Dept", c.Dept);
  put("Ref", c.RefNum);
  put("Drft", c.Draft);
  put("DNums", c.DetNums);
  put("Tags", c.Tags);
  put("XUnit", c.XUnit);
  put("XCurr", c.XCurr);
  put("XDoc", c.XDoc);
  put("Recn", c.Recn);
  put("RASet", c.RASet);
  put("RDSet", c.RDSet);
  put("MaxTrans", c.MaxTrans);
  put("BalAcc", c.MaxTrans ? c.BalAccKey : 0);
  // The range's condition and, for the custom voucher, the conditions of
  // the filter page over the line list, with the joins they need.
  QString filterWhere;
  // Conditions can be left in the filter after a change from the custom kind to another; the test
  // on the kind keeps them out of the request.
  if (c.OpKind == okCustom && filter_->Conds()->Count() > 0 && TransListBaseDD_DM) {
    put("TransListTables", TTransListBaseDD_DM::JoinFlagsOfFilter(filter_));
    filterWhere = filter_->AsWhereStr(TransListBaseDD_DM->dsd_TransList, false);
  }
  QString where, whereND;
  artParams_->AddTransWhere(where);
  AppendAndCond(where, filterWhere);
  // A second condition is made without the department limit. It works on a copy, because
  // artParams_ must keep the user's choice for the next run.
  TArtParams allDepts;
  allDepts.Assign(*artParams_);
  allDepts.AllDepts = true;
  allDepts.AddTransWhere(whereND);
  // The filter applies to both conditions, so Where and WhereND differ in the departments alone.
  AppendAndCond(whereND, filterWhere);
  putText("Where", where);
  putText("WhereND", whereND);
  putText("TransesBySW", artParams_->GetTransesBySWSource());
  TWaitForm* wait = ShowWaitForm(this, u(SAutoArtWait));
  // The wait window and the cursor are undone on every way out, also when the request raises.
  Finally free{[wait] { wait->Free(); }};
  Screen::SetCursor(crHourGlass);
  Finally restore{[] { Screen::SetCursor(crDefault); }};
  a.SendRequest(AutoArtReqNo, *doc);
  // The count is read from the same document, which holds the reply after sending.
  return GetXMLAttrInt(doc->documentElement(), QStringLiteral("Cnt"));
}

void TAutoArtWzd::btn_OKClick(TObject*) {
  RunDialogCheck([this] {
    const int count = MakeArts();
    // The user declined the department question: the wizard stays on the summary with its choices.
    if (count < 0)
      return;
    // Yes returns to the first page for another voucher, with the controls left as they are; any
    // other answer closes the wizard.
    if (aawAskYes(FormatV(u(SAutoArtMade), count)))
      showPage(pgOpKind);
    else
      SetModalResult(mrOk);
  });
}

void RegisterAutoArtWzdCommand() {
  RegisterMainCommand(QStringLiteral("mi_NewSpArt"), [] { TAutoArtWzd::Execute(); });
}
