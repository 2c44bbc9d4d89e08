/*
 * Shows the statement lines of a reconciliation as an editable list and guards each way they are
 * entered, corrected, cleared, imported or replaced in. LoadLines reads the rows through the
 * parameters' filter and order, setAmounts derives the calculated columns row by row, and
 * ApplyOrderMenu then sorts the client side on those columns. User actions reach the data through
 * dataset events: DynCDSBeforeInsert and beforePost refuse bad rows, and AfterScroll leads to
 * Follow, which tells the workspace where the cursor stands. Two pieces of shared state quiet
 * these events: busy_ during the screen's own edits and recalculations, importing_ while a file is
 * read. Everything outside the list is reached through the std::function members, which may be
 * unset.
 */
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/BaseReconImporter.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconGroupApply.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "treasury/reconciliation/ui/ReconXML.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortDef.h"

#include <algorithm>

// The header declares these pointers extern; without that, const objects at namespace scope would
// be private to this source.
const char* const SExtLinesSumsDiffer =
    "جمع مبالغ سطرهاي انتخاب شده با هم مساوي نيست. تغيير وضعيت تصفيه سطرها ميسر نميباشد.";
const char* const SExtLineNoBatch =
    "سطر جديد براي \"صورتحساب\" تحت مكاننما تنظيم ميشود. فهرست صورتحسابها در حال حاضر خالي است و تنظيم سطر جديد "
    "ميسر نميباشد.";
const char* const SExtLineBothAmounts = "درج همزمان هر دو مبلغ بدهكار و بستانكار ميسر نيست.";
const char* const SExtLineNoAmount = "درج يكي از مبالغ بدهكار يا بستانكار الزامي است.";
const char* const SExtNoDescToReplace =
    "جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم سطرهاي صورت حساب تعريف نشده است)";
const char* const SExtReplaceConfirm = "آيا جايگزيني در اين سطر را تاييد ميكنيد؟";
// %s takes the search text through FormatV in ReplaceInDescs.
const char* const SExtSearchNotFound = "عبارت جستجو \"%s\" يافت نشد.";
const char* const SExtLineDelete = "تاييد حذف سطر تحت مكاننما.\rتوجه: سطر حذف شده قابل بازگشت نخواهد بود.";

VIVUR_DEFINE_CLASS(TExtTransesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TExtTransesCDSFrame>&) {})

