// The temporary receipt editor's tools on the lines of the sheet being
// edited: the orderings, search and replace in the descriptions and the
// line's trace tree. They change the editor's line dataset only; the
// changes are saved with the sheet.
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "accounting/vouchers/ui/OrderMngr.h"
#include "controls/ZfdDBGrid.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SortDef.h"

namespace {

// Shown by the shared sorting helper, to which ReorderLines hands these texts in one structure
// together with the two confirmations.
constexpr char SQrtLinesAlreadySorted[] =
    "برگه رسيد موقت از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
constexpr char SQrtLinesConfirmSort[] = "تاييد مرتب کردن سطرهاي برگه";
constexpr char SQrtLinesConfirmRebuild[] = "تاييد بازسازي رديف سطرهاي برگه رسيد موقت.";
constexpr char SQrtReplaceNoDesc[] =
    "جستجو و جايگزيني در شرح عمليات ميسر نيست (شرح عمليات در فرم برگه تعريف نشده است).";
constexpr char SQrtReplaceNoODesc[] =
    "جستجو و جايگزيني در شرح ديگر (لاتين) ميسر نيست (شرح در فرم برگه تعريف نشده است).";
constexpr char SQrtReplaceLineQuestion[] = "آيا جايگزيني در اين سطر برگه رسيد موقت را تاييد ميكنيد؟";

// The texts of the last replace in this run, kept apart for the two
// fields; scope, match kind, confirmation and repetition are shared.
struct TQrtReplaceMemory {
  TReplaceOptions Desc, OtherDesc;
};

TQrtReplaceMemory& qrtReplaceMemory() {
  // Built at the first call and kept until the program ends, so the editors opened in one run
  // share it.
  static TQrtReplaceMemory memory;
  return memory;
}

}  // namespace

// Chooses the sort keys and leaves the work to the shared voucher helpers. A closed dataset, a
// read-only sheet or a missing linesOrder_ makes the call do nothing, without a message.
void TInvQrtArtCDSFrame::ReorderLines(TQrtLineOrder how) {
  TClientDataSet* lines = LinesCDS();
  if (!lines || !lines->Active() || IsReadOnly() || !linesOrder_)
    return;
  // Marks are dropped before the rows move, so none made under the old order is carried into the
  // new one.
  if (TZfdDBGrid* grid = GetDetGrid(); grid && grid->SelectedRows())
    grid->SelectedRows()->Clear();
  const QString orderField = QStringLiteral("iqtr_Order");
  const TLinesOrderTexts texts{QString::fromUtf8(SQrtLinesAlreadySorted), QString::fromUtf8(SQrtLinesConfirmSort),
                               QString::fromUtf8(SQrtLinesConfirmRebuild)};
  switch (how) {
    case qloByTransKind:
      ResortDocLines(lines, linesOrder_.get(), orderField, QStringLiteral("iqtr_TransKind;iqtr_Order"), false, false,
                     texts);
      break;
    case qloByTransKindMat:
      ResortDocLines(lines, linesOrder_.get(), orderField, QStringLiteral("iqtr_TransKind;iqtr_MatCode;iqtr_Order"),
                     false, false, texts);
      break;
    case qloChosen:
      // Created at the first chosen sort and held by the frame, so later calls hand the helper the
      // same definition.
      if (!linesSort_)
        linesSort_ = std::make_unique<TSortDef>(nullptr);
      SortDocLinesByChoice(lines, linesOrder_.get(), orderField, DetDSD, linesSort_.get(), texts);
      break;
    // Sorting on the order field alone leaves the sequence as it is. This is the one call that
    // passes true as the first flag.
    case qloRebuild: ResortDocLines(lines, linesOrder_.get(), orderField, orderField, true, false, texts); break;
  }
}

void TInvQrtArtCDSFrame::ReplaceInLineDescs(bool other) {
  TClientDataSet* lines = LinesCDS();
  if (!lines || !lines->Active() || IsReadOnly())
    return;
  TField* field = SheetField(lines, other ? "iqtr_ODesc" : "iqtr_Desc");
  if (!field)
    throw Exception(QString::fromUtf8(other ? SQrtReplaceNoODesc : SQrtReplaceNoDesc));
  // Settles an edit still open on the current line before the dialog and the run over the dataset.
  lines->CheckBrowseMode();
  TMenuItem* item = other ? mi_ReplaceOtherDesc : mi_DetReplace;
  // The menu caption serves as title, without the ampersand that marks its access key.
  const QString caption = item ? QString(item->Caption()).remove(QLatin1Char('&')) : QString();
  TQrtReplaceMemory& memory = qrtReplaceMemory();
  // References into the static memory: what the dialog writes here is what it opens with next
  // time.
  TReplaceOptions& texts = other ? memory.OtherDesc : memory.Desc;
  TReplaceOptions& shared = other ? memory.Desc : memory.OtherDesc;
  const int marked = MarkedLineCount();
  if (!(other ? ExecuteReplaceDlgLTR(texts, caption, marked) : ExecuteReplaceDlg(texts, caption, marked)))
    return;
  // Copied only after OK, so a cancelled dialog leaves the other field's options as they were.
  shared.Scope = texts.Scope;
  shared.SearchKind = texts.SearchKind;
  shared.Confirm = texts.Confirm;
  shared.AllOccurrences = texts.AllOccurrences;
  ReplaceInLines(lines, GetDetGrid(), field, texts, caption, QString::fromUtf8(SQrtReplaceLineQuestion));
}

// Does nothing when no line is there or the tree hook has not been assigned. A line without a
// positive iqtr_Key is passed over silently.
void TInvQrtArtCDSFrame::btn_DetViewClick(TObject*) {
  TClientDataSet* lines = LinesCDS();
  if (!lines || !lines->Active() || lines->IsEmpty() || !TInvTraceTreeHooks::ShowSalesTransTree)
    return;
  const int key = SheetFieldInt(lines, "iqtr_Key");
  if (key > 0)
    TInvTraceTreeHooks::ShowSalesTransTree(key, 7);
}
