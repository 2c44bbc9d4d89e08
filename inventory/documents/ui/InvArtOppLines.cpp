// The counterparty and deviation voucher lines of the sheet editor: the
// general counterparty (one row for the sheet), the free lines typed by
// hand, the dedicated counterparty and the two deviation lines of each
// goods line. Their accounts come from the goods' financial pattern; their
// amounts are the server's when it prices the sheet, but for the free
// lines' typed ones.
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/CltInvDescMngr.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/MatFinPatStockFinder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "ui/framework/WaitForm.h"

inline constexpr char SInvGenOppNeedsAcc[] =
    "تعيين يا انتخاب \"حساب\" در طرف حساب عمومي الزامي است. در صورت تمايل به حذف طرف حساب عمومي، ميتوانيد از "
    "گزينهاي كه به همين منظور تعبيه شده است استفاده نماييد.";
inline constexpr char SInvGenOppConfirmDelete[] = "تاييد حذف طرف حساب عمومي برگه.";
inline constexpr char SInvFreeLineNeedsAcc[] = "تعيين يا انتخاب \"حساب\" در سطرهاي آزاد الزامي است.";
inline constexpr char SInvNoDedOppInKind[] = "در تعريف اين \"نوع\" برگه انبار، طرف حساب اختصاصي پيشبيني نشده است.";
inline constexpr char SInvConfirmDedOppOverwrite[] = "تاييد بازنويسي طرف حساب اختصاصي.";
inline constexpr char SInvConfirmAutoDedOppMarked[] = "تاييد تعيين خودكار طرف حساب اختصاصي در %d سطر علامتگذاري شده.";
inline constexpr char SInvAutoDedOppLineError[] =
    "بروز خطا حين تعيين خودكار طرف حساب اختصاصي يك سطر.\r\rپيغام خطا: %s\r\rعمليات براي ساير سطرها ادامه يابد؟";
inline constexpr char SInvConfirmTurnFree[] = "تاييد تبديل نوع طرف حساب به \"آزاد\".";
inline constexpr char SInvConfirmDelDedOpp[] = "تاييد حذف طرف حساب اختصاصي.";
inline constexpr char SInvConfirmTurnFreeMarked[] = "تاييد تبديل نوع طرف حساب %d سطر علامتگذاري شده به \"آزاد\".";
inline constexpr char SInvConfirmDelDedOppMarked[] = "تاييد حذف طرف حساب اختصاصي از %d سطر علامتگذاري شده.";
inline constexpr char SInvDropDedOppOnKind[] =
    "تغيير نوع طرف حساب، منجر به حذف طرف حساب اختصاصي ميشود. آيا تاييد ميكنيد؟";
inline constexpr char SInvOutDevAccError[] =
    "خطا حين تعيين حساب و تفصيليهاي انحراف نرخ مصرف با توجه به كالا، انبار و مركز مصرف يا تامين كالا.\r\rپيغام "
    "خطا: %s\r\rمنشاء خطا، نحوه تعريف الگوي عمليات مالي (انبار) كالا ميباشد.";
inline constexpr char SInvDropOutDev[] =
    "انحراف نرخ مصرف فقط در رخدادهاي تحويل به توليد (و برگشت آنها) و براي  كالاهاي استانداردپذير قابل درج است. "
    "وضعيت فعلي رخداد منجر به حذف انحراف نرخ مصرف خواهد شد. آيا تاييد ميكنيد؟";

namespace {

// Turns a missing application object into an exception, so the queries below can take a reference
// without a null test of their own.
TAccCltApp& iolApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet editor needs the application object"));
  return *a;
}

// True only on Yes. Any other result of the dialog counts as a refusal, and the callers answer
// that with Abort or by leaving things as they are.
bool iolAsk(const QString& question, TMsgDlgType type = mtConfirmation) {
  return ShowMessageDlg(question, type, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Works on the raw integer behind the currency, so the differences taken in SetDebCrePos are
// exact. A field that is absent from the dataset or null counts as 0.
qint64 iolMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency().raw() : 0;
}

bool iolEditable(TDataSet* ds) { return ds && ds->Active() && !ds->ReadOnly; }

}  // namespace