namespace {

// Throws rather than returning null because the constructor's initialiser list dereferences the
// result at once.
TAccCltApp& etApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// For columns that must exist: FieldByName raises on an unknown name. Optional columns go through
// FindField or the TLineFields look-up and are tested for null.
TField* etf(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Raises the counter for the length of a scope.
struct TBusy {
  // A counter and not a flag, so nested scopes work: the destructor gives back just its own step,
  // also when an exception leaves the scope.
  int& n;
  explicit TBusy(int& c) : n(c) { ++n; }
  ~TBusy() { --n; }
};

}  // namespace

// The base class is built before the body can refuse a null params, so the initialiser tests the
// pointer itself and passes -1 until the check below throws.
TExtTransesCDSFrame::TExtTransesCDSFrame(TComponent* owner, const TReconParams* params)
    : TMasterCDSFrame(owner, RequireReconDD().dd_ExtTranses, etApp().DCOMConn(), etApp().SingleZfdCDS(),
                      params ? params->FormDefNums[1] : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params) {
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the statement lines need the reconciliation parameters"));
  // The emphasised number, the amount, the cleared and uncleared amounts
  // and the load order are calculated from the row.
  DynCDS->OnCalcFields = [this](TDataSet*) { setAmounts(); };
  DynCDS->AfterInsert = [this](TDataSet*) { afterInsert(); };
  DynCDS->BeforePost = [this](TDataSet*) { beforePost(); };
  DynCDS->AfterScroll = [this](TDataSet*) { Follow(); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS*, bool afterDelete) {
    if (!afterDelete)
      afterAutoApply();
  };
}

void TExtTransesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(QString::fromUtf8("سطرهاي صورتحسابها"));
  // Lines are typed in the grid: its edit button stays pressed, out of sight.
  if (btn_GridEdit)
    btn_GridEdit->SetDown(true);
  // A button may be missing, so each pointer is tested before use.
  for (TToolButton* b : {btn_GridEdit, btn_EditByDlg, btn_View, btn_CancelUpdates, btn_Options, btn_FirstPage,
                         btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  // F2 saves the listed lines as a statement XML file; the drop-down holds
  // the file kinds.
  SaveMenu = Create<TPopupMenu>(this);
  SaveMenu->SetName(QStringLiteral("SaveMenu"));
  mi_SaveXML = reconui::AddItem(this, SaveMenu, nullptr, "mi_SaveXML", u("ذخيره سطرها در صورتحساب XML"), nullptr,
                                [this] { SaveXML(); });
  mi_SaveEAR = reconui::AddItem(this, SaveMenu, nullptr, "mi_SaveEAR", u("ذخيره سطرها در فايل \"سند وارده VQ\""),
                                nullptr, [this] { ExportEAR(*this, *params_); });
  if (btn_ApplyUpdates) {
    btn_ApplyUpdates->SetVisible(true);
    btn_ApplyUpdates->SetEnabled(true);
    btn_ApplyUpdates->SetHint(u("ذخيره سطرها در صورتحساب XML (F2)"));
    btn_ApplyUpdates->SetStyle(tbsDropDown);
    btn_ApplyUpdates->SetDropdownMenu(SaveMenu);
    // A plain click on the button saves XML, the same action as the first item of its drop-down.
    btn_ApplyUpdates->OnClick = [this](TObject*) { SaveXML(); };
  }
  if (btn_Delete)
    btn_Delete->SetHint(QString::fromUtf8("حذف سطر تحت مكان نما (Ctrl+Del)"));
  if (btn_Insert)
    btn_Insert->SetHint(QString::fromUtf8("افزودن سطر جديد (Ins)"));
  using reconui::AddItem;
  CheckMenu = Create<TPopupMenu>(this);
  CheckMenu->SetName(QStringLiteral("CheckMenu"));
  // One handler for menu, shortcut and button. With marked rows the whole group changes and the
  // marks are dropped; if CheckSelected throws, the marks stay for the user to correct. Without
  // marks only the current line changes and the cursor steps on, so repeating the shortcut works
  // down the list.
  auto check = [this](bool checked) {
    if (!DynCDS->Active() || DynCDS->IsEmpty())
      return;
    if (CheckSelected(checked, MarkedRecNos())) {
      if (TZfdDBGrid* g = GetMstGrid())
        g->SelectedRows()->Clear();
      return;
    }
    SetLineChecked(checked);
    DynCDS->Next();
  };
  mi_Check = AddItem(this, CheckMenu, nullptr, "mi_Check", u("تصفيه سطر(هاي) انتخاب شده"), "Shift+Enter",
                     [check] { check(true); });
  mi_UnCheck = AddItem(this, CheckMenu, nullptr, "mi_UnCheck", u("انصراف از تصفيه سطر (ها)"), "Shift+Del",
                       [check] { check(false); });
  // Follow runs at once, so switching the item on moves the voucher list without waiting for the
  // next scroll.
  mi_TransesFollow = AddItem(this, CheckMenu, nullptr, "mi_TransesFollow",
                             u("مكاننماي رخدادها سطر تحت مكاننما را تعقيب كند"), nullptr, [this] {
                               mi_TransesFollow->SetChecked(!mi_TransesFollow->Checked());
                               Follow();
                             });
  mi_FocusedNum = AddItem(this, CheckMenu, nullptr, "mi_FocusedNum", u("شماره موكد در تصفيه خودكار"), nullptr, {});
  // The marks are dropped and every row recalculated because etr_FocusedNum is a column the client
  // order may be sorted on; changing the kind alone would leave the old numbers in it.
  auto numKind = [this](int kind) {
    (kind == 0 ? mi_Num : mi_RefNum)->SetChecked(true);
    SetFocusedNumKind(kind);
    if (TZfdDBGrid* g = GetMstGrid())
      g->SelectedRows()->Clear();
    RecalcLines(true);
  };
  mi_Num = AddItem(this, nullptr, mi_FocusedNum, "mi_Num", u("شماره"), nullptr, [numKind] { numKind(0); });
  mi_RefNum = AddItem(this, nullptr, mi_FocusedNum, "mi_RefNum", u("شماره ارجاع"), nullptr, [numKind] { numKind(1); });
  for (TMenuItem* mi : {mi_Num, mi_RefNum}) {
    mi->SetRadioItem(true);
    mi->SetGroupIndex(1);
  }
  // Agrees with FocusedNumKind, which starts at 0.
  mi_Num->SetChecked(true);
  // The reverse item is created after this one; the handler captures this and reads the member on
  // the click, by which time it is set.
  mi_AutoCheck = AddItem(this, CheckMenu, nullptr, "mi_AutoCheck", u("تصفيه خودكار سطرها با رخدادها"), nullptr, [this] {
    if (OnAutoCheck)
      OnAutoCheck(mi_ReverseAmountsInAutoCheck->Checked());
  });
  mi_ReverseAmountsInAutoCheck =
      AddItem(this, CheckMenu, nullptr, "mi_ReverseAmountsInAutoCheck", u("در تصفيه خودكار، معكوس مبالغ لحاظ شوند"),
              nullptr, [this] { mi_ReverseAmountsInAutoCheck->SetChecked(!mi_ReverseAmountsInAutoCheck->Checked()); });
  mi_ReverseAmountsInAutoCheck->SetChecked(true);
  const reconui::TOrderItems order = reconui::AddOrderItems(this, CheckMenu, [this] { ApplyOrderMenu(); });
  mi_Order = order.Order;
  mi_OriginalOrder = order.Original;
  mi_NumAmountOrder = order.NumAmount;
  mi_AmountOrder = order.Amount;
  // Called only after mi_NumAmountOrder is assigned, since the caption is skipped while that
  // pointer is null.
  SetFocusedNumKind(FocusedNumKind);
  if (tb_Master) {
    btn_Check = reconui::AddButton(this, tb_Master, "btn_Check", "تصفيه سطر(هاي) انتخاب شده", [check] { check(true); });
    btn_Check->SetStyle(tbsDropDown);
    btn_Check->SetDropdownMenu(CheckMenu);
    btn_Locate = reconui::AddButton(this, tb_Master, "btn_Locate",
                                    "انتقال مكاننماي فهرست رخدادها به رخداد متناظر سطر تحت مكاننما (Shift+F3)", [this] {
                                      if (OnLocateTrans)
                                        OnLocateTrans();
                                    });
  }
  if (mi_Replace) {
    mi_Replace->SetCaption(u("جستجو و جايگزيني در شرح سطرها"));
    mi_Replace->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+H")));
    mi_Replace->SetVisible(true);
    mi_Replace->OnClick = [this](TObject*) { ReplaceInDescs(); };
  }
  if (TZfdDBGrid* g = GetMstGrid()) {
    EnterGridEdit();
    // Adds the one bit and keeps the grid's other options.
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    reconui::PaintClearedRows(g, [this] {
      return DynCDS->Active() && !DynCDS->IsEmpty() && DynCDS->FieldByName(QStringLiteral("etr_Checked"))->AsBoolean();
    });
    // A double click flips the current line alone and so skips the equal-sums rule that
    // CheckSelected applies to marked rows.
    g->OnDblClick = [this](TObject*) {
      if (DynCDS->Active() && !DynCDS->IsEmpty())
        SetLineChecked(!DynCDS->FieldByName(QStringLiteral("etr_Checked"))->AsBoolean());
    };
  }
}

// The clearing shortcuts are tried first; a key taken there never reaches the base frame.
void TExtTransesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (reconui::ClearingKey(key, shift, mi_Check, mi_UnCheck, btn_Locate))
    return;
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// The workspace hears of the activation before the base moves the focus.
bool TExtTransesCDSFrame::SetFocusControl(TWinControl* control) {
  if (OnActivated)
    OnActivated(this);
  return TMasterCDSFrame::SetFocusControl(control);
}

// Gives cleared rows the money green colour and leaves the export flag as it came.
void TExtTransesCDSFrame::GridToExcelRow(bool&, TColor& Color) {
  if (DynCDS->Active() && !DynCDS->IsEmpty() && DynCDS->FieldByName(QStringLiteral("etr_Checked"))->AsBoolean())
    Color = TColor(reconui::kMoneyGreen);
}

// The base runs first so that the two settings made here are the last to be applied.
void TExtTransesCDSFrame::AttachConsumer() {
  TMasterCDSFrame::AttachConsumer();
  if (Consumer)
    Consumer->ToolButton2 = nullptr;
  if (btn_ApplyUpdates)
    btn_ApplyUpdates->SetEnabled(true);
}

TPrnTemplate* TExtTransesCDSFrame::CreatePrnTemplate() { return Create<TExtTransesPrnTmpl>(nullptr); }

// A template of another type is left unprepared, as the cast then yields null.
void TExtTransesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TExtTransesPrnTmpl*>(tmpl))
    t->Prepare(*params_, FocusedNumKind);
}

