/*
 * Runs a clearing worksheet of two linked lists: voucher lines loaded from the server, and the
 * numbers found on them, built from the lines on the client. Commands on numbers end in calls to
 * the lines list, which does the storing. A change goes in two steps: the stored columns are
 * applied as one batch, and only after that succeeds are the shown numbers, totals and marks
 * rewritten locally. Both the totals and the numbers list rely on the lines being sorted by number
 * first. Each list has a flag that keeps its cursor from steering the other while code moves it.
 */
#include "treasury/reconciliation/ui/CLRTranses.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ClearingPrn.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/ToolButtonClick.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>
#include <set>

const char* const SCLRSumsDiffer =
    "جمع مبالغ رخدادهاي انتخاب شده با هم مساوي نيست. تغيير وضعيت تصفيه رخدادها ميسر نميباشد.";
const char* const SCLRNumsDiffer = "شماره موكد در سطرهاي انتخاب شده با هم يكسان نيستند. ادامه عمليات ميسر نميباشد.";
const char* const SCLRNoSuitableNum = "شماره موکد مناسب براي رخداد(هاي) انتخاب شده يافت نشد.";
const char* const SCLRMergeRemNotZero =
    "جمع مانده شماره موکدهاي انتخاب شده صفر نيست. تسويه رخدادها با هم ميسر نميباشد.";
const char* const SCLRCheckRemNotZero =
    "جمع مانده شماره موکدهاي انتخاب شده صفر نيست. تغيير وضعيت تصفيه رخدادها ميسر نميباشد.";
const char* const SCLRCheckNumZero = "تصفيه رخدادهاي فاقد شماره مجاز نيست.";
const char* const SCLRNoneSettled = "هيچيک از رخدادها تسويه نشدهاند.";
const char* const SCLRAllSettled = "تمام رخدادها تسويه شدهاند.";

VIVUR_DEFINE_CLASS(TCLRTransesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCLRTransesCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCLRFocusedNumsCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TCLRFocusedNumsCDSFrame>&) {})

namespace {

QString clu(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& clApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the clearing worksheet needs the application object"));
  return *a;
}

// Raises an error for a missing name, so it is meant for fields the list must have; clWrite passes
// over a missing one instead.
TField* clf(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Writes a field the user may not edit, its protection lifted meanwhile.
void clWrite(TDataSet* ds, const char* name, const QVariant& value) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  if (!f)
    return;
  // The old protection is put back before an error goes on, so a failed write does not leave the
  // field open to typing.
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  try {
    f->SetAsVariant(value);
  } catch (...) {
    f->ReadOnly = readOnly;
    throw;
  }
  f->ReadOnly = readOnly;
}

bool clConfirm(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A menu item's or tool button's command runs only when it is shown and
// enabled.
void clClick(TMenuItem* item) {
  if (item && item->Visible() && item->Enabled())
    item->Click();
}

// Change logging off for a scope: what is written stays on the client.
struct TLocalWrites {
  TClientDataSet* ds;
  bool kept;
  explicit TLocalWrites(TClientDataSet* d) : ds(d), kept(d->LogChanges()) { d->SetLogChanges(false); }
  ~TLocalWrites() { ds->SetLogChanges(kept); }
};

// The lines' shift keys: Shift+Enter, Shift+Del, Shift+F3 and Alt+F3.
bool clShiftKey(quint16& key, TShiftState shift, TMenuItem* check, TMenuItem* uncheck, TToolButton* locate,
                TMenuItem* altF3) {
  // Only Shift, Ctrl and Alt are compared and the other bits of the state are masked off. The
  // match is exact: Ctrl+Shift+Enter is not Shift+Enter.
  const int mods = shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt));
  if (mods == (1u << ssAlt) && key == QtKeyToVK(Qt::Key_F3) && altF3) {
    key = 0;
    clClick(altF3);
    return true;
  }
  if (mods != (1u << ssShift))
    return false;
  // A matched key is set to 0 and reported as handled even when its command is disabled, so it is
  // not passed on to the default handling.
  if (key == QtKeyToVK(Qt::Key_Return)) {
    key = 0;
    clClick(check);
  } else if (key == QtKeyToVK(Qt::Key_Delete)) {
    key = 0;
    clClick(uncheck);
  } else if (key == QtKeyToVK(Qt::Key_F3)) {
    key = 0;
    ClickToolButtonIfEnabled(locate);
  } else {
    return false;
  }
  return true;
}

// The marked lines' sums and whether their numbers disagree: in marking
// order each number is compared with the first one met; lines without a
// number before the first numbered line do not count, any later one does.
void clSelectionSums(TClientDataSet* lines, const std::vector<int>& marked, Currency& deb, Currency& cre,
                     bool& differ) {
  // differ is set afresh, but deb and cre are only added to, so the caller must pass them in as
  // zero.
  int first = 0;
  differ = false;
  TClientDataSet clone;
  reconui::CloneInOrder(clone, lines);
  for (int rec : marked) {
    clone.SetRecNo(rec);
    deb += clf(&clone, "tr_CLREffDeb")->AsCurrency();
    cre += clf(&clone, "tr_CLREffCre")->AsCurrency();
    const int num = clf(&clone, "tr_CLRNum")->AsInteger();
    // Lines marked in the order 0, 7, 7 agree; 7, 0 and 7, 8 both differ.
    if (first == 0)
      first = num;
    else if (num != first)
      differ = true;
  }
}

}  // namespace

// ---- the processor ----

void TFNumProcessor::Clear() {
  entries_.clear();
  target_ = 0;
  targetDeb_ = targetCre_ = Currency();
}

// Lines leaving the same number share one entry: debits of 30 and 20 leaving number 5 give one
// entry of 50, and Rewrite corrects number 5 once.
void TFNumProcessor::Record(int oldNum, Currency deb, Currency cre) {
  for (Entry& e : entries_)
    if (e.Num == oldNum) {
      e.Deb += deb;
      e.Cre += cre;
      return;
    }
  entries_.push_back({oldNum, deb, cre});
}

// The totals must be read before lines move. Afterwards the target's first line may be one that
// has just arrived and still shows the totals of its old number.
void TFNumProcessor::SetTarget(int num, Currency prevDeb, Currency prevCre) {
  target_ = num;
  targetDeb_ = prevDeb;
  targetCre_ = prevCre;
}

// Each line carries the totals of its whole number, so all lines of the number are rewritten with
// the same values. A number with no lines left is not found, and nothing is written.
void TFNumProcessor::writeNumber(int num, Currency deb, Currency cre) {
  if (!lines_->Locate(QStringLiteral("tr_CLRNum"), num))
    return;
  // The client order keeps a number's lines together.
  while (!lines_->Eof() && clf(lines_, "tr_CLRNum")->AsInteger() == num) {
    lines_->Edit();
    clWrite(lines_, "tr_CLRDeb", QVariant::fromValue(deb));
    clWrite(lines_, "tr_CLRCre", QVariant::fromValue(cre));
    clWrite(lines_, "tr_CLRRemDebPos", QVariant::fromValue(deb - cre));
    clWrite(lines_, "tr_CLRRemCrePos", QVariant::fromValue(cre - deb));
    clWrite(lines_, "tr_CLRIsCleared", deb == cre);
    lines_->Post();
    lines_->Next();
  }
}