// ---- common routines ----

void TBaseInvArtCDSFrame::SetDebCrePos(TDataSet* ds) {
  // The two positions mirror each other, and the negative one is stored as it is. A debit of 0
  // with a credit of 200 gives tr_DebPos -200, tr_CrePos 200 and tr_IsCre true.
  const qint64 deb = iolMoney(ds, "tr_Deb"), cre = iolMoney(ds, "tr_Cre");
  SheetWriteField(SheetField(ds, "tr_DebPos"), QVariant::fromValue(Currency::fromRaw(deb - cre)));
  SheetWriteField(SheetField(ds, "tr_CrePos"), QVariant::fromValue(Currency::fromRaw(cre - deb)));
  SheetWriteField(SheetField(ds, "tr_IsCre"), cre > 0);
}

// Resolves the account and its five details for one row of the financial pattern. Goods, warehouse
// and centre are read from the current goods line, so the caller must stand on the right line
// first.
void TBaseInvArtCDSFrame::FindFinPatAccounts(int row, int& accKey, int (&detKeys)[5]) {
  TClientDataSet* lines = InHandTransesCDS();
  int pattern = SheetFieldInt(lines, "itr_MatFinPatKey");
  // The query runs only when the dataset has no pattern field at all. A field that is there but
  // yields 0 is taken at its word and the finder gets pattern 0.
  if (pattern == 0 && !SheetField(lines, "itr_MatFinPatKey") && SheetFieldInt(lines, "itr_MatKey") > 0) {
    TReqQuery q(iolApp(), QStringLiteral("mat_FinPatKey from _Mats where mat_Key = ?"),
                {qpInt(SheetFieldInt(lines, "itr_MatKey"))});
    pattern = q.HasRow() ? q.Int(0) : 0;
  }
  TMatFinPatStockFinder::Find(pattern, SheetFieldInt(lines, "itr_StockKey"), SheetFieldInt(lines, "itr_InvCenterKey"),
                              row, accKey, detKeys);
}

// FindFinPatAccounts with its error put into the caller's sentence; the message must hold one %s
// for the original text.
void TBaseInvArtCDSFrame::findAccountsOr(int row, const char* message, int& accKey, int (&detKeys)[5]) {
  try {
    FindFinPatAccounts(row, accKey, detKeys);
  } catch (const EAbort&) {
    // This handler has to stand before the general one. An abort is a silent stop, and rewording
    // it would turn it into an error message for the user.
    throw;
  } catch (const Exception& e) {
    throw Exception(FormatV(u8(message), e.Message));
  }
}

// Writes all six keys, with null for a key of 0 or less, so no detail of a former account survives
// beside the new one.
void TBaseInvArtCDSFrame::SetVoucherLineAccounts(TDataSet* ds, int accKey, const int (&detKeys)[5]) {
  SheetWriteField(SheetField(ds, "tr_AccKey"), accKey > 0 ? QVariant(accKey) : QVariant());
  for (int i = 0; i < 5; ++i)
    SheetWriteField(SheetField(ds, QStringLiteral("tr_Det%1Key").arg(i + 1).toLatin1().constData()),
                    detKeys[i] > 0 ? QVariant(detKeys[i]) : QVariant());
}

// ---- general counterparty ----

void TBaseInvArtCDSFrame::SingleRecCDSBeforeInsert(TDataSet* ds) {
  // Keeps the dataset to a single row: the insert of a second one is stopped without a message.
  if (!ds->IsEmpty())
    Abort();
}

void TBaseInvArtCDSFrame::GenOppTransCDSAfterInsert(TDataSet* ds) { InitGeneratedVoucherLine(ds, 0); }

void TBaseInvArtCDSFrame::GenOppTransCDSBeforePost(TDataSet* ds) {
  // The account is checked before the positions are computed, so a refused row leaves tr_DebPos,
  // tr_CrePos and tr_IsCre untouched.
  if (SheetFieldInt(ds, "tr_AccKey") == 0)
    throw Exception(u8(SInvGenOppNeedsAcc));
  SetDebCrePos(ds);
}