TZpdPrintDlg* TExtTransesCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

std::vector<int> TExtTransesCDSFrame::MarkedRecNos() const {
  return reconui::MarkedRecNos(const_cast<TExtTransesCDSFrame*>(this)->GetMstGrid(), DynCDS.get());
}

// Works on a clone, so walking all the rows neither moves the list's cursor nor sets off Follow. A
// pending edit is settled first, so that the clone shows it. Row counts from 1 in the clone's
// order, which has to be the list's order for the numbers to serve as record numbers.
std::vector<TReconLine> TExtTransesCDSFrame::MatchLines() {
  std::vector<TReconLine> lines;
  if (!DynCDS->Active())
    return lines;
  DynCDS->CheckBrowseMode();
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  // The emphasised number is read from its source column here, not from the calculated
  // etr_FocusedNum.
  TField *num = etf(&clone, FocusedNumKind == 1 ? "etr_RefNum" : "etr_Num"), *deb = etf(&clone, "etr_Deb"),
         *cre = etf(&clone, "etr_Cre"), *checked = etf(&clone, "etr_Checked"), *key = etf(&clone, "etr_Key"),
         *batchNum = etf(&clone, "eb_Num"), *orderNum = etf(&clone, "etr_OrderNum");
  lines.reserve(size_t(clone.RecordCount()));
  int rec = 0;
  for (clone.First(); !clone.Eof(); clone.Next()) {
    TReconLine l;
    l.Row = ++rec;
    l.Num = num->AsInteger();
    l.Deb = deb->AsCurrency();
    l.Cre = cre->AsCurrency();
    l.Checked = checked->AsBoolean();
    l.OrgOrder = loadOrder_.Of(key->AsInteger(), rec);
    l.BatchNum = batchNum->AsInteger();
    l.OrderNum = orderNum->AsInteger();
    lines.push_back(l);
  }
  return lines;
}