// Runs after the moved lines show their new number. If a debit of 30 goes from number 5 (100
// debit, 40 credit) to number 8 (20 debit, 50 credit), number 5 becomes 70 and 40, and number 8
// becomes 50 and 50, which is cleared.
void TFNumProcessor::Rewrite() {
  TLocalWrites local(lines_);
  Currency movedDeb, movedCre;
  for (const Entry& e : entries_) {
    // Lines that already had the target number are part of its totals; adding them again would
    // count them twice.
    if (e.Num == target_)
      continue;
    // The old totals come from the first line the number still has. When all its lines have left
    // there is nothing to correct, but their amounts still go to the target below.
    if (lines_->Locate(QStringLiteral("tr_CLRNum"), e.Num))
      writeNumber(e.Num, clf(lines_, "tr_CLRDeb")->AsCurrency() - e.Deb,
                  clf(lines_, "tr_CLRCre")->AsCurrency() - e.Cre);
    movedDeb += e.Deb;
    movedCre += e.Cre;
  }
  writeNumber(target_, targetDeb_ + movedDeb, targetCre_ + movedCre);
}

// ---- the lines ----

TCLRTransesCDSFrame::TCLRTransesCDSFrame(TComponent* owner, TCLRTransParams* params, bool selectionMode)
    : TMasterCDSFrame(owner, RequireReconDD().dd_CLRTranses, clApp().DCOMConn(), clApp().SingleZfdCDS(),
                      params ? params->ZfdNum : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params),
      selectionMode_(selectionMode),
      processor_(DynCDS.get()) {
  // The base class is built before this check runs, which is why the initializer list tests params
  // itself before it reads a member.
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the clearing lines need their parameters"));
  // The flags mark edits made by the commands below; storeRows asks for the same right once for
  // the whole batch. An edit started in any other way is checked here.
  DynCDS->BeforeEdit = [this](TDataSet*) {
    if (!rewriting_ && !checking_ && !reassigning_)
      clApp().RequireRight(1125);
  };
  DynCDS->BeforeDelete = [](TDataSet*) { Abort(); };
  // Reports the number under the cursor when following is switched on. FollowSuppressed silences
  // it while code moves the cursor.
  DynCDS->AfterScroll = [this](TDataSet*) {
    if (!FollowSuppressed && mi_FNumFollow && mi_FNumFollow->Checked() && OnFollow && DynCDS->Active() &&
        !DynCDS->IsEmpty())
      OnFollow(clf(DynCDS.get(), "tr_CLRNum")->AsInteger());
  };
}

TCLRTransesCDSFrame::~TCLRTransesCDSFrame() = default;

void TCLRTransesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // A design instance gets no menus, so the items created below stay null there; updateMenus and
  // the scroll handler test for that.
  if (DesignInstance)
    return;
  SetCaption(clu("رخدادها"));
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates,
                         btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  if (btn_View) {
    btn_View->SetHint(clu("ملاحظه سند تحت مكاننما"));
    btn_View->OnClick = [this](TObject*) { ViewCurrentArt(); };
  }
  using reconui::AddItem;
  CheckMenu = Create<TPopupMenu>(this);
  CheckMenu->SetName(QStringLiteral("CheckMenu"));
  mi_SelFNum = AddItem(this, CheckMenu, nullptr, "mi_SelFNum", clu("يافتن شماره موکد مناسب براي رخداد تحت مکاننما"),
                       "Alt+F3", [this] { FindNumberForLines(); });
  mi_SetFNum = AddItem(this, CheckMenu, nullptr, "mi_SetFNum", QString(), nullptr, [this] { InsertCurrentNumber(); });
  mi_FNumFollow = AddItem(this, CheckMenu, nullptr, "mi_FNumFollow",
                          clu("مکاننماي فهرست شمارههاي موکد، رخداد تحت مکاننما را تعقيب کند"), nullptr, [this] {
                            mi_FNumFollow->SetChecked(!mi_FNumFollow->Checked());
                            if (mi_FNumFollow->Checked() && OnFollow && DynCDS->Active() && !DynCDS->IsEmpty())
                              OnFollow(clf(DynCDS.get(), "tr_CLRNum")->AsInteger());
                          });
  mi_Check = AddItem(this, CheckMenu, nullptr, "mi_Check", clu("تصفيه رخداد(هاي) انتخاب شده"), "Shift+Enter", [this] {
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      SetLinesChecked(true);
  });
  mi_UnCheck = AddItem(this, CheckMenu, nullptr, "mi_UnCheck", clu("انصراف از تصفيه رخداد (ها)"), "Shift+Del", [this] {
    if (DynCDS->Active() && !DynCDS->IsEmpty())
      SetLinesChecked(false);
  });
  btn_Check = reconui::AddButton(this, tb_Master, "btn_Check", "تسویه و تصفيه رخداد(هاي) انتخاب شده", [this] {
    // The item states are brought up to date first, because clClick runs the item only if it is
    // enabled.
    updateMenus();
    clClick(mi_Check);
  });
  if (btn_Check) {
    btn_Check->SetStyle(tbsDropDown);
    btn_Check->SetDropdownMenu(CheckMenu);
  }
  btn_Locate =
      reconui::AddButton(this, tb_Master, "btn_Locate",
                         "انتقال مكاننماي فهرست شمارههای موکد به سطر متناظر رخداد تحت مكاننما (Shift+F3)", [this] {
                           if (OnFollow && DynCDS->Active() && !DynCDS->IsEmpty())
                             OnFollow(clf(DynCDS.get(), "tr_CLRNum")->AsInteger());
                         });
  btn_Filter = reconui::AddButton(this, tb_Master, "btn_Filter", "تغيير شرايط گزارش", [this] {
    if (OnChangeParams)
      OnChangeParams();
  });
  pnl_Bottom = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Bottom"));
  pnl_Bottom->SetAlign(alBottom);
  pnl_Bottom->SetHeight(24);
  pnl_Bottom->SetVisible(false);
  lbl_MultiSel = MakeControl<TLabel>(this, pnl_Bottom, QStringLiteral("lbl_MultiSel"));
  lbl_MultiSel->SetAlign(alClient);
  if (TZfdDBGrid* g = GetMstGrid()) {
    g->SetOptions(g->Options() | (1u << dgMultiSelect));
    reconui::PaintClearedRows(g, [this] {
      return DynCDS->Active() && !DynCDS->IsEmpty() && clf(DynCDS.get(), "tr_CLRChecked")->AsBoolean();
    });
    g->OnDblClick = [this](TObject*) {
      if (!DynCDS->Active() || DynCDS->IsEmpty())
        return;
      // Read-only, the line's voucher opens instead.
      if (!CanChange()) {
        ViewCurrentArt();
        return;
      }
      SetLinesChecked(!clf(DynCDS.get(), "tr_CLRChecked")->AsBoolean());
    };
  }
  // Without full use of receipts and payments both lists are read-only.
  const bool change = CanChange();
  // The button and the dataset get their state once, here; the menu items are worked out again on
  // each updateMenus call.
  if (btn_Check)
    btn_Check->SetEnabled(change);
  DynCDS->ReadOnly = !change;
  updateMenus();
}