void TBaseInvArtCDSFrame::GenOppTransCDSBeforeDelete(TDataSet* ds) {
  // Disabled controls are the sign of a delete made by code. A routine that calls DisableControls
  // first is not asked, while a delete from the screen needs a Yes.
  if (!ds->ControlsDisabled() && !iolAsk(u8(SInvGenOppConfirmDelete)))
    Abort();
}

void TBaseInvArtCDSFrame::mi_DelGenOppClick(TObject*) {
  TClientDataSet* gen = GenOppTransCDS();
  if (iolEditable(gen) && !gen->IsEmpty())
    gen->Delete();
}

void TBaseInvArtCDSFrame::btn_GenOppClick(TObject*) {
  if (!IsReadOnly())
    TInvGenOppDescMngr(this).GenerateGenOpp();
}

// Collects the description templates for one type of row. Type 0 works without goods lines; types
// 2 to 8 read the current goods line, so the list stays as it came when there is none. Type 1 and
// anything above 8 also leave it alone.
void TBaseInvArtCDSFrame::GetDescTemplates(int type, TStringList& list) {
  if (type == 0) {
    TInvGenOppDescMngr(this).GetGenOppDescs(list);
    return;
  }
  if (type < 2 || type > 8 || !InHandTransesCDS() || InHandTransesCDS()->IsEmpty())
    return;
  TInvTransDescMngr m(this);
  // The rule groups of the lines the other kinds describe: the purchase
  // deviation, the consumption-rate deviation and the estimated-to-actual
  // line of the current line; a transfer's counter-side line and its
  // purchase deviation.
  switch (type) {
    case 2: m.GetKindGroupDescs(list); break;
    case 3: m.GetDedOppDescs(list); break;
    case 4: m.GetGroupDescs(15, list, false); break;
    case 5: m.GetGroupDescs(16, list, false); break;
    case 6: m.GetGroupDescs(17, list, false); break;
    case 7: m.GetGroupDescs(7, list, true); break;
    // Only type 8 arrives here, since the range test above has dropped the rest. It asks for the
    // same group 15 as type 4 and differs in the last argument, which selects the counter side.
    default: m.GetGroupDescs(15, list, true); break;
  }
}

QString TBaseInvArtCDSFrame::GetDefaultLineDesc() {
  TStringList list;
  // The first template of type 2 is the default. Without a current goods line the list stays empty
  // and so does the result.
  GetDescTemplates(2, list);
  return list.Count() > 0 ? list.Strings(0) : QString();
}

// ---- free counterparty lines ----

void TBaseInvArtCDSFrame::FreeOppTransesCDSBeforeInsert(TDataSet* ds) {
  // The order number is reserved before the row exists, because the position of the cursor that
  // decides it is lost once the insert is done. FreeOppTransesCDSBeforePost writes it into the
  // row.
  ClearFreeLineMarks();
  const bool atEnd = ds->IsEmpty() || ds->Eof();
  const int recNo = ds->IsEmpty() ? 0 : ds->RecNo();
  if (freeOrder_) {
    // With five rows and the cursor past the end this asks NewOrder(5, true); on the third row it
    // asks NewOrder(3, false); in an empty dataset NewOrder(0, true). An answer of 0 means no
    // number is left at that place, and the insert is given up with a message.
    newFreeOrder_ = freeOrder_->NewOrder(atEnd ? ds->RecordCount() : recNo, atEnd);
    if (newFreeOrder_ == 0) {
      ShowMessageDlg(u8(SDocNoRoomForLine).replace(u8("برگه را"), u8("برگه انبار را")), mtInformation, MsgBtn(mbOK));
      Abort();
    }
  }
}

void TBaseInvArtCDSFrame::FreeOppTransesCDSAfterInsert(TDataSet* ds) {
  SheetWriteField(SheetField(ds, "tr_OwnerSW"), 2);
  SheetWriteField(SheetField(ds, "tr_Deb"), 0);
  SheetWriteField(SheetField(ds, "tr_Cre"), 0);
  // The values filled in above are not the user's work. Clearing the flag keeps a new row that
  // nobody has touched from being taken for an edited one.
  ds->SetModified(false);
}