// Built from the statement's number, eb_Num, whereas LocateLine expects its key, etr_BatchKey; the
// two are not interchangeable.
QString TExtTransesCDSFrame::CurrentLineRef() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return QString();
  return ReconCheckRef(DynCDS->FieldByName(QStringLiteral("eb_Num"))->AsInteger(),
                       DynCDS->FieldByName(QStringLiteral("etr_OrderNum"))->AsInteger());
}

bool TExtTransesCDSFrame::LocateLine(int batchKey, int orderNum) {
  if (!DynCDS->Active())
    return false;
  return DynCDS->Locate(QStringLiteral("etr_BatchKey;etr_OrderNum"), QVariantList{batchKey, orderNum});
}

// Reads the file with the importer the definition's source kind calls for: DBF, delimited text, or
// fixed-width text for any other kind. The list is opened first if it is closed, since the
// importers write into it.
void TExtTransesCDSFrame::ImportByDefinition(int batchKey, int batchNum, TDateTime start, TDateTime end,
                                             const QString& fileName, bool reverse, int defKey) {
  auto* def = Create<TAccExTrImpDef>(nullptr);
  // The guard exists before LoadFromInstance runs, so the definition is freed and importing_
  // lowered even when loading or importing throws. A flag left raised would silence Follow for
  // good.
  struct Done {
    TAccExTrImpDef* d;
    bool& importing;
    ~Done() {
      d->Free();
      importing = false;
    }
  } done{def, importing_};
  def->LoadFromInstance(defKey);
  // While raised, Follow does nothing and DynCDSBeforeInsert no longer notes the load order of the
  // row it leaves.
  importing_ = true;
  if (!DynCDS->Active())
    OpenData();
  if (def->SourceKind == iskDBF) {
    TExtTransesDBFImporter::ImportDBF(*DynCDS, batchKey, batchNum, start, end, *def, fileName, reverse);
  } else if (def->SourceKind == iskDelimitedText) {
    TExtTransesSepTextImporter importer(*def, reverse);
    TBaseTextImporter::ImportText(importer, *DynCDS, batchKey, batchNum, start, end, fileName);
  } else {
    TExtTransesFixTextImporter importer(*def, reverse);
    TBaseTextImporter::ImportText(importer, *DynCDS, batchKey, batchNum, start, end, fileName);
  }
}

