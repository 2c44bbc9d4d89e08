// The request editor's tools on the lines of the sheet being edited: the
// orderings, the copy of the previous line and the automatic
// purchase-request lines. They change the editor's line dataset only; the
// changes are saved with the sheet.
#include "accounting/vouchers/ui/ArtCopier.h"
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/AutoPreTransInserter.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/WaitForm.h"

namespace {

constexpr char SPreLinesAlreadySorted[] =
    "برگه درخواست از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
constexpr char SPreLinesConfirmSort[] = "تاييد مرتب كردن سطرهاي برگه.";
constexpr char SPreLinesConfirmRebuild[] = "تاييد بازسازي رديف سطرهاي برگه.";
constexpr char SPreReplaceNoDesc[] = "جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم برگه تعريف نشده است)";
constexpr char SPreReplaceNoODesc[] = "جستجو و جايگزيني در شرح ديگر (لاتين) ميسر نيست (شرح در فرم برگه تعريف نشده است)";
constexpr char SPreReplaceLineQuestion[] = "آيا جايگزيني در اين سطر برگه درخواست را تاييد ميكنيد؟";

// The replace options of the descriptions, kept while the program runs.
TReplaceOptions& pltReplaceOptions(bool other) {
  // One set for each description, so the options last used for one do not turn up in the dialog of
  // the other.
  static TReplaceOptions desc, otherDesc;
  return other ? otherDesc : desc;
}

// The request facilities the copied flags need.
enum : int { facPltConfirm = 511, facPltReserve = 565 };

// The fields of the previous line a copied line takes when they hold a
// value; the kind and the two flags are decided apart.
const char* const kPltCopied[] = {"iptr_MatKey",   "iptr_StockKey",     "iptr_InvCenterKey", "iptr_InvBatchKey",
                                  "iptr_Amount",   "iptr_ReturnRefKey", "iptr_MinorUnit",    "iptr_MinorAmount",
                                  "iptr_State",    "iptr_Desc",         "iptr_ODesc",        "iptr_RefNum",
                                  "iptr_OtherNum", "iptr_RefDate",      "iptr_OtherDate",    "iptr_MatSpec"};
// Buffered with the fields above but written by CopyPrevLine under rules of their own. A name
// added only here is remembered and not copied until that method handles it.
const char* const kPltBuffered[] = {"iptr_TransKind", "iptr_Confirmed", "iptr_Reserved"};

bool pltAsk(const char* question) {
  return ShowMessageDlg(QString::fromUtf8(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Empty, zero and false values are not copied.
bool pltHolds(const QVariant& v) {
  if (!v.isValid() || v.isNull())
    return false;
  // Strings are tested before numbers because a string variant can also convert to double: "abc"
  // would come out as 0 and be taken for empty.
  if (v.typeId() == QMetaType::QString)
    return !v.toString().isEmpty();
  // Dates stay out of the test for zero, so a date that is not null counts as held. False converts
  // to 0 and is not held.
  if (v.canConvert<double>() && v.typeId() != QMetaType::QDateTime && v.typeId() != QMetaType::QDate)
    return v.toDouble() != 0;
  return true;
}

}  // namespace

// Items and buttons that are null are passed over, so a form may lack some of them. The handlers
// capture the frame and must not run after it is gone.
void TInvPreArtCDSFrame::bindLineTools() {
  if (mi_OrderByTransKind)
    mi_OrderByTransKind->OnClick = [this](TObject*) { ReorderLines(loByTransKind); };
  if (mi_OrderByMat)
    mi_OrderByMat->OnClick = [this](TObject*) { ReorderLines(loByTransKindMat); };
  if (mi_Order)
    mi_Order->OnClick = [this](TObject*) { ReorderLines(loChosen); };
  if (btn_Order)
    btn_Order->OnClick = [this](TObject*) { ReorderLines(loChosen); };
  if (mi_Reorder)
    mi_Reorder->OnClick = [this](TObject*) { ReorderLines(loRebuild); };
  if (mi_DetCopyLine)
    mi_DetCopyLine->OnClick = [this](TObject*) { CopyPrevLine(); };
  if (mi_AutoPreTrans)
    mi_AutoPreTrans->OnClick = [this](TObject*) { InsertAutoPreTranses(); };
  if (mi_DetReplace)
    mi_DetReplace->OnClick = [this](TObject*) { ReplaceInLineDescs(false); };
  if (mi_ReplaceOtherDesc)
    mi_ReplaceOtherDesc->OnClick = [this](TObject*) { ReplaceInLineDescs(true); };
  if (mi_MultiEdit)
    mi_MultiEdit->OnClick = [this](TObject*) { EditMarkedLines(); };
}

// ---- the multi-edit of the marked lines ----

void TInvPreArtCDSFrame::EditMarkedLines() {
  TOrvaCDS* lines = TransCDS();
  const int marked = MarkedLineCount();
  if (!lines || !lines->Active() || IsReadOnly() || marked == 0)
    return;
  // Settles an edit still open on the current line before the walk starts moving the cursor.
  lines->CheckBrowseMode();
  const TDDField* kindDef = DetDSD ? DetDSD->FindField(QStringLiteral("iptr_TransKind")) : nullptr;
  const TDDField* stateDef = DetDSD ? DetDSD->FindField(QStringLiteral("iptr_State")) : nullptr;
  // The parameters are a member of the frame, so the choices made in one call are there for the
  // next.
  if (!TInvPreArtMultiEditDlg::Execute(marked, DefaultTransKind, kindDef, stateDef, MultiEditParams))
    return;
  const TIPAMEParams& p = MultiEditParams;
  // The two descriptions are checked before any line is touched, so a form without the field gives
  // one clear message and not an error at each line.
  if (p.EditKind == TIPAMEParams::ekDesc && !SheetField(lines, "iptr_Desc"))
    throw Exception(QString::fromUtf8(SIAMultiEditNoDescField));
  if (p.EditKind == TIPAMEParams::ekODesc && !SheetField(lines, "iptr_ODesc"))
    throw Exception(QString::fromUtf8(SIAMultiEditNoOtherDescField));
  TZfdDBGrid* grid = GetDetGrid();
  // The bookmarks are copied out of the grid first, so the walk does not depend on the selection
  // while the cursor moves and lines are posted.
  std::vector<TBookmark> rows;
  for (int i = 0; i < marked; ++i)
    rows.push_back(grid->SelectedRows()->Items(i));
  TAccCltApp* a = AccCltApp();
  // A flag the user may not set leaves the line as it was (still posted).
  const bool mayReserve = a && a->HasRight(facPltReserve), mayConfirm = a && a->HasRight(facPltConfirm);
  // A key of 0 or less empties the field, which is how a stock or centre is taken off the lines:
  // 12 stores 12, 0 stores null.
  const auto key = [lines](const char* name, int value) {
    if (value > 0)
      lines->FieldByName(QString::fromLatin1(name))->SetAsInteger(value);
    else
      lines->FieldByName(QString::fromLatin1(name))->Clear();
  };
  // An empty text is stored as null, not as an empty string.
  const auto text = [lines](const char* name, const QString& value) {
    if (value.isEmpty())
      lines->FieldByName(QString::fromLatin1(name))->Clear();
    else
      lines->FieldByName(QString::fromLatin1(name))->SetAsString(value);
  };
  // Edits one line from Edit to Post and changes only the field that EditKind names. The cursor
  // must already be on that line.
  const auto editOne = [&] {
    lines->Edit();
    switch (p.EditKind) {
      case TIPAMEParams::ekMat: key("iptr_MatKey", p.MatKey); break;
      case TIPAMEParams::ekTransKind:
        // Set directly and not through key(), because kind 0 is a real kind and key() would clear
        // it.
        lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(p.TransKind);
        break;
      case TIPAMEParams::ekAmount: lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(p.Amount); break;
      case TIPAMEParams::ekStock: key("iptr_StockKey", p.StockKey); break;
      case TIPAMEParams::ekCenter: key("iptr_InvCenterKey", p.CenterKey); break;
      case TIPAMEParams::ekBatch: key("iptr_InvBatchKey", p.BatchKey); break;
      case TIPAMEParams::ekState: lines->FieldByName(QStringLiteral("iptr_State"))->SetAsInteger(p.State); break;
      case TIPAMEParams::ekReserved:
        if (mayReserve)
          lines->FieldByName(QStringLiteral("iptr_Reserved"))->SetAsBoolean(p.Reserved);
        break;
      case TIPAMEParams::ekConfirmed:
        if (mayConfirm)
          lines->FieldByName(QStringLiteral("iptr_Confirmed"))->SetAsBoolean(p.Confirmed);
        break;
      case TIPAMEParams::ekDesc: text("iptr_Desc", p.Desc); break;
      case TIPAMEParams::ekODesc: text("iptr_ODesc", p.ODesc); break;
      default: break;
    }
    lines->Post();
  };
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  // Runs after the last line, on a stop and on an error alike. It also clears the marks, so
  // another multi-edit needs the lines marked again.
  Finally done{[this, lines, wait] {
    wait->Free();
    lines->EnableControls();
    if (TZfdDBGrid* g = GetDetGrid(); g && g->SelectedRows())
      g->SelectedRows()->Clear();
  }};
  // The ampersand marks the menu's shortcut letter and would otherwise show in the label.
  if (mi_MultiEdit)
    wait->lbl_Mes1->SetCaption(QString(mi_MultiEdit->Caption()).remove(QLatin1Char('&')));
  lines->DisableControls();
  int step = 0;
  for (const TBookmark& b : rows) {
    // A marked line that no longer exists is passed over without a progress step: with five marked
    // and one gone, the bar ends at 4 of 5.
    if (!lines->BookmarkValid(b))
      continue;
    lines->GotoBookmark(b);
    RunLineStep(lines, wait, QString::fromUtf8(SIAMultiEditError), editOne);
    // Tested after each line, so a stop falls between two lines. Lines already posted keep their
    // new values; nothing here takes them back.
    if (wait->Cancelled())
      Abort();
    wait->SetProgress(int(rows.size()), ++step);
  }
}

// ---- search and replace in the descriptions ----

void TInvPreArtCDSFrame::ReplaceInLineDescs(bool other) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return;
  // The field is looked up before the dialog opens, so the user does not fill in a search that
  // cannot run.
  TField* field = SheetField(lines, other ? "iptr_ODesc" : "iptr_Desc");
  if (!field)
    throw Exception(QString::fromUtf8(other ? SPreReplaceNoODesc : SPreReplaceNoDesc));
  lines->CheckBrowseMode();
  TMenuItem* item = other ? mi_ReplaceOtherDesc : mi_DetReplace;
  const QString caption = item ? QString(item->Caption()).remove(QLatin1Char('&')) : QString();
  // A reference to the kept options, so what the dialog changes in them is there at the next call.
  TReplaceOptions& o = pltReplaceOptions(other);
  const int marked = MarkedLineCount();
  // The other description is the Latin one and gets the left-to-right form of the dialog.
  if (!(other ? ExecuteReplaceDlgLTR(o, caption, marked) : ExecuteReplaceDlg(o, caption, marked)))
    return;
  ReplaceInLines(lines, GetDetGrid(), field, o, caption, QString::fromUtf8(SPreReplaceLineQuestion));
}

// Created at the first call and owned by the frame. Later calls return the same object, so its
// settings last as long as the frame does, and so does the reference.
TAutoPreTrsInsParams& TInvPreArtCDSFrame::AutoPreTrsInsParams() {
  if (!autoPreTrsIns_)
    autoPreTrsIns_ = std::make_unique<TAutoPreTrsInsParams>();
  return *autoPreTrsIns_;
}

// ---- ordering ----

void TInvPreArtCDSFrame::ReorderLines(TLineOrder how) {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || IsReadOnly() || !order_)
    return;
  // The marks are dropped before the lines change places, even if the user then declines the sort.
  if (TZfdDBGrid* grid = GetDetGrid(); grid && grid->SelectedRows())
    grid->SelectedRows()->Clear();
  const QString orderField = QStringLiteral("iptr_Order");
  const TLinesOrderTexts texts{QString::fromUtf8(SPreLinesAlreadySorted), QString::fromUtf8(SPreLinesConfirmSort),
                               QString::fromUtf8(SPreLinesConfirmRebuild)};
  switch (how) {
    case loByTransKind:
      // The order field closes the list, so lines of one kind keep their present sequence: kinds
      // 5, 2, 5 at orders 1024, 2048, 3072 come out as 2048, 1024, 3072.
      ResortDocLines(lines, order_.get(), orderField, QStringLiteral("iptr_TransKind;iptr_Order"), false, false, texts);
      break;
    case loByTransKindMat:
      // Goods are compared within a kind only, and the order field again settles lines that are
      // equal in both.
      ResortDocLines(lines, order_.get(), orderField, QStringLiteral("iptr_TransKind;iptr_MatCode;iptr_Order"), false,
                     false, texts);
      break;
    // The order field is its own sort key here, so the lines keep their sequence; the true
    // argument tells this call from the sorts above.
    case loRebuild: ResortDocLines(lines, order_.get(), orderField, orderField, true, false, texts); break;
    case loChosen: {
      // A new sort definition for each call, so it starts without the columns chosen last time.
      TSortDef sort(nullptr);
      SortDocLinesByChoice(lines, order_.get(), orderField, DetDSD, &sort, texts);
      break;
    }
  }
}

// ---- the copy of the previous line ----

void TInvPreArtCDSFrame::takeCopyLineBuffer(TDataSet* ds, bool atEnd, int recNo) {
  // Emptied first, so a line without a predecessor leaves Exists false and CopyPrevLine copies
  // nothing from an earlier call.
  copyLine_ = {};
  // Record numbers start at 1, so record 1 has no predecessor, while record 5 takes its values
  // from 4. With atEnd the last line is the predecessor and recNo is not used.
  if (ds->IsEmpty() || (!atEnd && recNo <= 1))
    return;
  auto take = [this, ds] {
    copyLine_.Exists = true;
    // Goes through both name lists. A field the form lacks gets no entry, while a null field gets
    // an entry with an empty variant.
    for (const char* const* names : {std::begin(kPltCopied), std::begin(kPltBuffered)}) {
      const char* const* end = names == std::begin(kPltCopied) ? std::end(kPltCopied) : std::end(kPltBuffered);
      for (const char* const* n = names; n != end; ++n)
        if (TField* f = SheetField(ds, *n))
          copyLine_.Values.emplace_back(*n, f->IsNull() ? QVariant() : f->Value());
    }
  };
  // The cursor stays on the last line in this case; only the other branch puts it back.
  if (atEnd) {
    ds->Last();
    take();
    return;
  }
  // The predecessor of the current line, the cursor put back on it.
  ds->SetRecNo(recNo - 1);
  take();
  ds->SetRecNo(recNo);
}

// Inserts a line and fills it from copyLine_, which takeCopyLineBuffer must have filled by the
// time Insert returns. The new line is not posted here.
void TInvPreArtCDSFrame::CopyPrevLine() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return;
  // A line being edited is left alone: the command does nothing, where Insert would first have to
  // settle that edit.
  if (lines->State() != TDataSetState::dsBrowse)
    return;
  lines->Insert();
  if (copyLine_.Exists) {
    TAccCltApp* a = AccCltApp();
    // A name that was not buffered gives an empty variant, so the callers treat a missing field
    // and a null value alike.
    auto value = [this](const char* name) {
      for (const auto& [n, v] : copyLine_.Values)
        if (qstrcmp(n, name) == 0)
          return v;
      return QVariant();
    };
    // The kind is copied whatever it is (0 is the first receipt kind).
    if (TField* kind = SheetField(lines, "iptr_TransKind"); kind && !value("iptr_TransKind").isNull())
      kind->SetValue(value("iptr_TransKind"));
    // A value that is not held is not written, so the new line keeps what Insert gave it: a
    // previous amount of 0 does not overwrite a default.
    for (const char* name : kPltCopied)
      if (TField* f = SheetField(lines, name); f && pltHolds(value(name)))
        f->SetValue(value(name));
    const std::pair<const char*, int> flags[] = {{"iptr_Confirmed", facPltConfirm}, {"iptr_Reserved", facPltReserve}};
    // The flags are set in either case, to false when the right is missing. A user who may reserve
    // but not confirm, copying a line with both set, gets Reserved true and Confirmed false.
    for (const auto& [name, facility] : flags)
      if (TField* f = SheetField(lines, name))
        f->SetAsBoolean(a && a->HasRight(facility) && value(name).toBool());
  }
  // With grid editing switched on, the user goes on in the grid; otherwise the line's dialog is
  // opened through its button.
  if (!(btn_DetGridEdit && btn_DetGridEdit->Down()))
    ClickBarButton(tb_Detail, btn_DetEditByDlg);
}

// ---- the automatic purchase-request lines ----

void TInvPreArtCDSFrame::InsertAutoPreTranses() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return;
  // The inserter works on the frame's own parameters, so settings it changes in them are still
  // there for the next run.
  TAutoPreTransInserter inserter(this, AutoPreTrsInsParams());
  inserter.Execute();
}