// The steps depend on their order: account present, empty amounts turned to 0, the rule check on
// those amounts, then the derived positions, and last the order number.
void TBaseInvArtCDSFrame::FreeOppTransesCDSBeforePost(TDataSet* ds) {
  if (SheetFieldInt(ds, "tr_AccKey") == 0)
    throw Exception(u8(SInvFreeLineNeedsAcc));
  for (const char* name : {"tr_Deb", "tr_Cre"})
    if (TField* f = SheetField(ds, name); f && f->IsNull())
      f->SetAsInteger(0);
  TInvOppLineAmounts amounts;
  amounts.Deb = iolMoney(ds, "tr_Deb");
  amounts.Cre = iolMoney(ds, "tr_Cre");
  // The controls the line's joins read, else the account's and details'
  // own.
  const auto ctrl = [ds](const QByteArray& ctrlField, const QByteArray& keyField, const char* sql) {
    TField* f = SheetField(ds, ctrlField.constData());
    if (f && !f->IsNull())
      return f->AsInteger();
    // Reached when the joined field is absent or null. An unset key needs no query and counts as
    // control 0, as does a key with no record.
    const int key = SheetFieldInt(ds, keyField.constData());
    if (key <= 0)
      return 0;
    TReqQuery q(iolApp(), QString::fromLatin1(sql), {qpInt(key)});
    return q.HasRow() ? q.Int(0) : 0;
  };
  amounts.AccCtrl = ctrl("tr_AccTransCtrl", "tr_AccKey", "acc_TransCtrl from _Accs where acc_Key = ?");
  for (int i = 0; i < 5; ++i)
    amounts.DetCtrl[i] =
        ctrl(QStringLiteral("tr_Det%1TransCtrl").arg(i + 1).toLatin1(),
             QStringLiteral("tr_Det%1Key").arg(i + 1).toLatin1(), "det_TransCtrl from _Dets where det_Key = ?");
  // The check answers with a text, and an empty one lets the post go on. It sees the amounts as
  // typed, after nulls have become 0 in the row.
  const QString refusal = CheckInvOppLine(amounts, true, SheetFieldInt(DynCDS.get(), "art_State") == 0);
  if (!refusal.isEmpty())
    throw Exception(refusal);
  SetDebCrePos(ds);
  // Only a row still at order 0 takes the reserved number, so editing an existing line does not
  // move it.
  if (TField* order = SheetField(ds, "tr_Order"); order && order->AsInteger() == 0 && newFreeOrder_ > 0)
    order->SetAsInteger(newFreeOrder_);
}

void TBaseInvArtCDSFrame::FreeOppTransesCDSBeforeCancel(TDataSet* ds) { InHandTransesCDSBeforeCancel(ds); }

void TBaseInvArtCDSFrame::FreeOppTransesCDSBeforeDelete(TDataSet* ds) {
  if (!ds->ControlsDisabled() && !iolAsk(u8(SDocConfirmDeleteLine)))
    Abort();
}

// ---- dedicated counterparty ----

void TBaseInvArtCDSFrame::CheckDedOppInsert(TDataSet* ds) {
  // A goods line has at most one dedicated row, and it must already name its goods. Otherwise the
  // insert is stopped silently.
  TClientDataSet* lines = InHandTransesCDS();
  if (!ds->IsEmpty() || !lines || lines->IsEmpty() || SheetFieldInt(lines, "itr_MatKey") == 0)
    Abort();
}