void TExtTransesCDSFrame::ImportXML(int batchKey, int batchNum, TDateTime start, TDateTime end, const QString& fileName,
                                    bool reverse) {
  // Lowers importing_ on every way out, exceptions included, as in ImportByDefinition.
  struct Done {
    bool& importing;
    ~Done() { importing = false; }
  } done{importing_};
  importing_ = true;
  if (!DynCDS->Active())
    OpenData();
  ImportXMLStatement(*this, batchKey, start, end, fileName, reverse, batchNum);
}

void TExtTransesCDSFrame::SaveXML() { ExportLines<TExtTransXMLExporter>(*this, *params_); }

// Filter and order strings must be set before the rows are read, and the client order is applied
// only after they are in. The move to the first row comes last because a change of index may leave
// the cursor anywhere.
void TExtTransesCDSFrame::LoadLines() {
  // Fetched once and kept; GetLinesInfo shares the same definition.
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  QString where;
  params_->AddExtWhereWithState(dsd_, where);
  DynCDS->SetWhereStr(where);
  // The user's order leads, and date, order number and key settle ties. Two lines of one date and
  // order number still come in a fixed sequence, by key.
  DynCDS->SetOrderByStr(MergeOrderByLists(params_->ExtSort()->AsOrderStr(dsd_, false, false),
                                          QStringLiteral("etr_Date, etr_OrderNum, etr_Key")));
  TReconDD_DM::SetExtTransAmountUnits(dsd_, params_->MainCurr);
  // The rows are calculated as they arrive; only rows met out of their
  // place in the server's order need it again.
  if (!reconui::ReadRows(*this, "etr_Key", loadOrder_))
    RecalcLines(false);
  ApplyOrderMenu();
  DynCDS->First();
}

// Sets the kind and the caption only. A caller that changes the kind with rows loaded must also
// call RecalcLines, as the number menu does. The null test allows a call before the menu is built.
void TExtTransesCDSFrame::SetFocusedNumKind(int kind) {
  FocusedNumKind = kind;
  if (mi_NumAmountOrder)
    mi_NumAmountOrder->SetCaption(FormatV(u("به ترتيب %s و مبلغ"), kind == 1 ? u("شماره ارجاع") : u("شماره")));
}

// Raising busy_ keeps Follow silent and lets beforePost pass existing rows while the recalculation
// touches them.
void TExtTransesCDSFrame::RecalcLines(bool) {
  // The emphasised number, the amount and the load order are kept with
  // each row (the client order is built on them); the cleared and
  // uncleared amounts are calculated as the rows are shown.
  TBusy busy(busy_);
  reconui::RecalcRows(DynCDS.get());
}

// Marks are dropped before the rows change places. An empty index string means the server's order.
// Both client orders end in etr_OrgOrder, so equal rows keep their loaded sequence: two lines of
// 500 loaded as 3rd and 7th stay in that order.
void TExtTransesCDSFrame::ApplyOrderMenu() {
  if (!DynCDS->Active())
    return;
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  QString index;
  if (mi_NumAmountOrder && mi_NumAmountOrder->Checked())
    index = QStringLiteral("etr_FocusedNum;etr_Amount;etr_OrgOrder");
  else if (mi_AmountOrder && mi_AmountOrder->Checked())
    index = QStringLiteral("etr_Amount;etr_OrgOrder");
  DynCDS->SetIndexFieldNames(index);
}

namespace {

// The places of the calculation's columns in TLineFields.
enum TLineField {
  // Positions must match the name list in LineFields one for one: lfChecked is 6 and "etr_Checked"
  // stands at index 6. A new column needs an entry at the same place in both and a larger count in
  // TLineFields.
  lfDeb, lfCre, lfFocusedNum, lfNum, lfRefNum, lfAmount, lfChecked, lfCheckedDeb, lfCheckedCre, lfCheckedDebPos,
  lfCheckedCrePos, lfUncheckedDeb, lfUnCheckedCre, lfUncheckedDebPos, lfUnCheckedCrePos, lfOrgOrder, lfKey
};

// A column may be absent and f null; Keeps is the only test made before the write.
void etSet(const reconui::TCalcPass& pass, TField* f, Currency v) {
  if (pass.Keeps(f))
    f->SetAsCurrency(v);
}

// An absent column counts as zero.
Currency etAmount(const TField* f) { return f ? f->AsCurrency() : Currency(); }

}  // namespace