bool TCLRTransesCDSFrame::CanChange() const { return clApp().IsSWFullUse(1); }

void TCLRTransesCDSFrame::ViewCurrentArt() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int art = DynCDS->GetFieldInt(QStringLiteral("tr_EffArtKey"));
  // A line with no voucher key has nothing to open.
  if (art < 1)
    return;
  const TArtParams& a = params_->ArtParams();
  TArtDispatcher::ShowArt(art, a.AllDepts, DynCDS->GetFieldInt(QStringLiteral("tr_Key")), Floating, a.Untotalize,
                          DynCDS->GetFieldInt(QStringLiteral("art_OwnerSW")), a.Dept);
}

void TCLRTransesCDSFrame::updateMenus() {
  const std::vector<int> recs = ChosenRecNos();
  const int marked = int(reconui::MarkedRecNos(GetMstGrid(), DynCDS.get()).size());
  const int current = CurrentFNum ? CurrentFNum() : 0;
  if (mi_SetFNum) {
    mi_SetFNum->SetCaption(marked > 0 ? FormatV(clu("درج %d در شماره موکد %d رخداد انتخاب شده"), current, marked)
                                      : FormatV(clu("درج %d در شماره موکد رخداد تحت مکاننما"), current));
    // Number 0 means no number is at hand, so there is nothing to insert.
    mi_SetFNum->SetEnabled(CanChange() && current != 0);
  }
  if (mi_SelFNum) {
    mi_SelFNum->SetCaption(marked > 0 ? FormatV(clu("يافتن شماره موکد مناسب براي %d رخداد انتخاب شده"), marked)
                                      : clu("يافتن شماره موکد مناسب براي رخداد تحت مکاننما"));
    // One numbered line among the chosen ones turns this false and disables the search. With an
    // empty list it stays true, and the test for chosen records disables the item instead.
    bool none = true;
    if (DynCDS->Active() && !DynCDS->IsEmpty()) {
      TClientDataSet clone;
      reconui::CloneInOrder(clone, DynCDS.get());
      for (int rec : recs) {
        clone.SetRecNo(rec);
        none = none && clf(&clone, "tr_CLRNum")->AsInteger() == 0;
      }
    }
    mi_SelFNum->SetEnabled(CanChange() && none && !recs.empty());
  }
  for (TMenuItem* m : {mi_Check, mi_UnCheck})
    if (m)
      m->SetEnabled(CanChange());
}

// Loads the lines for the present parameters. The order text that Apply returns is not used: the
// server gets an empty order, and a client index sorts the rows with the number first, because the
// totals and the numbers list walk the lines in runs of one number.
void TCLRTransesCDSFrame::ApplyCLRParams() {
  TDataSetDef* dsd = DynCDS->GetDataSetDef();
  QString where, order;
  params_->Apply(dsd, false, where, order);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(QString());
  DynCDS->MarkXMLStale();
  if (DynCDS->Active()) {
    // The old index is taken off and deleted before the reload and added again under the same name
    // below, since the chosen sort may now name other fields.
    DynCDS->SetIndexFieldNames(QString());
    if (DynCDS->GetIndexNames().contains(QStringLiteral("_RepIndexName")))
      DynCDS->DeleteIndex(QStringLiteral("_RepIndexName"));
    RefreshData(false);
  } else {
    OpenData();
  }
  // The client order: the number first, then the sort, then date, voucher
  // number and line order.
  QString fields = QStringLiteral("tr_CLRNum"), desc;
  QString sortFields, sortDesc;
  params_->Sort()->AsIndexFieldNames(dsd, sortFields, sortDesc);
  // Repeated fields and fields the dataset lacks are left out. A sort by art_Date and tr_Curr
  // gives tr_CLRNum;art_Date;tr_Curr;art_Num;tr_Order when all of them exist.
  QStringList all{QStringLiteral("tr_CLRNum")};
  for (const QString& f : sortFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!all.contains(f, Qt::CaseInsensitive) && DynCDS->FindField(f))
      all << f;
  for (const char* f : {"art_Date", "art_Num", "tr_Order"})
    if (!all.contains(QString::fromLatin1(f), Qt::CaseInsensitive) && DynCDS->FindField(QString::fromLatin1(f)))
      all << QString::fromLatin1(f);
  // The numbers and marks change through the commands, never by typing.
  for (const char* n : {"tr_CLRNum", "tr_CLRChecked"})
    if (TField* f = DynCDS->FindField(QString::fromLatin1(n)))
      f->ReadOnly = true;
  DynCDS->AddIndex(QStringLiteral("_RepIndexName"), all.join(QLatin1Char(';')), 0, sortDesc);
  DynCDS->SetIndexName(QStringLiteral("_RepIndexName"));
  DynCDS->First();
}

// The lines of the keys cleared or not: their marks (stored), or what they
// show of them.
void TCLRTransesCDSFrame::setMarks(const std::vector<int>& keys, bool checked, bool shown) {
  TDataSet* ds = DynCDS.get();
  // Each clearing kind has its own bit in tr_CheckMarks. Kind 2 has the value 4, so checking turns
  // 1 into 5 and unchecking turns 5 back into 1, with the other kinds' bits untouched. Kinds
  // outside 0 to 7 are pulled to the nearest end.
  const int bit = 1 << std::clamp(params_->ClearingKind, 0, 7);
  for (int key : keys) {
    // A key that is not in the list is skipped without an error.
    if (!ds->Locate(QStringLiteral("tr_Key"), key))
      continue;
    ds->Edit();
    if (shown) {
      clWrite(ds, "tr_CLRChecked", checked);
    } else {
      const int marks = clf(ds, "tr_CheckMarks")->AsInteger();
      clWrite(ds, "tr_CheckMarks", checked ? (marks | bit) : (marks & ~bit));
    }
    ds->Post();
  }
}

// The rows of one operation stored in one apply: a refused row leaves
// them all as they were. Only the stored columns are edited here (the
// number column and the marks); what the rows show of them (tr_CLRNum,
// tr_CLRChecked) is written afterwards on the client.
void TCLRTransesCDSFrame::storeRows(const std::function<void()>& edits, const std::function<void()>& shown) {
  TOrvaCDS* ds = DynCDS.get();
  // A row still being edited is settled first, so it does not get mixed up with the rows that
  // edits() opens.
  ds->CheckBrowseMode();
  // Changing lines needs the right to edit them.
  clApp().RequireRight(1125);
  const bool autoApply = ds->AutoApply;
  // With automatic applying on, a post could send its row alone, and the batch would no longer be
  // kept or refused as a whole.
  ds->AutoApply = false;
  struct Back {
    TOrvaCDS* ds;
    bool a;
    ~Back() { ds->AutoApply = a; }
  } back{ds, autoApply};
  try {
    edits();
    ds->CheckBrowseMode();
    // The 0 tolerates no errors. Rows that were not accepted stay in the change log, which the
    // count after the try block looks for.
    if (ds->ChangeCount() > 0)
      ds->ApplyUpdates(0);
  } catch (...) {
    // The open row is cancelled before the logged ones, so the list goes back to what it showed
    // before; then the error goes on to the caller.
    if (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)
      ds->Cancel();
    if (ds->ChangeCount() > 0)
      ds->CancelUpdates();
    throw;
  }
  if (ds->ChangeCount() > 0) {
    // The server refused a row (the frame told why): nothing is kept.
    ds->CancelUpdates();
    Abort();
  }
  // From here on the rows are stored. The flag keeps BeforeEdit from asking for the right again on
  // each row, and with logging off the shown values do not become changes to be sent later.
  rewriting_ = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{rewriting_};
  TLocalWrites local(ds);
  shown();
}