// Makes the current goods line one with a dedicated counterparty and writes that row. The line's
// kind comes first, then the row is opened by edit or insert, filled and posted. With ask set, an
// existing row is overwritten only after a Yes.
void TBaseInvArtCDSFrame::SetDedOppAccounts(int accKey, const int (&detKeys)[5], bool ask, const QString& desc) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines)
    return;
  if (SheetFieldInt(lines, "itr_OppKind") != 2) {
    if (lines->ReadOnly)
      return;
    // Kind 2 is allowed by bit 2 of OppKinds, and 1 shifted by 2 is 4. The test is skipped for a
    // line that already has kind 2.
    if ((InvArtParams().OppKinds & 4) == 0)
      throw Exception(u8(SInvNoDedOppInKind));
    // A line already being edited or inserted keeps its state, so the user's pending changes in it
    // are not disturbed.
    if (lines->State() == TDataSetState::dsBrowse)
      lines->Edit();
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(2);
  }
  TClientDataSet* ded = DedOppTransCDS();
  if (!ded || ded->ReadOnly)
    return;
  if (!ded->IsEmpty()) {
    if (ask && !iolAsk(u8(SInvConfirmDedOppOverwrite)))
      Abort();
    ded->Edit();
  } else {
    // The line is posted first: its dedicated row names it.
    if (lines->State() != TDataSetState::dsBrowse)
      lines->Post();
    ded->Insert();
  }
  // The account is emptied first, so a call with accKey 0 leaves it null instead of keeping the
  // former one.
  SheetWriteField(SheetField(ded, "tr_AccKey"), QVariant());
  if (accKey > 0)
    SheetWriteField(SheetField(ded, "tr_AccKey"), accKey);
  for (int i = 0; i < 5; ++i)
    if (detKeys[i] > 0)
      SheetWriteField(SheetField(ded, QStringLiteral("tr_Det%1Key").arg(i + 1).toLatin1().constData()), detKeys[i]);
  if (TField* d = SheetField(ded, "tr_Desc"))
    d->SetAsString(desc);
  ded->Post();
}

// Fills the dedicated counterparty by rule, for the current line or for the marked ones. The
// callback gets true in a bulk run, and its false there ends the run early.
void TBaseInvArtCDSFrame::AutoDedOpp(bool currentOnly) {
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines)
    return;
  // The line description manager's rules, unless a finder stands in.
  std::unique_ptr<TInvTransDescMngr> mngr;
  std::function<bool(bool)> find;
  if (DedOppFinder) {
    find = [this](bool) { return DedOppFinder(this); };
  } else {
    mngr = std::make_unique<TInvTransDescMngr>(this);
    find = [&mngr](bool bulk) { return mngr->ApplyDedOppRule(bulk); };
  }
  const int n = MarkedLineCount();
  if (n == 0 || currentOnly) {
    // For a single line the result does not matter, and an error goes straight to the caller
    // without the question whether to continue.
    find(false);
    return;
  }
  if (!iolAsk(FormatV(u8(SInvConfirmAutoDedOppMarked), n)))
    Abort();
  if (mngr)
    mngr->ResetChoice();
  TBookmarkList* marks = GetDetGrid()->SelectedRows();
  // The bookmarks are copied out first, so the loop does not depend on the grid's selection while
  // the cursor moves and lines change.
  std::vector<TBookmark> rows;
  for (int i = 0; i < marks->Count(); ++i)
    rows.push_back(marks->Items(i));
  // Runs on every way out, including an abort, so the last line visited is not left in edit state.
  Finally browse{[lines] { lines->CheckBrowseMode(); }};
  for (const TBookmark& b : rows) {
    // A marked line may have been deleted since it was marked; its bookmark is passed over.
    if (!lines->BookmarkValid(b))
      continue;
    lines->GotoBookmark(b);
    try {
      if (!find(true))
        break;
    } catch (const EAbort&) {
      // An abort ends the whole run without the question below. Lines handled before it keep their
      // new counterparty.
      throw;
    } catch (const Exception& e) {
      // The half-changed line is dropped before the question, so after a Yes the move to the next
      // line does not try to post it.
      lines->Cancel();
      if (!iolAsk(FormatV(u8(SInvAutoDedOppLineError), e.Message)))
        Abort();
    }
  }
}