TExtTransesCDSFrame::TLineFields TExtTransesCDSFrame::LineFields() {
  return TLineFields({"etr_Deb", "etr_Cre", "etr_FocusedNum", "etr_Num", "etr_RefNum", "etr_Amount", "etr_Checked",
                      "etr_CheckedDeb", "etr_CheckedCre", "etr_CheckedDebPos", "etr_CheckedCrePos",
                      "etr_UncheckedDeb", "etr_UnCheckedCre", "etr_UncheckedDebPos", "etr_UnCheckedCrePos",
                      "etr_OrgOrder", "etr_Key"});
}

// Static and independent of the frame, so the print can fill its own dataset with the same rules.
// Each column is written only if the current calculation pass keeps it; which columns those are is
// asked of TCalcPass.
void TExtTransesCDSFrame::CalcLineAmounts(TDataSet* ds, int numKind, TLineFields& fields) {
  const auto& f = fields.Of(ds);
  const reconui::TCalcPass pass(ds);
  const Currency deb = etAmount(f[lfDeb]), cre = etAmount(f[lfCre]);
  // Copied as a variant so that an empty number stays empty and does not turn into 0.
  if (TField* num = f[lfFocusedNum]; pass.Keeps(num)) {
    const TField* src = f[numKind == 1 ? lfRefNum : lfNum];
    num->SetAsVariant(src ? src->AsVariant() : QVariant());
  }
  // beforePost lets only one side be non-zero, so the sum is that side: debit 0 and credit 500
  // give 500.
  etSet(pass, f[lfAmount], deb + cre);
  // The split by clearing: the flag is read for a pass that keeps it.
  if (!pass.KeepsAny(f, lfCheckedDeb, lfUnCheckedCrePos))
    return;
  const TField* flag = f[lfChecked];
  const bool checked = flag && flag->AsBoolean();
  const Currency zero = 0;
  // A cleared line with debit 300 and credit 0 gets 300 and 0 as cleared debit and credit, 300 and
  // -300 in the two Pos columns, and zero in all four uncleared ones. For an uncleared line the
  // two halves swap.
  etSet(pass, f[lfCheckedDeb], checked ? deb : zero);
  etSet(pass, f[lfCheckedCre], checked ? cre : zero);
  etSet(pass, f[lfCheckedDebPos], checked ? deb - cre : zero);
  etSet(pass, f[lfCheckedCrePos], checked ? cre - deb : zero);
  etSet(pass, f[lfUncheckedDeb], checked ? zero : deb);
  etSet(pass, f[lfUnCheckedCre], checked ? zero : cre);
  etSet(pass, f[lfUncheckedDebPos], checked ? zero : deb - cre);
  etSet(pass, f[lfUnCheckedCrePos], checked ? zero : cre - deb);
}

// Runs for each row the dataset calculates, so it must not move the cursor or post. The load order
// is looked up by the line's key, with rememberedOrder_ passed along from the last insert.
void TExtTransesCDSFrame::setAmounts() {
  TDataSet* ds = DynCDS.get();
  CalcLineAmounts(ds, FocusedNumKind, lineFields_);
  const auto& f = lineFields_.Of(ds);
  if (TField* order = f[lfOrgOrder]) {
    // A list without its key fails as a look-up by name does.
    order->SetAsInteger(loadOrder_.Of((f[lfKey] ? f[lfKey] : etf(ds, "etr_Key"))->AsInteger(), rememberedOrder_));
  }
}

TDateTime TExtTransesCDSFrame::LastLineDate() { return reconui::LatestDate(DynCDS.get(), "etr_Date"); }

void TExtTransesCDSFrame::GetLinesInfo(TDataSetDef*& dsd, TDateTime& lastDate) {
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  dsd = dsd_;
  lastDate = LastLineDate();
}

// Raises busy_ so that storing the flag neither triggers Follow nor subjects an existing line to
// the amount rules in beforePost.
void TExtTransesCDSFrame::SetLineChecked(bool checked) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TBusy busy(busy_);
  // Only a row that was browsing is opened and posted here. If the user is already editing it, the
  // flag joins that edit and is stored or cancelled with it.
  const bool opened = DynCDS->State() == TDataSetState::dsBrowse;
  if (opened)
    DynCDS->Edit();
  etf(DynCDS.get(), "etr_Checked")->SetAsBoolean(checked);
  if (opened)
    DynCDS->Post();
}