std::vector<int> TCLRTransesCDSFrame::ChosenRecNos() const {
  std::vector<int> recs = reconui::MarkedRecNos(const_cast<TCLRTransesCDSFrame*>(this)->GetMstGrid(), DynCDS.get());
  // Without marks the current line stands in, and an empty list gives no records. The record
  // numbers hold only until the row order changes.
  if (recs.empty() && DynCDS->Active() && !DynCDS->IsEmpty())
    recs.push_back(DynCDS->RecNo());
  return recs;
}

void TCLRTransesCDSFrame::SetLinesChecked(bool checked) {
  if (!CanChange())
    return;
  TDataSet* ds = DynCDS.get();
  const std::vector<int> marked = reconui::MarkedRecNos(GetMstGrid(), DynCDS.get());
  checking_ = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{checking_};
  if (!marked.empty()) {
    Currency deb, cre;
    bool differ = false;
    clSelectionSums(DynCDS.get(), marked, deb, cre, differ);
    // Checking needs equal sums, such as debits of 100 and 50 against a credit of 150. Unchecking
    // does not, but in both cases the marked lines' numbers must agree.
    if (checked && deb != cre)
      throw Exception(clu(SCLRSumsDiffer));
    if (differ)
      throw Exception(clu(SCLRNumsDiffer));
    std::vector<int> keys;
    // The keys are collected before anything is written, because setMarks finds its rows by key.
    for (int rec : marked) {
      ds->SetRecNo(rec);
      keys.push_back(clf(ds, "tr_Key")->AsInteger());
    }
    storeRows([&] { setMarks(keys, checked, false); }, [&] { setMarks(keys, checked, true); });
    if (TZfdDBGrid* g = GetMstGrid())
      g->SelectedRows()->Clear();
    return;
  }
  // Without marks only the current line is changed, and no sums are compared; the callers have
  // made sure that a line exists. Afterwards the cursor goes back to it and steps on, so repeating
  // the key works down the list.
  const std::vector<int> keys{clf(ds, "tr_Key")->AsInteger()};
  storeRows([&] { setMarks(keys, checked, false); }, [&] { setMarks(keys, checked, true); });
  ds->Locate(QStringLiteral("tr_Key"), keys.front());
  ds->Next();
}

void TCLRTransesCDSFrame::assignTo(const std::vector<int>& recNos, int num) {
  TDataSet* ds = DynCDS.get();
  // What each old number gives away, then the target's totals from its
  // first line.
  processor_.Clear();
  // Keys are kept because a new tr_CLRNum moves a row within the index, after which the record
  // numbers would point at other lines.
  std::vector<int> keys;
  for (int rec : recNos) {
    ds->SetRecNo(rec);
    processor_.Record(clf(ds, "tr_CLRNum")->AsInteger(), clf(ds, "tr_CLREffDeb")->AsCurrency(),
                      clf(ds, "tr_CLREffCre")->AsCurrency());
    keys.push_back(clf(ds, "tr_Key")->AsInteger());
  }
  // A target number not yet in the list starts at zero, so its totals become the sum of the lines
  // moved into it.
  Currency prevDeb, prevCre;
  if (ds->Locate(QStringLiteral("tr_CLRNum"), num)) {
    prevDeb = clf(ds, "tr_CLRDeb")->AsCurrency();
    prevCre = clf(ds, "tr_CLRCre")->AsCurrency();
  }
  processor_.SetTarget(num, prevDeb, prevCre);
  const char* column = CLRNumColumn(params_->NumKind);
  const auto write = [&](const char* field, const QVariant& value) {
    for (int key : keys)
      if (ds->Locate(QStringLiteral("tr_Key"), key)) {
        ds->Edit();
        clWrite(ds, field, value);
        ds->Post();
      }
  };
  // Number 0 is stored as null but shown as 0. In the local step the new number is written before
  // Rewrite, which finds the lines of each number by that column.
  storeRows([&] { write(column, num == 0 ? QVariant() : QVariant(num)); },
            [&] {
              write("tr_CLRNum", num);
              processor_.Rewrite();
            });
}