// Deletes the dedicated row and resets the line's counterparty kind: to 0 when it turns free,
// otherwise to the default of the sheet kind. Works on the current line or on the marked ones.
void TBaseInvArtCDSFrame::RemoveDedOpp(bool currentOnly, bool turnFree) {
  TClientDataSet* lines = InHandTransesCDS();
  TClientDataSet* ded = DedOppTransCDS();
  if (!lines || lines->ReadOnly || !ded || IsReadOnly())
    return;
  const auto removeOne = [&] {
    // A row still being edited or inserted is cancelled first. A cancelled insert can leave the
    // dataset empty, so emptiness is tested only afterwards.
    if (ded->State() != TDataSetState::dsBrowse)
      ded->Cancel();
    if (!ded->IsEmpty()) {
      ded->DisableControls();
      Finally enable{[ded] { ded->EnableControls(); }};
      ded->Delete();
    }
    if (lines->State() == TDataSetState::dsBrowse)
      lines->Edit();
    // The row is already gone when the kind changes, so DropDedOppOnKindChange would find an empty
    // dataset and have nothing to ask.
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(turnFree ? 0 : InvArtParams().DefaultOppKind());
  };
  const int n = MarkedLineCount();
  if (currentOnly || n == 0) {
    if (!iolAsk(u8(turnFree ? SInvConfirmTurnFree : SInvConfirmDelDedOpp)))
      Abort();
    // The single line stays in edit state here; only the bulk loop posts.
    removeOne();
    return;
  }
  if (!iolAsk(FormatV(u8(turnFree ? SInvConfirmTurnFreeMarked : SInvConfirmDelDedOppMarked), n)))
    Abort();
  TBookmarkList* marks = GetDetGrid()->SelectedRows();
  std::vector<TBookmark> rows;
  for (int i = 0; i < marks->Count(); ++i)
    rows.push_back(marks->Items(i));
  // Besides stopping the flicker, this silences DropDedOppOnKindChange and DropDeviationLine,
  // which ask only while the controls of the goods lines are enabled.
  lines->DisableControls();
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  if (mi_DelDedOpp)
    wait->lbl_Mes1->SetCaption(mi_DelDedOpp->Caption());
  // Cleans up after success, error and abort alike. The controls must be enabled again, or the
  // grid would stay frozen and later questions would be skipped.
  Finally done{[&] {
    wait->Free();
    lines->EnableControls();
    lines->CheckBrowseMode();
  }};
  int step = 0;
  for (const TBookmark& b : rows) {
    if (!lines->BookmarkValid(b))
      continue;
    lines->GotoBookmark(b);
    removeOne();
    lines->Post();
    // Lets the click on the progress form arrive; without it Cancelled could not change during the
    // loop. The line is already posted, so stopping keeps the lines done so far.
    ProcessMessages();
    if (wait->Cancelled())
      Abort();
    // Counts handled lines against marked ones: after the second of four it shows 2 of 4. A line
    // passed over for its bookmark does not advance the count.
    wait->SetProgress(int(rows.size()), ++step);
  }
}

void TBaseInvArtCDSFrame::DropDedOppOnKindChange() {
  TClientDataSet* ded = DedOppTransCDS();
  if (!ded || ded->IsEmpty())
    return;
  TClientDataSet* lines = InHandTransesCDS();
  // Asks only when there is something to lose, a row with an account, and when the controls are
  // enabled. A refusal aborts, which also stops the change of kind that led here.
  if (SheetFieldInt(ded, "tr_AccKey") > 0 && lines && !lines->ControlsDisabled() &&
      !iolAsk(u8(SInvDropDedOppOnKind), mtWarning))
    Abort();
  if (ded->State() != TDataSetState::dsBrowse)
    ded->Cancel();
  ded->DisableControls();
  Finally enable{[ded] { ded->EnableControls(); }};
  ded->Delete();
}

// Both act on the marked lines, or on the current one when none is marked.
void TBaseInvArtCDSFrame::mi_DelDedOppClick(TObject*) { RemoveDedOpp(false, false); }
void TBaseInvArtCDSFrame::btn_DedOppClick(TObject*) { AutoDedOpp(false); }

// ---- deviation lines ----

bool TBaseInvArtCDSFrame::NeedsRateDeviation() {
  // Needs a goods item with a standard as well as a fitting line kind. Kind 50 counts only through
  // the kind its price refers to: with a reference to 8 it is true, with a reference to 20 it is
  // false.
  TClientDataSet* lines = InHandTransesCDS();
  if (!lines)
    return false;
  TField* hasStd = SheetField(lines, "itr_HasStd");
  if (!hasStd || !hasStd->AsBoolean())
    return false;
  const int kind = SheetFieldInt(lines, "itr_TransKind");
  return kind == 8 || kind == 20 || kind == 32 || (kind == 50 && GetPriceRefTransKind(lines) == 8);
}