// Returns false when nothing is marked, which tells the caller to treat the current line instead.
// Marked debits of 300 and 200 agree with a credit of 500; a single marked line of 300 is refused,
// since 300 is compared with 0.
bool TExtTransesCDSFrame::CheckSelected(bool checked, const std::vector<int>& marked) {
  if (marked.empty())
    return false;
  // The sums are taken on a clone before any row is touched, so a refusal leaves both data and
  // cursor alone. The block closes the clone before the edits begin.
  Currency deb = 0, cre = 0;
  {
    TClientDataSet clone;
    reconui::CloneInOrder(clone, DynCDS.get());
    for (int rec : marked) {
      clone.SetRecNo(rec);
      deb += clone.FieldByName(QStringLiteral("etr_Deb"))->AsCurrency();
      cre += clone.FieldByName(QStringLiteral("etr_Cre"))->AsCurrency();
    }
  }
  if (deb != cre)
    throw Exception(QString::fromUtf8(SExtLinesSumsDiffer));
  // The marked lines are stored together: a refused one leaves them all.
  TReconGroupApply group({DynCDS.get()});
  // Record numbers stay valid through the loop because no client order sorts on etr_Checked;
  // storing the flag does not move a row within them.
  for (int rec : marked) {
    DynCDS->SetRecNo(rec);
    SetLineChecked(checked);
  }
  // Reached only when every line was accepted; an exception in the loop leaves the group
  // uncommitted.
  group.Commit();
  return true;
}

// Refuses a new line when there is no statement to put it on; an unset CurrentBatch counts as
// none. The load order of the current row has to be read now, before the insert leaves that row,
// and setAmounts uses it later. On an empty list the previous value stands.
void TExtTransesCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  if (!CurrentBatch || CurrentBatch().first < 1)
    throw Exception(QString::fromUtf8(SExtLineNoBatch));
  if (!importing_ && !DynCDS->IsEmpty())
    rememberedOrder_ = etf(DynCDS.get(), "etr_OrgOrder")->AsInteger();
}

namespace {

// The options of the last search of any statement-lines screen since the
// program started: at first nothing to search, all rows, the first only.
TReplaceOptions& lastReplace() {
  static TReplaceOptions o = [] {
    TReplaceOptions first;
    first.Confirm = false;
    first.AllOccurrences = false;
    return first;
  }();
  return o;
}

// Matching is case-sensitive. An empty search text finds only empty descriptions. With "fee", kind
// 1 needs the whole text, kind 2 accepts "fee May" but not "bank fee", and any other kind accepts
// both.
bool descMatches(const QString& desc, const TReplaceOptions& o) {
  if (o.SearchText.isEmpty())
    return desc.isEmpty();
  switch (o.SearchKind) {
    case 1: return desc == o.SearchText;
    case 2: return desc.startsWith(o.SearchText);
    default: return desc.contains(o.SearchText);
  }
}

}  // namespace

void TExtTransesCDSFrame::ReplaceInDescs() {
  if (!DynCDS->Active() || !DynCDS->FindField(QStringLiteral("etr_Desc"))) {
    ShowMessageDlg(u(SExtNoDescToReplace), mtInformation, MsgBtn(mbOK));
    return;
  }
  // The dialog works on a copy, so cancelling it leaves the remembered options as they were.
  TReplaceOptions o = lastReplace();
  // The marked rows are no scope of this screen.
  if (!ExecuteReplaceDlg(o, mi_Replace ? mi_Replace->Caption() : QString(), 0))
    return;
  lastReplace() = o;
  ReplaceInDescs(o);
}