void TCLRTransesCDSFrame::AssignNumber(int num) {
  if (!CanChange() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  reassigning_ = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{reassigning_};
  // The cursor's line is remembered by key, since rows change place when their number changes.
  const int key = clf(DynCDS.get(), "tr_Key")->AsInteger();
  assignTo(ChosenRecNos(), num);
  if (TZfdDBGrid* g = GetMstGrid())
    g->SelectedRows()->Clear();
  DynCDS->Locate(QStringLiteral("tr_Key"), key);
  // Reached only when the rows were stored: a refused batch throws out of assignTo, so the
  // selection stays and no one is notified.
  if (OnNumbersChanged)
    OnNumbersChanged();
}

void TCLRTransesCDSFrame::MergeNumbers(const std::vector<int>& nums, int target) {
  if (!CanChange() || !DynCDS->Active())
    return;
  reassigning_ = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{reassigning_};
  std::vector<int> recs;
  {
    TClientDataSet clone;
    reconui::CloneInOrder(clone, DynCDS.get());
    // Lines that already have the target number stay out: merging 12, 15 and 18 into 12 moves only
    // the lines of 15 and 18. The records are all collected on a clone before assignTo starts to
    // change their order.
    const std::set<int> moved(nums.begin(), nums.end());
    for (clone.First(); !clone.Eof(); clone.Next()) {
      const int n = clf(&clone, "tr_CLRNum")->AsInteger();
      if (n != target && moved.count(n))
        recs.push_back(clone.RecNo());
    }
  }
  if (!recs.empty())
    assignTo(recs, target);
  if (OnNumbersChanged)
    OnNumbersChanged();
}

void TCLRTransesCDSFrame::SetNumbersChecked(const std::vector<int>& nums, bool checked, const QString& question) {
  if (!CanChange() || !DynCDS->Active())
    return;
  // Answering No ends the command here, before any line is read or changed.
  if (!clConfirm(question))
    Abort();
  TDataSet* ds = DynCDS.get();
  checking_ = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{checking_};
  const std::set<int> chosen(nums.begin(), nums.end());
  std::vector<int> keys;
  // Only lines whose mark differs from the wanted one are collected, so fewer rows may be stored
  // than the question counted.
  for (ds->First(); !ds->Eof(); ds->Next())
    if (chosen.count(clf(ds, "tr_CLRNum")->AsInteger()) && clf(ds, "tr_CLRChecked")->AsBoolean() != checked)
      keys.push_back(clf(ds, "tr_Key")->AsInteger());
  storeRows([&] { setMarks(keys, checked, false); }, [&] { setMarks(keys, checked, true); });
  ds->First();
}

int TCLRTransesCDSFrame::CountNumberLines(int num) {
  if (!DynCDS->Active())
    return 0;
  // Counted on a clone, so the visible cursor does not move and no follow call is made.
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  int n = 0;
  for (clone.First(); !clone.Eof(); clone.Next())
    n += clf(&clone, "tr_CLRNum")->AsInteger() == num ? 1 : 0;
  return n;
}

void TCLRTransesCDSFrame::FindNumberForLines() {
  if (!CanChange() || !DynCDS->Active() || DynCDS->IsEmpty() || !FindSuitable)
    return;
  const std::vector<int> marked = reconui::MarkedRecNos(GetMstGrid(), DynCDS.get());
  const std::vector<int> recs = ChosenRecNos();
  Currency amount;
  {
    TClientDataSet clone;
    reconui::CloneInOrder(clone, DynCDS.get());
    // One line that already has a number ends the command without a message. The sum is
    // debit-positive: a debit of 300 and a credit of 100 look for a number that suits 200.
    for (int rec : recs) {
      clone.SetRecNo(rec);
      if (clf(&clone, "tr_CLRNum")->AsInteger() != 0)
        return;
      amount += clf(&clone, "tr_CLREffDeb")->AsCurrency() - clf(&clone, "tr_CLREffCre")->AsCurrency();
    }
  }
  bool found = false;
  const int num = FindSuitable(amount, found);
  if (!found) {
    ShowMessageDlg(clu(SCLRNoSuitableNum), mtInformation, MsgBtn(mbOK));
    return;
  }
  const QString q = marked.empty()
                        ? FormatV(clu("تاييد درج %d در شماره موکد رخداد تحت مکاننما"), num)
                        : FormatV(clu("تاييد درج %d در شماره موکد %d رخداد انتخاب شده"), num, int(marked.size()));
  if (clConfirm(q))
    AssignNumber(num);
}

void TCLRTransesCDSFrame::InsertCurrentNumber() {
  // Number 0 counts as no number here, so this command cannot be used to take numbers off lines.
  const int num = CurrentFNum ? CurrentFNum() : 0;
  if (!CanChange() || num == 0 || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int marked = int(reconui::MarkedRecNos(GetMstGrid(), DynCDS.get()).size());
  const QString q = marked == 0 ? FormatV(clu("تاييد درج %d در شماره موکد رخداد تحت مکاننما"), num)
                                : FormatV(clu("تاييد درج %d در شماره موکد %d رخداد انتخاب شده"), num, marked);
  if (clConfirm(q))
    AssignNumber(num);
}

bool TCLRTransesCDSFrame::LocateNumber(int num) {
  if (!DynCDS->Active())
    return false;
  // Without this, moving the cursor here would call OnFollow and set the other list moving in
  // return.
  FollowSuppressed = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{FollowSuppressed};
  return DynCDS->Locate(QStringLiteral("tr_CLRNum"), num);
}

QString TCLRTransesCDSFrame::SelectionText() {
  const std::vector<int> marked = reconui::MarkedRecNos(GetMstGrid(), DynCDS.get());
  if (marked.empty())
    return QString();
  Currency deb, cre;
  bool differ = false;
  clSelectionSums(DynCDS.get(), marked, deb, cre, differ);
  // These are the conditions that SetLinesChecked tests, computed by the same function, so the
  // text warns of what a check would refuse.
  QStringList tail;
  if (deb != cre)
    tail << FormatV(clu("اختلاف: %s"), reconui::MoneyText(deb - cre, params_->CurrFracDigits));
  if (differ)
    tail << clu("شمارههاي موكد يكسان نيستند");
  QString text = FormatV(clu("تعداد رخدادهاي انتخاب شده: %d  - جمع بدهكار: %s  - جمع بستانكار: %s %s"),
                         int(marked.size()), reconui::MoneyText(deb, params_->CurrFracDigits),
                         reconui::MoneyText(cre, params_->CurrFracDigits), reconui::SelectionTail(tail));
  text.remove(QChar(31));
  return text;
}

void TCLRTransesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  // The enabled states depend on the selection and the current number, so they are refreshed
  // before a shortcut tests them.
  updateMenus();
  if (clShiftKey(key, shift, mi_Check, mi_UnCheck, btn_Locate, mi_SelFNum))
    return;
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

bool TCLRTransesCDSFrame::SetFocusControl(TWinControl* control) {
  if (OnActivated)
    OnActivated(this);
  return TMasterCDSFrame::SetFocusControl(control);
}

void TCLRTransesCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  // All rows are exported; the colour only sets the checked ones apart.
  Export = true;
  if (DynCDS->Active() && !DynCDS->IsEmpty() && clf(DynCDS.get(), "tr_CLRChecked")->AsBoolean())
    Color = TColor(reconui::kMoneyGreen);
}

// Inserts are refused just as deletes are: here lines are only numbered and marked.
void TCLRTransesCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

TPrnTemplate* TCLRTransesCDSFrame::CreatePrnTemplate() { return Create<TCLRTransesPrnTmpl>(nullptr); }

void TCLRTransesCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TCLRTransesPrnTmpl*>(tmpl))
    t->Prepare(*params_);
}

TZpdPrintDlg* TCLRTransesCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

// ---- the numbers ----