// Gives both deviation datasets the same three handlers. The row number has two uses: it selects
// the row of the financial pattern, and 1 asks only for the standard flag while the other asks
// NeedsRateDeviation.
void TBaseInvArtCDSFrame::hookDeviationEvents(TClientDataSet* ds, int row, int lineKind) {
  ds->BeforeInsert = [this, row](TDataSet* d) {
    TClientDataSet* lines = InHandTransesCDS();
    TField* hasStd = SheetField(lines, "itr_HasStd");
    const bool allowed = row == 1 ? hasStd && hasStd->AsBoolean() : NeedsRateDeviation();
    if (!d->IsEmpty() || !lines || lines->IsEmpty() || !allowed)
      Abort();
  };
  ds->AfterInsert = [this, row, lineKind](TDataSet* d) {
    int accKey = 0, dets[5] = {};
    // The accounts are looked up with the new row already open. If that fails the row is cancelled
    // and the same error goes on, so no row without an account stays behind.
    try {
      findAccountsOr(row, row == 1 ? SInvInDevAccError : SInvOutDevAccError, accKey, dets);
    } catch (...) {
      d->Cancel();
      throw;
    }
    SetVoucherLineAccounts(d, accKey, dets);
    InitGeneratedVoucherLine(d, lineKind);
  };
  ds->BeforePost = [](TDataSet* d) { SetDebCrePos(d); };
}

// Brings the deviation rows in line with the current goods line after a change. Each dataset the
// sheet has is either refilled, when the line still qualifies, or dropped.
void TBaseInvArtCDSFrame::SetDeviationAccounts(bool accountWasEmpty) {
  TClientDataSet* lines = InHandTransesCDS();
  if (InDevTransDSD) {
    TField* hasStd = SheetField(lines, "itr_HasStd");
    if (hasStd && hasStd->AsBoolean())
      RefillDeviationLine(accountWasEmpty, InDevTransCDS(), SInvInDevAccError, 1);
    else
      DropDeviationLine(InDevTransCDS(), u8(SInvDropInDev));
  }
  if (OutDevTransDSD) {
    if (NeedsRateDeviation())
      RefillDeviationLine(accountWasEmpty, OutDevTransCDS(), SInvOutDevAccError, 2);
    else
      DropDeviationLine(OutDevTransCDS(), u8(SInvDropOutDev));
  }
}

void TBaseInvArtCDSFrame::RefillDeviationLine(bool accountWasEmpty, TDataSet* ds, const char* message, int row) {
  // Only a row that exists and has an account is refilled; an absent one is not created here.
  if (!accountWasEmpty || !ds || ds->IsEmpty() || SheetFieldInt(ds, "tr_AccKey") == 0)
    return;
  int accKey = 0, dets[5] = {};
  findAccountsOr(row, message, accKey, dets);
  // The row is left in edit state, as nothing here posts it.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  SetVoucherLineAccounts(ds, accKey, dets);
}

// Removes a deviation row the line no longer qualifies for. The question comes only when the row
// has a description, which would be lost, and the controls of the goods lines are enabled.
void TBaseInvArtCDSFrame::DropDeviationLine(TDataSet* ds, const QString& question) {
  if (!ds || !ds->Active())
    return;
  TClientDataSet* lines = InHandTransesCDS();
  TField* desc = SheetField(ds, "tr_Desc");
  if (!ds->IsEmpty() && desc && !desc->AsString().isEmpty() && lines && !lines->ControlsDisabled() &&
      !iolAsk(question, mtWarning))
    Abort();
  if (ds->State() != TDataSetState::dsBrowse)
    ds->Cancel();
  // Tested again because the cancel above may have taken away a row that was only being inserted.
  if (!ds->IsEmpty()) {
    ds->DisableControls();
    Finally enable{[ds] { ds->EnableControls(); }};
    ds->Delete();
  }
}