// Scope 0 starts at the first row; otherwise the walk starts at the current row, backward for 2
// and forward for other values. The starting row itself is tested before the first move.
// Replacements already posted stay when the user cancels later.
void TExtTransesCDSFrame::ReplaceInDescs(const TReplaceOptions& o) {
  TField* desc = DynCDS->FindField(QStringLiteral("etr_Desc"));
  if (!desc || DynCDS->IsEmpty())
    return;
  DynCDS->CheckBrowseMode();
  const bool backward = o.Scope == 2;
  if (o.Scope == 0)
    DynCDS->First();
  bool replaced = false;
  for (bool more = true; more;) {
    const QString text = desc->AsString();
    if (descMatches(text, o)) {
      int answer = mrYes;
      if (o.Confirm)
        answer = ShowMessageDlg(u(SExtReplaceConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      if (answer == mrCancel)
        return;
      if (answer == mrYes) {
        DynCDS->Edit();
        QString changed = text;
        // Only an empty description matched in this case, so the replacement becomes the whole
        // text. Otherwise each occurrence within the description changes: "fee and fee" becomes
        // "tax and tax". AllOccurrences decides only whether the walk goes on to further rows.
        if (o.SearchText.isEmpty())
          changed = o.ReplaceText;
        else
          changed.replace(o.SearchText, o.ReplaceText, Qt::CaseSensitive);
        desc->SetAsString(changed);
        // busy_ is not raised here, so beforePost checks the line's amounts too; an exception from
        // it ends the walk.
        DynCDS->Post();
        replaced = true;
        if (!o.AllOccurrences)
          return;
      }
    }
    if (backward) {
      // Going backward, the walk ends on record 1 without another Prior. Going forward, Eof turns
      // true only after a Next from the last row, so that row is still tested.
      more = !DynCDS->Bof() && DynCDS->RecNo() > 1;
      if (more)
        DynCDS->Prior();
    } else {
      DynCDS->Next();
      more = !DynCDS->Eof();
    }
  }
  if (!replaced)
    ShowMessageDlg(FormatV(u(SExtSearchNotFound), o.SearchText), mtInformation, MsgBtn(mbOK));
}

// Abort raises the silent exception, which stops the delete without an error message.
void TExtTransesCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  if (ShowMessageDlg(QString::fromUtf8(SExtLineDelete), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Reports the statement first and the emphasised number second, and only for a settled row: not
// during the screen's own edits, an import, or typing. Keys and numbers below 1 are not reported.
void TExtTransesCDSFrame::Follow() {
  if (busy_ > 0 || importing_ || !DynCDS->Active() || DynCDS->IsEmpty() || DynCDS->State() != TDataSetState::dsBrowse)
    return;
  const int batch = DynCDS->FieldByName(QStringLiteral("etr_BatchKey"))->AsInteger();
  if (batch > 0 && OnFollowBatch)
    OnFollowBatch(batch);
  const int num = DynCDS->FieldByName(QStringLiteral("etr_FocusedNum"))->AsInteger();
  if (mi_TransesFollow && mi_TransesFollow->Checked() && num > 0 && OnFollowNum)
    OnFollowNum(num);
}

// Both sides start at zero, so the user fills in one amount and the other already satisfies
// beforePost.
void TExtTransesCDSFrame::afterInsert() {
  TDataSet* ds = DynCDS.get();
  etf(ds, "etr_Checked")->SetAsBoolean(false);
  etf(ds, "etr_Deb")->SetAsCurrency(0);
  etf(ds, "etr_Cre")->SetAsCurrency(0);
}

// An existing row changed by the screen itself passes unchecked, so a loaded line that breaks the
// amount rules can still be cleared. An inserted row is checked even while busy_ is raised.
void TExtTransesCDSFrame::beforePost() {
  TDataSet* ds = DynCDS.get();
  if (busy_ > 0 && ds->State() != TDataSetState::dsInsert)
    return;
  // An amount the user emptied is stored as zero, not as null.
  for (const char* side : {"etr_Deb", "etr_Cre"})
    if (etf(ds, side)->IsNull())
      etf(ds, side)->SetAsCurrency(0);
  const Currency deb = etf(ds, "etr_Deb")->AsCurrency(), cre = etf(ds, "etr_Cre")->AsCurrency();
  const Currency zero = 0;
  if (deb != zero && cre != zero)
    throw Exception(QString::fromUtf8(SExtLineBothAmounts));
  if (deb == zero && cre == zero)
    throw Exception(QString::fromUtf8(SExtLineNoAmount));
  if (ds->State() == TDataSetState::dsInsert) {
    const std::pair<int, int> batch = CurrentBatch ? CurrentBatch() : std::pair<int, int>{0, 0};
    // Filled only when empty, so an importer's own statement key and number survive. Edited rows
    // skip this block and stay on their statement even if the list's cursor is on another one.
    if (etf(ds, "etr_BatchKey")->IsNull())
      etf(ds, "etr_BatchKey")->SetAsInteger(batch.first);
    if (etf(ds, "eb_Num")->IsNull())
      etf(ds, "eb_Num")->SetAsInteger(batch.second);
    // Unlike the two fields above, the currency unit is overwritten whenever the parameters are
    // not in the main currency.
    if (!params_->MainCurr)
      etf(ds, "eb_CurrUnit")->SetAsInteger(params_->CurrUnit);
  }
}

void TExtTransesCDSFrame::afterAutoApply() {}