void TFocusedNum::BuildNumbers(TClientDataSet* lines, TClientDataSet* nums, const std::vector<int>* inCurArt) {
  // Both lists frozen; the lines walked through a second cursor, so their
  // own position and its followers do not move.
  struct Frozen {
    TDataSet *a, *b;
    Frozen(TDataSet* x, TDataSet* y) : a(x), b(y) {
      a->DisableControls();
      b->DisableControls();
    }
    ~Frozen() {
      b->EnableControls();
      a->EnableControls();
    }
  } frozen{lines, nums};
  // The list is rebuilt from nothing, so amounts added to it after an earlier build are lost and
  // must be added again.
  nums->EmptyDataSet();
  TClientDataSet clone;
  reconui::CloneInOrder(clone, lines);
  const int count = clone.RecordCount();
  TWaitForm* wait = ShowProgressForm(nullptr);
  struct Closed {
    TWaitForm* w;
    ~Closed() { w->Free(); }
  } closed{wait};
  if (wait->lbl_Mes1)
    wait->lbl_Mes1->SetCaption(FormatV(clu("پردازش سطرهاي کاربرگ (تعداد: %d)"), count));
  // These fields belong to the clone and give the values of whichever row it stands on, so one
  // lookup serves the whole loop.
  TField *num = clf(&clone, "tr_CLRNum"), *deb = clf(&clone, "tr_CLRDeb"), *cre = clf(&clone, "tr_CLRCre"),
         *debPos = clf(&clone, "tr_CLRRemDebPos"), *crePos = clf(&clone, "tr_CLRRemCrePos"),
         *curr = clf(&clone, "tr_Curr"), *cleared = clf(&clone, "tr_CLRIsCleared");
  // The numbers' rows are gathered as a packet of the list's own columns
  // and loaded in one step, as the list's data: no post, calculation or
  // notification per number.
  const char* const names[] = {"clr_Num",       "clr_EffDeb",    "clr_EffCre",   "clr_RemDeb",   "clr_RemCre",
                               "clr_RemDebPos", "clr_RemCrePos", "clr_CurrUnit", "clr_IsCleared"};
  // The mark of the current voucher's numbers, where the list has it.
  TField* const included = inCurArt ? nums->FindField(QStringLiteral("clr_IncludedInCurArt")) : nullptr;
  // The columns are addressed by position below: 0 is the number, 1 to 6 the amounts, 7 the
  // currency, 8 the cleared flag and 9 the optional mark. A change to the names' order must be
  // carried through to those indexes.
  std::vector<TPacketColumn> columns;
  for (const char* name : names) {
    const TField* f = clf(nums, name);
    columns.push_back(TPacketColumn{f->FieldName, f->DataType(), f->Size});
  }
  if (included)
    columns.push_back(TPacketColumn{included->FieldName, included->DataType(), included->Size});
  TPacketTable rows(std::move(columns));
  // A value goes straight into its cell where it is of the type the column
  // keeps (what the conversion of a write leaves as it is), else converted.
  const auto typeOf = [&rows](int c) { return rows.Columns()[size_t(c)].DataType; };
  const bool intNum = typeOf(0) == TFieldType::ftInteger;
  bool currencyCol[7] = {};
  for (int c = 1; c <= 6; ++c)
    currencyCol[c] = IsCurrencyType(typeOf(c));
  const bool boolCleared = typeOf(8) == TFieldType::ftBoolean,
             boolIncluded = included && typeOf(9) == TFieldType::ftBoolean;
  const auto putCurrency = [&](int r, int c, Currency v) {
    if (currencyCol[c])
      rows.SetCurrency(r, c, v);
    else
      rows.SetValue(r, c, QVariant::fromValue(v));
  };
  const auto putBool = [&](int r, int c, bool direct, bool v) {
    if (direct)
      rows.SetInt(r, c, v ? 1 : 0);
    else
      rows.SetValue(r, c, QVariant(v));
  };
  // The current voucher's numbers, sorted to be looked up.
  std::vector<int> curArt;
  // binary_search needs sorted values; sorting a copy leaves the caller's list in its own order.
  if (included) {
    curArt = *inCurArt;
    std::sort(curArt.begin(), curArt.end());
  }
  const Currency zero;
  const bool integerNum = num->DataType() == TFieldType::ftInteger || num->DataType() == TFieldType::ftSmallint ||
                          num->DataType() == TFieldType::ftLargeint || num->DataType() == TFieldType::ftWord;
  // The lines' numbers read in one call where the lines keep them whole,
  // else line by line.
  std::vector<int64_t> wholeNums;
  std::vector<uint8_t> nullNums;
  bool numsRead = false;
  if (integerNum) {
    wholeNums.resize(size_t(count));
    nullNums.resize(size_t(count));
    // The result tells whether the arrays were filled; if not, the loop below reads each record
    // through the clone.
    numsRead = num->ReadStoredWholes(1, count, wholeNums.data(), nullNums.data());
  }
  // The first line of each number: most lines repeat the number before
  // them.
  std::vector<std::pair<int, int>> firsts;  // line, number
  bool any = false;
  int last = 0, done = 0, shown = 0;
  for (int line = 0; line < count; ++line) {
    // The bar moves by whole percents: it is told only when one is passed.
    if (const int percent = ProgressPercent(count, ++done); percent != shown) {
      shown = percent;
      wait->SetProgress(count, done);
    }
    int n;
    if (numsRead) {
      // An empty number is taken as 0, so lines without a number come together in one row.
      n = nullNums[size_t(line)] ? 0 : int(wholeNums[size_t(line)]);
    } else {
      TDataSet::TRecordScope at(&clone, line + 1);
      n = num->AsInteger();
    }
    if (any && n == last)
      continue;
    any = true;
    last = n;
    firsts.emplace_back(line, n);
  }
  rows.AppendNullRows(int(firsts.size()));
  for (int r = 0; r < int(firsts.size()); ++r) {
    const auto [line, n] = firsts[size_t(r)];
    // Record numbers start at 1, while the line index starts at 0.
    TDataSet::TRecordScope at(&clone, line + 1);
    const Currency dp = debPos->AsCurrency(), cp = crePos->AsCurrency();
    // Each value as the list's field would take it from the same write.
    if (intNum)
      rows.SetInt(r, 0, n);
    else
      rows.SetValue(r, 0, QVariant(n));
    putCurrency(r, 1, deb->AsCurrency());
    putCurrency(r, 2, cre->AsCurrency());
    // The two side columns show a negative remainder as zero, and the other two keep the sign.
    // With 500 debit and 200 credit, RemDeb is 300, RemCre 0, RemDebPos 300 and RemCrePos -300.
    putCurrency(r, 3, dp < zero ? zero : dp);
    putCurrency(r, 4, cp < zero ? zero : cp);
    putCurrency(r, 5, dp);
    putCurrency(r, 6, cp);
    rows.SetValue(r, 7, curr->AsVariant());
    putBool(r, 8, boolCleared, cleared->AsBoolean());
    if (included)
      putBool(r, 9, boolIncluded, std::binary_search(curArt.begin(), curArt.end(), n));
  }
  nums->AppendData(rows);
  // The list's own watchers (its count, the totals of its marked rows) hear
  // of the new rows as they would of a post.
  if (auto* orva = dynamic_cast<TOrvaCDS*>(nums); orva && rows.RowCount() > 0)
    orva->NotifyConsumers(ccRecCount);
  nums->First();
}

TCLRFocusedNumsCDSFrame::TCLRFocusedNumsCDSFrame(TComponent* owner, TCLRTransParams* params, TCLRTransesCDSFrame* lines,
                                                 bool selectionMode)
    : TMasterCDSFrame(owner, RequireReconDD().dd_CLRFNums, nullptr, clApp().SingleZfdCDS(),
                      params ? params->FNumsZfdNum : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params),
      lines_(lines),
      selectionMode_(selectionMode) {
  // Without lines: the design instance of the form designers.
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the clearing numbers need their parameters"));
  // Held on the client only: built from the lines.
  DynCDS->ProviderName.clear();
  // The counterpart of the lines list's handler: it reports the number under the cursor while
  // following is on and not suppressed.
  DynCDS->AfterScroll = [this](TDataSet*) {
    if (!FollowSuppressed && mi_TransFollow && mi_TransFollow->Checked() && OnFollow && DynCDS->Active() &&
        !DynCDS->IsEmpty())
      OnFollow(CurrentNumber());
  };
}

void TCLRFocusedNumsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  SetCaption(clu("شماره هاي موکد"));
  for (TToolButton* b : {btn_Insert, btn_Delete, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates,
                         btn_Refresh, btn_Options, btn_FirstPage, btn_PrevPage, btn_NextPage, btn_LastPage})
    if (b)
      b->SetVisible(false);
  using reconui::AddItem;
  CheckMenu = Create<TPopupMenu>(this);
  CheckMenu->SetName(QStringLiteral("CheckMenu"));
  mi_AutoClear = AddItem(this, CheckMenu, nullptr, "mi_AutoClear", clu("تسویه و یکسان کردن شمارههای موکد"), nullptr,
                         [this] { MergeSelectedNumbers(); });
  mi_Check = AddItem(this, CheckMenu, nullptr, "mi_Check", clu("تصفیه رخدادهای حاوی شماره(های) انتخاب شده "),
                     "Shift+Enter", [this] { CheckSelectedNumbers(true); });
  mi_Uncheck =
      AddItem(this, CheckMenu, nullptr, "mi_Uncheck", clu("انصراف از تصفیه رخدادهای حاوی شماره(های) انتخاب شده "),
              "Shift+Del", [this] { CheckSelectedNumbers(false); });
  mi_CheckClearedTRs = AddItem(this, CheckMenu, nullptr, "mi_CheckClearedTRs",
                               clu("تصفيه يکباره همه رخدادهاي تسويه شده"), nullptr, [this] { CheckAllSettled(true); });
  mi_UncheckUnclearedTRs =
      AddItem(this, CheckMenu, nullptr, "mi_UncheckUnclearedTRs", clu("انصراف يکباره از تصفيه همه رخدادهاي تسويه نشده"),
              nullptr, [this] { CheckAllSettled(false); });
  mi_TransFollow = AddItem(this, CheckMenu, nullptr, "mi_TransFollow",
                           clu("مکاننمای فهرست رخدادها، سطر تحت مکاننما را تعقیب کند"), nullptr, [this] {
                             mi_TransFollow->SetChecked(!mi_TransFollow->Checked());
                             if (mi_TransFollow->Checked() && OnFollow)
                               OnFollow(CurrentNumber());
                           });
  // In selection mode following is on from the start, so the lines can go along with the number
  // under the cursor while the user chooses.
  mi_TransFollow->SetChecked(selectionMode_);
  btn_Check = reconui::AddButton(this, tb_Master, "btn_Check", "تسویه و تصفيه شماره(هاي) موکد انتخاب شده",
                                 [this] { clClick(mi_Check); });
  if (btn_Check) {
    btn_Check->SetStyle(tbsDropDown);
    btn_Check->SetDropdownMenu(CheckMenu);
    btn_Check->SetEnabled(canChange());
  }
  btn_Locate =
      reconui::AddButton(this, tb_Master, "btn_Locate",
                         "انتقال مكاننماي فهرست رخدادها به اولین رخداد متناظر سطر تحت مكاننما (Shift+F3)", [this] {
                           if (OnFollow)
                             OnFollow(CurrentNumber());
                         });
  btn_Select = reconui::AddButton(this, tb_Master, "btn_Select", "انتخاب شماره موکد تحت مکان نما (Enter)", [this] {
    if (OnSelect && DynCDS->Active() && !DynCDS->IsEmpty())
      OnSelect(CurrentNumber());
  });
  if (btn_Select)
    btn_Select->SetVisible(selectionMode_);
  for (TMenuItem* m : {mi_AutoClear, mi_Check, mi_Uncheck, mi_CheckClearedTRs, mi_UncheckUnclearedTRs})
    m->SetEnabled(canChange());
  if (TZfdDBGrid* g = GetMstGrid()) {
    // Selection mode hands back a single number, so marking several rows is not switched on there.
    if (!selectionMode_)
      g->SetOptions(g->Options() | (1u << dgMultiSelect));
    g->OnDblClick = [this](TObject*) {
      if (selectionMode_ && btn_Select)
        btn_Select->Click();
    };
  }
  // This list stays writable even for users who may not change lines, because code writes its
  // rows, as TCurArtIncluder does. A user's insert is stopped in DynCDSBeforeInsert.
  DynCDS->ReadOnly = false;
}

// Without a lines list nothing can be stored, so all changing commands are off.
bool TCLRFocusedNumsCDSFrame::canChange() const { return lines_ && lines_->CanChange(); }

void TCLRFocusedNumsCDSFrame::BuildNumbers() {
  // The units are set before the list is opened or filled, because they depend on whether the
  // clearing now goes by the main currency.
  TReconDD_DM::SetCLRFNumAmountUnits(DynCDS->GetDataSetDef(), params_->MainCurr);
  if (!DynCDS->Active())
    OpenData();
  if (!lines_ || !lines_->DynCDS->Active())
    return;
  // Emptying and refilling scrolls the cursor, so both lists are silenced. The flags are cleared
  // only on leaving, which means AfterBuild still runs with following off.
  FollowSuppressed = true;
  lines_->FollowSuppressed = true;
  struct Done {
    TCLRFocusedNumsCDSFrame* f;
    ~Done() {
      f->FollowSuppressed = false;
      f->lines_->FollowSuppressed = false;
    }
  } done{this};
  // An empty set of voucher numbers is passed as null, and then the mark column is left out of the
  // loaded rows.
  TFocusedNum::BuildNumbers(lines_->DynCDS.get(), DynCDS.get(), curArtNums_.empty() ? nullptr : &curArtNums_);
  if (AfterBuild)
    AfterBuild();
}

void TCLRFocusedNumsCDSFrame::SetCurrentArtNums(const std::vector<int>& nums) { curArtNums_ = nums; }

int TCLRFocusedNumsCDSFrame::CurrentNumber() const {
  return DynCDS->Active() && !DynCDS->IsEmpty() ? clf(DynCDS.get(), "clr_Num")->AsInteger() : 0;
}

bool TCLRFocusedNumsCDSFrame::LocateNumber(int num) {
  if (!DynCDS->Active())
    return false;
  // Stops this move from being reported back to the list that asked for it.
  FollowSuppressed = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{FollowSuppressed};
  return DynCDS->Locate(QStringLiteral("clr_Num"), num);
}

int TCLRFocusedNumsCDSFrame::FindSuitableNumber(Currency amount, bool& found) {
  found = false;
  if (!DynCDS->Active())
    return -1;
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  int candidate = -1;
  const Currency zero;
  const auto abs = [&](Currency c) { return c < zero ? zero - c : c; };
  for (clone.First(); !clone.Eof(); clone.Next()) {
    const int num = clf(&clone, "clr_Num")->AsInteger();
    if (num == 0)
      continue;
    // The remainder is read credit-positive while the amount is debit-positive, so equal signs
    // mean the lines would reduce the remainder.
    const Currency rem = clf(&clone, "clr_RemCrePos")->AsCurrency();
    if (rem == amount) {
      candidate = num;
      break;
    }
    // For an amount of 100 and remainders of 80, 250, 100 and 400, 80 is too small, 250 is kept as
    // a fallback, and 100 fits exactly and ends the search. Without the exact one, 250 would stay,
    // being the first that is large enough.
    if (candidate < 0 && ((rem > zero) == (amount > zero)) && abs(rem) > abs(amount))
      candidate = num;
  }
  if (candidate < 0)
    return -1;
  found = true;
  // The cursor is put on the number found, so it is the current one when the user is asked to
  // confirm.
  LocateNumber(candidate);
  return candidate;
}

std::vector<int> TCLRFocusedNumsCDSFrame::ChosenNumbers() const {
  std::vector<int> nums;
  TZfdDBGrid* g = const_cast<TCLRFocusedNumsCDSFrame*>(this)->GetMstGrid();
  for (int rec : reconui::MarkedRecNos(g, DynCDS.get())) {
    TClientDataSet clone;
    reconui::CloneInOrder(clone, DynCDS.get());
    clone.SetRecNo(rec);
    nums.push_back(clf(&clone, "clr_Num")->AsInteger());
  }
  // With nothing marked, the number under the cursor counts as the choice; an empty list gives an
  // empty result.
  if (nums.empty() && DynCDS->Active() && !DynCDS->IsEmpty())
    nums.push_back(CurrentNumber());
  return nums;
}

namespace {

// The remainders' sum of the numbers (clr_RemDebPos) and their lines.
Currency clRemSum(TClientDataSet* nums, const std::vector<int>& chosen) {
  // The remainders are added with their sign, so 300 and -300 cancel to 0, the result that merging
  // and checking ask for.
  Currency sum;
  TClientDataSet clone;
  reconui::CloneInOrder(clone, nums);
  for (clone.First(); !clone.Eof(); clone.Next())
    if (std::count(chosen.begin(), chosen.end(), clf(&clone, "clr_Num")->AsInteger()))
      sum += clf(&clone, "clr_RemDebPos")->AsCurrency();
  return sum;
}

}  // namespace

void TCLRFocusedNumsCDSFrame::MergeSelectedNumbers() {
  if (!canChange() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const std::vector<int> nums = ChosenNumbers();
  int target = 0, count = 0;
  for (int n : nums) {
    // The first chosen number other than 0 becomes the target: from 0, 12 and 15 it is 12. The
    // lines without a number then receive 12 as well.
    if (target == 0)
      target = n;
    count += lines_->CountNumberLines(n);
  }
  // Tested before the question is asked, so the user is not offered a merge that would leave a
  // remainder.
  if (clRemSum(DynCDS.get(), nums) != Currency())
    throw Exception(clu(SCLRMergeRemNotZero));
  if (!clConfirm(FormatV(clu("%d رخداد حاوي شمارههاي انتخاب شده با هم تسويه ميشوند.\r%d در شماره موکد رخدادهاي "
                             "مزبور درج خواهد شد. آيا تاييد ميکنيد؟"),
                         count, target)))
    Abort();
  lines_->MergeNumbers(nums, target);
}

void TCLRFocusedNumsCDSFrame::CheckSelectedNumbers(bool checked) {
  if (!canChange() || !DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const std::vector<int> nums = ChosenNumbers();
  // Only checking has conditions: no lines without a number, and remainders that add up to zero.
  // Taking marks off is allowed for any choice.
  if (checked) {
    if (std::count(nums.begin(), nums.end(), 0))
      throw Exception(clu(SCLRCheckNumZero));
    if (clRemSum(DynCDS.get(), nums) != Currency())
      throw Exception(clu(SCLRCheckRemNotZero));
  }
  int count = 0;
  for (int n : nums)
    count += lines_->CountNumberLines(n);
  lines_->SetNumbersChecked(nums, checked,
                            FormatV(clu(checked ? "تاييد تصفيه يکباره %d رخداد (حاوي %d شماره موکد)"
                                                : "تاييد انصراف از تصفيه يکباره %d رخداد (حاوي %d شماره موکد)"),
                                    count, int(nums.size())));
}

void TCLRFocusedNumsCDSFrame::CheckAllSettled(bool settled) {
  if (!canChange() || !DynCDS->Active())
    return;
  // With settled true this gathers the cleared numbers in order to check their lines; with false
  // it gathers the uncleared ones in order to take their marks off.
  std::vector<int> nums;
  int count = 0;
  TClientDataSet clone;
  reconui::CloneInOrder(clone, DynCDS.get());
  for (clone.First(); !clone.Eof(); clone.Next())
    if (clf(&clone, "clr_IsCleared")->AsBoolean() == settled) {
      nums.push_back(clf(&clone, "clr_Num")->AsInteger());
      count += lines_->CountNumberLines(nums.back());
    }
  if (nums.empty()) {
    // An empty result means that no number is settled in the first case and that none is left
    // unsettled in the second, hence the two texts.
    ShowMessageDlg(clu(settled ? SCLRNoneSettled : SCLRAllSettled), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  lines_->SetNumbersChecked(nums, settled,
                            FormatV(clu(settled ? "تاييد تصفيه يکباره %d رخداد تسويه شده"
                                                : "تاييد انصراف يکباره از تصفيه %d رخداد تسويه نشده"),
                                    count));
}

void TCLRFocusedNumsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (clShiftKey(key, shift, mi_Check, mi_Uncheck, btn_Locate, nullptr))
    return;
  // Plain Enter chooses the number only while browsing, and only if the button could be clicked;
  // otherwise the key goes on to the base class. The Shift combinations have been dealt with
  // above.
  if (selectionMode_ && key == QtKeyToVK(Qt::Key_Return) &&
      (shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt))) == 0 && DynCDS->State() == TDataSetState::dsBrowse &&
      ClickToolButtonIfEnabled(btn_Select)) {
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

bool TCLRFocusedNumsCDSFrame::SetFocusControl(TWinControl* control) {
  if (OnActivated)
    OnActivated(this);
  return TMasterCDSFrame::SetFocusControl(control);
}

void TCLRFocusedNumsCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  // Numbers used by the edited voucher's own lines are exported with their own colour, the others
  // as they are.
  Export = true;
  if (DynCDS->Active() && !DynCDS->IsEmpty() && clf(DynCDS.get(), "clr_IncludedInCurArt")->AsBoolean())
    Color = TColor(0xC1B6FF);  // RGB 255, 182, 193
}

TPrnTemplate* TCLRFocusedNumsCDSFrame::CreatePrnTemplate() { return Create<TCLRFocusedNumsPrnTmpl>(nullptr); }

void TCLRFocusedNumsCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The frame may exist without a lines list, in which case the template gets null.
  if (auto* t = dynamic_cast<TCLRFocusedNumsPrnTmpl*>(tmpl))
    t->Prepare(*params_, lines_ ? lines_->DynCDS.get() : nullptr);
}

TZpdPrintDlg* TCLRFocusedNumsCDSFrame::CreatePrnDlg() { return CreateReconListPrnDlg(); }

void TCLRFocusedNumsCDSFrame::DynCDSBeforeInsert(TDataSet*) {
  // Rows come from BuildNumbers alone (it loads them); an insert with
  // change logging on is a user's, refused.
  if (DynCDS->LogChanges())
    Abort();
}
