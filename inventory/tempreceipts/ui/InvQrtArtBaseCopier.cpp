/*
 * Appends lines to the temporary receipt sheet open in the editor, taken from another such sheet,
 * a goods set or goods requests, and fills a line under insertion from one already there. A copier
 * first settles its source and the user's consent; Run then queries the source, asks AcceptRow
 * about the current row and lets CopyRow fill an appended line. SourceKey, StockKey and
 * InvCenterKey have to be set before Run, because SetParams and CopyRow read them. In the dialogs
 * that ask for a source, FormCloseQuery turns the typed codes into keys and Save then hands these
 * to the copier.
 */
#include "inventory/tempreceipts/ui/InvQrtArtBaseCopier.h"

#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/requests/ui/InvPreTransListParams.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "inventory/tempreceipts/ui/InvQrtLineOps_p.h"
#include "inventory/tempreceipts/ui/InvQrtTransBaseEditor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>

namespace {

// The message texts are UTF-8 literals, so they have to be decoded as such; a Latin-1 conversion
// would garble the Persian letters.
QString iqcText(const char* s) { return QString::fromUtf8(s); }

bool iqcIs(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// A text field of the line form, when the form has it.
TField* iqcFormField(TDataSet* ds, const char* name) { return ds->FindField(QString::fromLatin1(name)); }

// Zero and below mean "no key". SourceInt reads a null as 0, so a null key in the source leaves
// the line's field as it was instead of storing a 0 that points to no record. A null field is
// skipped too.
void iqcSetKey(TField* f, int key) {
  if (f && key > 0)
    f->SetAsInteger(key);
}

// Gives -1 when nothing is chosen. The callers need the key held by the chosen item, which is not
// the same as its position in the list.
int iqcComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i >= 0 && i < combo->Items()->Count() ? LookupKeyOf(combo->Items(), i) : -1;
}

// The kinds a temporary receipt holds: the receipts and their returns.
bool iqcQrtKind(int kind) { return (kind >= 0 && kind <= 5) || (kind >= 18 && kind <= 23); }

}  // namespace

// ---- the common run ----

TInvQrtArtBaseCopier::TInvQrtArtBaseCopier(TInvQrtArtCDSFrame* editor)
    : Editor(editor), Lines(editor->LinesCDS()), SourceDS(SheetRequestDataSet()) {}

TInvQrtArtBaseCopier::~TInvQrtArtBaseCopier() = default;

// The menu caption doubles as the title of the progress form, where the "&" of the shortcut letter
// would show as plain text. Without a menu item the title is empty.
QString TInvQrtArtBaseCopier::ItemCaption(TMenuItem* item) {
  QString c = item ? item->Caption() : QString();
  return c.remove(QLatin1Char('&'));
}

// For fields the copiers write without a null check, such as iqtr_Order and iqtr_Amount. Fields a
// line form may lack go through iqcFormField instead and are tested before use.
TField* TInvQrtArtBaseCopier::LineField(const char* name) const { return QrtRequiredField(Lines, name); }

// Run calls this before it reads iqtr_Order. An override calls the base first and then adds the
// fields its own CopyRow needs.
void TInvQrtArtBaseCopier::BindFields() {
  iqtr_Order = LineField("iqtr_Order");
  iqtr_TransKind = LineField("iqtr_TransKind");
  iqtr_MatKey = LineField("iqtr_MatKey");
  iqtr_MatUnit = LineField("iqtr_MatUnit");
  iqtr_StockKey = LineField("iqtr_StockKey");
  iqtr_InvCenterKey = LineField("iqtr_InvCenterKey");
  iqtr_Amount = LineField("iqtr_Amount");
  iqtr_Desc = iqcFormField(Lines, "iqtr_Desc");
}

// Fits a query with a single "?", the source key in the where clause. A copier whose from clause
// has a "?" of its own must bind the whole list itself.
void TInvQrtArtBaseCopier::SetParams() {
  SourceDS->Params().Clear();
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = SourceKey;
}

// A null becomes 0, which the key handling here treats as "none". Where null and 0 must be told
// apart, SourceValue is the one to use.
int TInvQrtArtBaseCopier::SourceInt(const char* name) const {
  TField* f = QrtRequiredField(SourceDS.get(), name);
  return f->IsNull() ? 0 : f->AsInteger();
}

Currency TInvQrtArtBaseCopier::SourceAmount(const char* name) const {
  TField* f = QrtRequiredField(SourceDS.get(), name);
  return f->IsNull() ? Currency() : f->AsCurrency();
}

QString TInvQrtArtBaseCopier::SourceText(const char* name) const {
  TField* f = QrtRequiredField(SourceDS.get(), name);
  return f->IsNull() ? QString() : f->AsString();
}

// Returns an invalid QVariant for a null column. The AcceptRow methods rely on this to see that
// the outer join found no warehouse link for the goods.
QVariant TInvQrtArtBaseCopier::SourceValue(const char* name) const {
  TField* f = QrtRequiredField(SourceDS.get(), name);
  return f->IsNull() ? QVariant() : f->Value();
}

// The header's warehouse and centre are read first because the dialogs start from them; a dialog's
// Save may then replace both. If either question is declined, the sheet's lines have not been
// touched.
void TInvQrtArtBaseCopier::Execute() {
  StockKey = SheetFieldInt(Editor->DynCDS.get(), "iqart_StockKey");
  InvCenterKey = SheetFieldInt(Editor->DynCDS.get(), "iqart_InvCenterKey");
  if (!AskSource() || !Confirm())
    return;
  Run();
}

void TInvQrtArtBaseCopier::Run() {
  if (!Lines)
    return;
  // Settles an edit still open on the lines before the cursor moves, so that the last order value
  // is read from a line that is no longer being changed.
  Lines->CheckBrowseMode();
  BindFields();
  Lines->Last();
  // New lines follow the last one in steps of 1024. With a last order of 3072 the first copied
  // line gets 4096 and the next 5120; an empty sheet starts at 1024. The gaps leave free numbers
  // between two neighbours.
  NextOrder = (Lines->IsEmpty() || iqtr_Order->IsNull() ? 0 : iqtr_Order->AsInteger()) + 1024;
  WaitForm = ShowStoppableProgressForm(nullptr);
  {
    // Runs however the block is left: at the end, on Abort or on an error. The block closes before
    // Finish, so a report appears when the progress form is gone and the grid is live again.
    Finally freeWait{[this] {
      Lines->EnableControls();
      SourceDS->Close();
      if (WaitForm)
        WaitForm->Free();
      WaitForm = nullptr;
    }};
    WaitForm->lbl_Mes1->SetCaption(GetCaption());
    WaitForm->lbl_Mes2->SetCaption(iqcText(SQrtCopyReading));
    QApplication::processEvents();
    SourceDS->Close();
    // The four parts are joined with nothing between them, so each part has to end in a blank. The
    // "?" marks are numbered over the whole text, those of the from clause before those of the
    // where clause, and SetParams must bind in that order.
    SourceDS->CommandText = GetSelectList() + GetFromClause() + GetWhereClause() + GetOrderByClause();
    SetParams();
    SourceDS->Open();
    const int total = SourceDS->RecordCount();
    WaitForm->lbl_Mes2->SetCaption(FormatV(iqcText(SQrtCopyAppending), total));
    // Keeps the bound controls from following each append and post; the Finally block turns them
    // on again.
    Lines->DisableControls();
    int done = 0;
    for (SourceDS->First(); !SourceDS->Eof(); SourceDS->Next()) {
      // A refused row takes no order value but still counts as done below, so the progress can
      // reach the total.
      if (AcceptRow()) {
        // EAbort is caught ahead of Exception because it is an Exception too: a silent abort must
        // end the run and not be shown as a line error. Both handlers first cancel the half-filled
        // line. Lines posted earlier in the run stay in the sheet.
        try {
          Lines->Append();
          CopyRow();
          Lines->Post();
        } catch (const EAbort&) {
          Lines->Cancel();
          throw;
        } catch (const Exception& e) {
          Lines->Cancel();
          // The progress form is out of the way while the question is open. Yes drops this one
          // line and goes on with the next row; any other answer ends the run.
          WaitForm->Hide();
          const bool goOn = ShowMessageDlg(FormatV(iqcText(SQrtCopyLineError), e.message()), mtWarning,
                                           MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
          WaitForm->Show();
          if (!goOn)
            Abort();
        }
        // A dropped line keeps its order value unused.
        NextOrder += 1024;
      }
      ++done;
      // The stop button's click is taken in by processEvents, which the loop calls after this
      // test. A click handled after row 6 is therefore noticed after row 7, which has been dealt
      // with by then.
      if (WaitForm->Cancelled())
        Abort();
      // Every fifth row from the first: the first, the sixth...
      if (done % 5 == 1) {
        WaitForm->SetProgress(total, done);
        QApplication::processEvents();
      }
    }
  }
  // Reached only when the loop has gone through all rows. A stopped run leaves by Abort, so its
  // Finish does not report.
  Finish();
}

// ---- another temporary receipt ----

QString TInvQrtArtCopier::GetSelectList() {
  // Every column that CopyRow reads has to be listed here, since the Source methods look it up by
  // name. The state, inspection and return-date columns are not read, so a copied line does not
  // take over the inspection of its source.
  return QStringLiteral(
      "iqtr_TransKind, iqtr_StockKey, iqtr_MatKey, iqtr_InvCenterKey, iqtr_Amount, iqtr_InvBatchKey, iqtr_Desc, "
      "iqtr_ODesc, iqtr_RefNum, iqtr_OtherNum, iqtr_MatSpec, iqtr_RefDate, iqtr_OtherDate, iqtr_InvPreTransKey, "
      "iqtr_ReturnRefKey ");
}

QString TInvQrtArtCopier::GetFromClause() { return QStringLiteral("from _InvQrtTranses "); }

QString TInvQrtArtCopier::GetWhereClause() { return QStringLiteral("where iqtr_InvQrtArtKey = ? "); }

QString TInvQrtArtCopier::GetOrderByClause() { return QStringLiteral("order by iqtr_Order "); }

QString TInvQrtArtCopier::GetCaption() { return ItemCaption(Editor->mi_CopyArt); }

// The text and date fields are optional on the line form and may stay null here; CopyRow tests
// them before writing.
void TInvQrtArtCopier::BindFields() {
  TInvQrtArtBaseCopier::BindFields();
  iqtr_InvBatchKey = LineField("iqtr_InvBatchKey");
  iqtr_InvPreTransKey = LineField("iqtr_InvPreTransKey");
  iqtr_ReturnRefKey = LineField("iqtr_ReturnRefKey");
  iqtr_MatSpec = iqcFormField(Lines, "iqtr_MatSpec");
  iqtr_RefNum = iqcFormField(Lines, "iqtr_RefNum");
  iqtr_RefDate = iqcFormField(Lines, "iqtr_RefDate");
  iqtr_OtherNum = iqcFormField(Lines, "iqtr_OtherNum");
  iqtr_OtherDate = iqcFormField(Lines, "iqtr_OtherDate");
  iqtr_ODesc = iqcFormField(Lines, "iqtr_ODesc");
}

void TInvQrtArtCopier::SetParams() {
  // The amount column is named before the query is opened; CopyRow then reads it through
  // SourceAmount as Currency.
  SourceDS->AmountColumns = {QStringLiteral("iqtr_Amount")};
  TInvQrtArtBaseCopier::SetParams();
}

void TInvQrtArtCopier::CopyRow() {
  iqtr_Order->SetAsInteger(NextOrder);
  iqtr_TransKind->SetAsInteger(SourceInt("iqtr_TransKind"));
  iqcSetKey(iqtr_StockKey, SourceInt("iqtr_StockKey"));
  iqcSetKey(iqtr_MatKey, SourceInt("iqtr_MatKey"));
  iqcSetKey(iqtr_InvCenterKey, SourceInt("iqtr_InvCenterKey"));
  iqtr_Amount->SetAsCurrency(SourceAmount("iqtr_Amount"));
  iqcSetKey(iqtr_InvBatchKey, SourceInt("iqtr_InvBatchKey"));
  // Null and empty values are passed over, so an empty source column does not wipe what the new
  // line already holds. The values travel as QVariant, which lets texts and dates share the loop.
  // A field the form lacks is skipped, but its column must still be in the select list.
  for (auto [field, column] : {std::pair{iqtr_Desc, "iqtr_Desc"},
                               {iqtr_ODesc, "iqtr_ODesc"},
                               {iqtr_RefNum, "iqtr_RefNum"},
                               {iqtr_OtherNum, "iqtr_OtherNum"},
                               {iqtr_MatSpec, "iqtr_MatSpec"},
                               {iqtr_RefDate, "iqtr_RefDate"},
                               {iqtr_OtherDate, "iqtr_OtherDate"}})
    if (const QVariant v = SourceValue(column); field && v.isValid() && !v.isNull() && !v.toString().isEmpty())
      field->SetValue(v);
  // The copy keeps pointing to the same request line and the same returned line as its source; a
  // source line without these links leaves the fields untouched.
  iqcSetKey(iqtr_InvPreTransKey, SourceInt("iqtr_InvPreTransKey"));
  iqcSetKey(iqtr_ReturnRefKey, SourceInt("iqtr_ReturnRefKey"));
}

// Replaces the base sequence of AskSource and Confirm, because the choice of the sheet, its line
// count and the question about the descriptions belong together. Run is the same as for the other
// sources.
void TInvQrtArtCopier::Execute() {
  TDynamicCDS* header = Editor->DynCDS.get();
  StockKey = SheetFieldInt(header, "iqart_StockKey");
  InvCenterKey = SheetFieldInt(header, "iqart_InvCenterKey");
  // The parameters go both ways: the date and ProposeLast guide the proposal, and the chosen
  // sheet's key, number, date and description are read from them afterwards.
  TInvQrtArtSelectParams p;
  p.ProposeLast = true;
  if (TField* date = header->FindField(QStringLiteral("iqart_Date")); date && !date->IsNull())
    p.ArtDate = date->AsDateTime();
  if (!SelectInvQrtArt(p) || p.Key <= 0)
    return;
  // Refuses a sheet as its own source. p.Key is above 0 at this point, so a header whose key reads
  // as 0 can never match.
  if (p.Key == SheetFieldInt(header, "iqart_Key"))
    throw Exception(iqcText(SQrtCopyIntoItself));
  SourceKey = p.Key;
  int count = 0;
  {
    // The count only informs the confirmation dialog. The query lives in its own block so that it
    // is released before the dialog opens.
    TReqQuery q(*AccCltApp(), QStringLiteral("Count(iqtr_Key) from _InvQrtTranses where iqtr_InvQrtArtKey = ?"),
                {qpInt(SourceKey)});
    count = q.HasRow() ? q.Int(0) : 0;
  }
  bool copyDesc = false;
  if (!RunDialog<TConfirmInvQrtArtCopyDlg>(
          [&](TConfirmInvQrtArtCopyDlg* d) { d->Start(p.GetSeriesNumText(), p.ArtDate, p.ArtDesc, count); },
          [&](TConfirmInvQrtArtCopyDlg* d) { copyDesc = d->cb_CopyDesc->Checked(); }))
    return;
  // The header is done before the lines, and only if the box was ticked.
  if (copyDesc)
    copyHeaderDescs();
  Run();
}

void TInvQrtArtCopier::copyHeaderDescs() {
  QString desc, odesc;
  {
    // Both texts are taken out of the query before anything else, so it is no longer open while a
    // message may be waiting for the user. A source sheet that is not found changes nothing.
    TReqQuery q(*AccCltApp(), QStringLiteral("iqart_Desc, iqart_ODesc from _InvQrtArts where iqart_Key = ?"),
                {qpInt(SourceKey)});
    if (!q.HasRow())
      return;
    desc = q.Text(0);
    odesc = q.Text(1);
  }
  TDynamicCDS* header = Editor->DynCDS.get();
  TField* descField = header->FindField(QStringLiteral("iqart_Desc"));
  TField* odescField = header->FindField(QStringLiteral("iqart_ODesc"));
  bool changed = false;
  // The two descriptions are handled independently. An empty source text leaves the header's own
  // text alone, and a text for which the header has no field gives a warning, after which the
  // other one is still tried.
  for (auto [text, field, missing] :
       {std::tuple{desc, descField, SQrtCopyNoDescField}, {odesc, odescField, SQrtCopyNoODescField}}) {
    if (text.isEmpty())
      continue;
    if (!field) {
      ShowMessageDlg(iqcText(missing), mtWarning, MsgBtn(mbOK));
      continue;
    }
    // Edit is called only from browse state. If the user is already editing or inserting the
    // header, the texts join that change, and the single Post after the loop stores it together
    // with them.
    if (header->State() == TDataSetState::dsBrowse)
      header->Edit();
    field->SetAsString(text);
    changed = true;
  }
  if (changed)
    header->Post();
}

VIVUR_DEFINE_CLASS(TConfirmInvQrtArtCopyDlg, TForm, CreatableFactory<TConfirmInvQrtArtCopyDlg>(),
                   [](TClassBuilder<TConfirmInvQrtArtCopyDlg>&) {})

void TConfirmInvQrtArtCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 420, height = 200;
  SetDialogFrame(this, width, height);
  SetCaption(iqcText("تاييد فراخواني (كپي) برگه رسيد موقت"));
  lbl_SeriesNum = PlaceCaptioned<TLabel>(this, this, "lbl_SeriesNum", "", 10, 10, 400);
  lbl_Date = PlaceCaptioned<TLabel>(this, this, "lbl_Date", "", 10, 34, 400);
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "", 10, 58, 400);
  lbl_LineCount = PlaceCaptioned<TLabel>(this, this, "lbl_LineCount", "", 10, 82, 400);
  cb_CopyDesc = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDesc", "شرح عمومي برگه كپي شود", 10, 110, 400);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TConfirmInvQrtArtCopyDlg::Start(const QString& seriesNum, TDateTime date, const QString& desc, int lineCount) {
  lbl_SeriesNum->SetCaption(iqcText("شماره/سري برگه: ") + seriesNum);
  // Without the application object there is nothing to format the date with, and the label shows
  // its caption alone.
  const TSysInf* inf = AccCltApp() ? &AccCltApp()->SysInf() : nullptr;
  lbl_Date->SetCaption(iqcText("تاريخ برگه: ") + (inf ? inf->DateToText(date) : QString()));
  lbl_Desc->SetCaption(iqcText("شرح برگه: ") + desc);
  lbl_LineCount->SetCaption(iqcText("تعداد سطرهاي برگه: ") + QString::number(lineCount));
  // The box starts unticked, so the header's texts are replaced only on request, and it is greyed
  // when the chosen sheet brings no description.
  cb_CopyDesc->SetChecked(false);
  cb_CopyDesc->SetEnabled(!desc.isEmpty());
}

// ---- a goods set ----

QString TInvQrtArtMatSetCopier::GetSelectList() {
  // distinct is needed because the warehouse may be linked to several codes that begin the same
  // goods code. Goods 120345 with links 12 and 1203 join twice; as the matching code itself is not
  // selected, the two rows are equal and fold into one. Adding mst_MatCode to the list would
  // append the goods twice.
  return QStringLiteral("distinct msl_MatKey, msl_Amount, msl_Desc, mst_Exists, msl_Order ");
}

// A goods item is linked to the warehouse itself or through a group whose
// code begins its own. The code is compared as a prefix, character for
// character: a pattern would take "_" and "%" in a code as wildcards.
QString TInvQrtArtMatSetCopier::GetFromClause() {
  // The join is an outer one so that goods without a link still arrive, with mst_Exists null, and
  // can be counted by AcceptRow. For goods 120345 and link 12, the first two characters are
  // compared with "12" and match.
  return QStringLiteral(
      "from _MatSetLines inner join _Mats on msl_MatKey = mat_Key left outer join (select g.mat_Code as mst_MatCode, "
      "1 as mst_Exists from _MatStock inner join _Mats g on mst_MatKey = g.mat_Key where mst_StockKey = ?) X on "
      "substr(mat_Code, 1, length(mst_MatCode)) = mst_MatCode ");
}

QString TInvQrtArtMatSetCopier::GetWhereClause() {
  // CountSetGoods repeats these conditions; change both together, or the number in the
  // confirmation will no longer describe the rows read here.
  return QStringLiteral("where (msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1) ");
}

QString TInvQrtArtMatSetCopier::GetOrderByClause() { return QStringLiteral("order by msl_Order "); }

QString TInvQrtArtMatSetCopier::GetCaption() { return ItemCaption(Editor->mi_ImportMatSet); }

void TInvQrtArtMatSetCopier::SetParams() {
  SourceDS->AmountColumns = {QStringLiteral("msl_Amount")};
  SourceDS->Params().Clear();
  // The warehouse comes first because its "?" stands in the from clause, ahead of the set key in
  // the where clause. Swapped, both would still be valid integers and the query would quietly look
  // up the wrong records.
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = StockKey;
  SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P2")).Value = SourceKey;
}

// A null mst_Exists means that neither the goods nor a group above it is linked to the chosen
// warehouse. The row is skipped and counted for the message in Finish.
bool TInvQrtArtMatSetCopier::AcceptRow() {
  if (SourceValue("mst_Exists").isValid())
    return true;
  ++SkippedCount;
  return false;
}

void TInvQrtArtMatSetCopier::CopyRow() {
  iqtr_Order->SetAsInteger(NextOrder);
  // Kind, warehouse and centre come from the dialog and are the same for all lines of the set.
  // Without a centre the field is left as it is.
  iqtr_TransKind->SetAsInteger(TransKind);
  iqcSetKey(iqtr_StockKey, StockKey);
  iqcSetKey(iqtr_InvCenterKey, InvCenterKey);
  iqtr_MatKey->SetAsInteger(SourceInt("msl_MatKey"));
  TAccCltApp* app = AccCltApp();
  // The fraction digits depend on the line's unit. This method does not set iqtr_MatUnit, so it is
  // read only after the goods key has been written. Without a unit or the application object four
  // digits are used, as in the dialog's amount box.
  const int frac = iqtr_MatUnit->IsNull() || !app ? 4 : app->GetUnitFracCount(iqtr_MatUnit->AsInteger());
  iqtr_Amount->SetAsCurrency(VQMulDiv(frac, SourceAmount("msl_Amount"), Currency(1), SetAmount));
  // Every "$" in the template gives way to the set line's description: "Set: $" with "Bolt"
  // becomes "Set: Bolt". The replacement works on a copy, as the next row needs the template
  // unchanged. An empty template leaves the description alone.
  if (!DescTemplate.isEmpty() && iqtr_Desc)
    iqtr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("msl_Desc")));
}

// Counts before the warehouse link is tested. If 10 goods are counted and 3 have no link, the
// confirmation says 10, 7 are accepted and Finish reports the 3.
int TInvQrtArtMatSetCopier::CountSetGoods() const {
  TReqQuery q(*AccCltApp(),
              QStringLiteral("Count(msl_Key) from _MatSetLines inner join _Mats on msl_MatKey = mat_Key where "
                             "(msl_SetKey = ?) and (mat_CDC = 0) and (mat_IsService = 1)"),
              {qpInt(SourceKey)});
  return q.HasRow() ? q.Int(0) : 0;
}

// Save overwrites the StockKey and InvCenterKey that Execute took from the header, so the
// confirmation and the lines use the warehouse and centre chosen in the dialog.
bool TInvQrtArtMatSetCopier::AskSource() {
  return RunDialog<TInvQrtArtMatSetImportDlg>([&](TInvQrtArtMatSetImportDlg* d) { d->Start(*this); },
                                              [&](TInvQrtArtMatSetImportDlg* d) { d->Save(*this); });
}

bool TInvQrtArtMatSetCopier::Confirm() {
  const int count = CountSetGoods();
  return RunDialog<TConfirmIQAMatSetCopyDlg>([&](TConfirmIQAMatSetCopyDlg* d) { d->Start(*this, count); },
                                             [](TConfirmIQAMatSetCopyDlg*) {});
}

// Says nothing when no goods were skipped.
void TInvQrtArtMatSetCopier::Finish() {
  if (SkippedCount > 0)
    ShowMessageDlg(FormatV(iqcText(SQrtMatSetUnrelated), SkippedCount), mtWarning, MsgBtn(mbOK));
}

VIVUR_DEFINE_CLASS(TInvQrtArtMatSetImportDlg, TForm, CreatableFactory<TInvQrtArtMatSetImportDlg>(),
                   [](TClassBuilder<TInvQrtArtMatSetImportDlg>& b) {
                     using D = TInvQrtArtMatSetImportDlg;
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_SetClick", &D::btn_SetClick);
                     b.Method("edt_CenterCodeBtnClick", &D::edt_CenterCodeBtnClick);
                   })

void TInvQrtArtMatSetImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 290;
  SetDialogFrame(this, width, height);
  SetCaption(iqcText("فراخواني يک مجموعه کالا"));
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 370, top + 4, 100);
  };
  lbl_Set = label("lbl_Set", "مجموعه کالا: ", 10);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 40, 10, 320, 24);
  btn_Set = PlaceControl<TSpeedButton>(this, this, "btn_Set", 10, 10, 26, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(iqcText("تعريف مجموعههاي كالا"));
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد: ", 40);
  cb_TransKind = PlaceControl<TComboBox>(this, this, "cb_TransKind", 10, 40, 350, 24);
  lbl_Stock = label("lbl_Stock", "کد انبار: ", 70);
  edt_StockCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StockCode", 210, 70, 150, 24);
  edt_StockCode->SetFracCount(0);
  lbl_Center = label("lbl_Center", "کد مرکز: ", 100);
  edt_CenterCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_CenterCode", 210, 100, 150, 24);
  edt_CenterCode->EllipsisBtn()->SetExists(true);
  edt_CenterCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_CenterCodeBtnClick(s); };
  lbl_Amount = label("lbl_Amount", "تعداد مجموعه: ", 130);
  edt_Amount = PlaceControl<TZfdNumEdit>(this, this, "edt_Amount", 210, 130, 150, 24);
  // Four fraction digits and no minus sign are allowed while typing. Zero can still be entered and
  // is refused by FormCloseQuery.
  edt_Amount->SetFracCount(4);
  edt_Amount->SetAllowNegative(false);
  lbl_Desc = label("lbl_Desc", "شرح: ", 160);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 160, 350, 24);
  lbl_DescMsg = PlaceCaptioned<TLabel>(this, this, "lbl_DescMsg", "$ با شرح سطر مجموعه جايگزين ميشود", 10, 188, 350);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TInvQrtArtMatSetImportDlg::Start(const TInvQrtArtMatSetCopier& copier) {
  TAccCltApp* app = AccCltApp();
  // Preselects the copier's current set; if that is not in the list, the first set is taken. With
  // no sets at all the choice stays empty and OK is refused.
  app->FillMatSetCombo(cb_Set, copier.SourceKey);
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
  cb_TransKind->Items()->Clear();
  // The list must name the same kinds that iqcQrtKind accepts. The kind is stored with the item
  // because the position differs from it: kind 18 is the seventh item, index 6.
  for (int kind : {0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23})
    cb_TransKind->Items()->AddObject(InvArtKindName(kind), LookupKeyObject(kind));
  // If no item matches the copier's kind, nothing is selected and the user has to choose one
  // before OK is accepted.
  for (int i = 0; i < cb_TransKind->Items()->Count(); ++i)
    if (LookupKeyOf(cb_TransKind->Items(), i) == copier.TransKind)
      cb_TransKind->SetItemIndex(i);
  int code = 0;
  if (copier.StockKey > 0 && app->GetStockCode(copier.StockKey, code))
    edt_StockCode->SetAsInteger(code);
  QString center;
  if (copier.InvCenterKey > 0)
    app->GetInvCenterCode(copier.InvCenterKey, center);
  edt_CenterCode->SetText(center);
  edt_Amount->SetAsCurrency(copier.SetAmount);
  edt_Desc->SetText(copier.DescTemplate);
}

// SelectMatSet takes the key by reference, so the earlier key is put back when the user leaves it
// without a choice. The combo is refilled in both cases, because the sets may have been changed
// while that dialog was open.
void TInvQrtArtMatSetImportDlg::btn_SetClick(TObject*) {
  int key = iqcComboKey(cb_Set);
  const int before = key;
  if (!SelectMatSet(key))
    key = before;
  AccCltApp()->FillMatSetCombo(cb_Set, key);
  if (cb_Set->ItemIndex() < 0 && cb_Set->Items()->Count() > 0)
    cb_Set->SetItemIndex(0);
}

int TInvQrtArtMatSetImportDlg::ChosenKind() const { return iqcComboKey(cb_TransKind); }

void TInvQrtArtMatSetImportDlg::edt_CenterCodeBtnClick(TObject*) {
  QString code = edt_CenterCode->GetText().trimmed();
  int key = 0;
  // The tree is opened for the side that belongs to the chosen kind. With no kind chosen
  // ChosenKind gives -1, and kind 0 is used in its place.
  if (SelectInvCenterByTree(ICPickLeaf, code, key, TInvCentersDD_DM::GetTransKindSide(std::max(0, ChosenKind())), true,
                            true))
    edt_CenterCode->SetText(code);
}

// Checks only on OK; any other way of closing is let through. Besides checking, it sets stockKey_
// and centerKey_, which Save passes on, so Save is meaningful only after this has succeeded.
void TInvQrtArtMatSetImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    if (cb_Set->ItemIndex() < 0)
      throw Exception(iqcText(SQrtMatSetNotChosen));
    if (edt_Amount->GetAsCurrency() == Currency())
      throw Exception(iqcText(SQrtMatSetNoAmount));
    const int kind = ChosenKind();
    if (cb_TransKind->ItemIndex() < 0 || !iqcQrtKind(kind))
      throw Exception(iqcText(SQrtMatSetNoKind));
    // The validation takes the code by reference, so the box is written again with the code it
    // leaves.
    int code = edt_StockCode->GetAsInteger();
    RequireStocksDD().ValidateStockCode(code, stockKey_);
    edt_StockCode->SetAsInteger(code);
    // Reset first, since an earlier attempt to close may have left a key here. The centre is
    // optional: an empty box leaves 0, and CopyRow then does not set the centre of the lines.
    centerKey_ = 0;
    QString center = edt_CenterCode->GetText().trimmed();
    if (!center.isEmpty()) {
      int level = 0;
      ValidateInvCenterCode(ICPickLeaf, centerKey_, level, center, TInvCentersDD_DM::GetTransKindSide(kind), true);
      edt_CenterCode->SetText(center);
    }
  });
}

// The keys come from FormCloseQuery, not from the typed codes. SetName and TransKindCaption serve
// the confirmation dialog, which shows names instead of keys.
void TInvQrtArtMatSetImportDlg::Save(TInvQrtArtMatSetCopier& copier) const {
  copier.SourceKey = iqcComboKey(cb_Set);
  copier.SetName = cb_Set->GetText();
  copier.StockKey = stockKey_;
  copier.InvCenterKey = centerKey_;
  copier.SetAmount = edt_Amount->GetAsCurrency();
  copier.DescTemplate = edt_Desc->GetText();
  copier.TransKind = ChosenKind();
  copier.TransKindCaption = cb_TransKind->GetText();
}

VIVUR_DEFINE_CLASS(TConfirmIQAMatSetCopyDlg, TForm, CreatableFactory<TConfirmIQAMatSetCopyDlg>(),
                   [](TClassBuilder<TConfirmIQAMatSetCopyDlg>&) {})

void TConfirmIQAMatSetCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 420, height = 250;
  SetDialogFrame(this, width, height);
  SetCaption(iqcText("تاييد فراخواني يک مجموعه کالا"));
  int top = 10;
  // The table's order is the order on the screen, 24 apart: lbl_SetName at 10, lbl_Stock at 34,
  // down to lbl_Center at 154. The members are held by address because the loop creates the
  // labels.
  for (auto [member, name] : {std::pair{&lbl_SetName, "lbl_SetName"},
                              {&lbl_Stock, "lbl_Stock"},
                              {&lbl_Amount, "lbl_Amount"},
                              {&lbl_Count, "lbl_Count"},
                              {&lbl_TransKind, "lbl_TransKind"},
                              {&lbl_Desc, "lbl_Desc"},
                              {&lbl_Center, "lbl_Center"}}) {
    *member = PlaceCaptioned<TLabel>(this, this, name, "", 10, top, 400);
    top += 24;
  }
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// Runs after Save, so it shows the values the lines will get. Without a centre the last label has
// its caption only.
void TConfirmIQAMatSetCopyDlg::Start(const TInvQrtArtMatSetCopier& copier, int count) {
  TAccCltApp* app = AccCltApp();
  lbl_SetName->SetCaption(iqcText("مجموعه کالا: ") + copier.SetName);
  lbl_Stock->SetCaption(iqcText("انبار: ") + RequireStocksDD().GetStockName(copier.StockKey));
  lbl_Amount->SetCaption(iqcText("تعداد مجموعه: ") + InvQrtAmountText(4, copier.SetAmount));
  lbl_Count->SetCaption(iqcText("تعداد کالاهاي مجموعه: ") + QString::number(count));
  lbl_TransKind->SetCaption(iqcText("نوع رخداد: ") + copier.TransKindCaption);
  lbl_Desc->SetCaption(iqcText("شرح: ") + copier.DescTemplate);
  QString center;
  if (copier.InvCenterKey > 0 && app)
    app->GetInvCenterName(copier.InvCenterKey, center);
  lbl_Center->SetCaption(iqcText("مرکز: ") + center);
}

// ---- the line above ----

void TInvQrtTransCopier::Execute(int rowNo, bool atEnd) {
  // Fills only a line that is being inserted; in any other state existing data would be
  // overwritten. rowNo counts from 1 and must be positive even when atEnd makes the last line the
  // source.
  if (!lines_ || lines_->State() != TDataSetState::dsInsert || rowNo <= 0 || !linesDef_)
    return;
  TAccCltApp* app = AccCltApp();
  // Without the application object both rights count as missing, and the inspection and return
  // fields are then not copied.
  const bool inspections = app && app->HasRight(FacQrtInspected);
  const bool returns = app && app->HasRight(FacQrtReturned);
  TClientDataSet source;
  // A second cursor over the same lines finds the source row, so the insertion in progress on
  // lines_ is not disturbed by the move. It is sorted by iqtr_Order, and rowNo is a position in
  // that order.
  source.CloneCursor(lines_, false);
  source.SetIndexFieldNames(QStringLiteral("iqtr_Order"));
  if (atEnd)
    source.Last();
  else
    source.SetRecNo(rowNo);
  if (source.IsEmpty())
    return;
  TDDFields* fields = linesDef_->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    const TDDField* fd = fields->GetItem(i);
    TField* to = fd->BoundField();
    // Leaves only plain stored columns of the line itself. Expressions, joined columns,
    // aggregates, read-only fields and fields that follow a master field are not the line's own
    // input, an auto-increment value must stay unique, and a nested data set cannot be copied as
    // one value.
    if (!to || fd->Kind() != dfkData || !fd->SQLExpr.isEmpty() || fd->ReadOnly || !fd->JoinTableName().isEmpty() ||
        fd->IsAggregate || !fd->MasterFieldName.isEmpty() || fd->AutoGenerateValue() == TAutoRefreshFlag::arAutoInc ||
        to->DataType() == TFieldType::ftDataSet)
      continue;
    const QString& name = fd->FieldName;
    bool kept = false;
    // These identify the new line, its place in the sheet and the people who handled it, so they
    // are never taken from another line.
    for (const char* own : {"iqtr_Key", "iqtr_InvQrtArtKey", "iqtr_Order", "iqtr_Inserter", "iqtr_Modifier",
                            "iqtr_Inspector", "iqtr_Returner"})
      kept = kept || iqcIs(name, own);
    // Inspection results are copied only for a user who may enter them; otherwise copying a line
    // would be a way to set a state the user has no right to. The return fields below follow the
    // same rule with their own right.
    for (const char* f : {"iqtr_State", "iqtr_InspectDate", "iqtr_InspectNum", "iqtr_InspectDesc"})
      kept = kept || (!inspections && iqcIs(name, f));
    for (const char* f : {"iqtr_Returned", "iqtr_ReturnDate", "iqtr_ReturnNum", "iqtr_ReturnDesc"})
      kept = kept || (!returns && iqcIs(name, f));
    if (kept)
      continue;
    TField* from = source.FindField(name);
    // A null in the source does not clear the target, so a default already set on the new line
    // remains.
    if (from && !from->IsNull())
      to->SetValue(from->Value());
  }
}

// ---- goods requests ----

namespace {

// kind 0-5 and 18-23 as the request lists' kind bits.
uint64_t iqcQrtKindBits() {
  // Kinds 0 to 5 give 63 and kinds 18 to 23 give 16515072, together 16515135. The set has to agree
  // with iqcQrtKind, which AcceptRow applies to the rows afterwards.
  uint64_t bits = 0;
  for (int kind : {0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23})
    bits |= uint64_t(1) << kind;
  return bits;
}

}  // namespace

QString TInvQrtArtPreArtImporter::GetSelectList() {
  // The remainder is the requested amount less what both joins report: 100 requested, 60 in
  // inventory lines and 15 in open temporary receipts leave 25. coalesce turns a missing join into
  // 0, as null would make the whole result null. The sheet's date, series and number are listed
  // because a distinct query can be sorted only by selected columns.
  return QStringLiteral(
      "distinct iptr_Key, iptr_TransKind, iptr_MatKey, iptr_InvCenterKey, ipart_InvCenterKey, iptr_ReturnRefKey, "
      "iptr_Amount - coalesce(IPT.iptrm_Amount, 0) - coalesce(IQT.iqtrm_Amount, 0) as iptr_Remain, iptr_Desc, "
      "iptr_Confirmed, iptr_State, X.mst_Exists, iptr_Order, iptr_StockKey, ipart_StockKey, iptr_MinorUnit, "
      "coalesce(iptr_MinorAmount, 0) - coalesce(IPT.iptrm_MinorAmount, 0) - coalesce(IQT.iqtrm_MinorAmount, 0) as "
      "iptr_MinorRemain, iptr_MatSpec, ipart_Date, ipart_Series, ipart_Num ");
}

// The request lines with what their inventory lines and their open
// temporary receipt lines (pending or confirmed, not returned, not yet
// received) took, and whether the goods item, itself or through a group
// whose code begins its own, is linked to the line's warehouse.
QString TInvQrtArtPreArtImporter::GetFromClause() {
  // Both sums are grouped by request line, so each join adds at most one row and cannot multiply
  // the other. A temporary line that already has an inventory line is left out of IQT, or the
  // goods would be deducted twice. The case expression picks the warehouse in the order CopyRow
  // uses: line, request sheet, then StockKey.
  return QStringLiteral(
      "from _InvPreTranses inner join _InvPreArts on iptr_InvPreArtKey = ipart_Key inner join _Mats on iptr_MatKey = "
      "mat_Key left outer join (select itr_InvPreTransKey as iptrm_Key, sum(itr_Amount) as iptrm_Amount, "
      "sum(itr_MinorAmount) as iptrm_MinorAmount from _InvTranses where itr_InvPreTransKey is not null group by "
      "itr_InvPreTransKey) IPT on IPT.iptrm_Key = iptr_Key left outer join (select q.iqtr_InvPreTransKey as "
      "iqtrm_Key, sum(q.iqtr_Amount) as iqtrm_Amount, sum(q.iqtr_MinorAmount) as iqtrm_MinorAmount from "
      "_InvQrtTranses q left outer join _InvTranses r on r.itr_InvQrtTransKey = q.iqtr_Key where "
      "(q.iqtr_InvPreTransKey is not null) and (q.iqtr_State < 2) and (q.iqtr_Returned = 0) and (r.itr_Key is null) "
      "group by q.iqtr_InvPreTransKey) IQT on IQT.iqtrm_Key = iptr_Key left outer join (select g.mat_Code as "
      "mst_MatCode, 1 as mst_Exists, mst_StockKey as mst_Stock from _MatStock inner join _Mats g on mst_MatKey = "
      "g.mat_Key) X on (X.mst_Stock = (case when iptr_StockKey is not null then iptr_StockKey when ipart_StockKey is "
      "not null then ipart_StockKey else ? end)) and (substr(mat_Code, 1, length(X.mst_MatCode)) = X.mst_MatCode) ");
}

QString TInvQrtArtPreArtImporter::GetWhereClause() {
  if (Mode == 0)
    return QStringLiteral("where (iptr_InvPreArtKey = ?) ");
  // One bound parameter per chosen key.
  QStringList marks;
  // Three keys give "in (?, ?, ?)". An empty list would give "in ()", which is not valid SQL;
  // AskSource returns false for it, so Run is not reached.
  for (int i = 0; i < ChosenKeys.size(); ++i)
    marks << QStringLiteral("?");
  return QStringLiteral("where (iptr_Key in (%1)) ").arg(marks.join(QStringLiteral(", ")));
}

QString TInvQrtArtPreArtImporter::GetOrderByClause() {
  // Chosen lines may come from several request sheets, so they are sorted by sheet first and by
  // their order within it second.
  return Mode == 1 ? QStringLiteral("order by ipart_Date, ipart_Series, ipart_Num, iptr_Order ")
                   : QStringLiteral("order by iptr_Order ");
}

QString TInvQrtArtPreArtImporter::GetCaption() {
  return ItemCaption(Mode == 1 ? Editor->mi_ImportInvPreTranses : Editor->mi_ImportInvPreArt);
}

void TInvQrtArtPreArtImporter::BindFields() {
  TInvQrtArtBaseCopier::BindFields();
  iqtr_InvPreTransKey = LineField("iqtr_InvPreTransKey");
  iqtr_ReturnRefKey = LineField("iqtr_ReturnRefKey");
  iqtr_MinorUnit = LineField("iqtr_MinorUnit");
  iqtr_MinorAmount = LineField("iqtr_MinorAmount");
  iqtr_MatSpec = iqcFormField(Lines, "iqtr_MatSpec");
}

void TInvQrtArtPreArtImporter::SetParams() {
  SourceDS->AmountColumns = {QStringLiteral("iptr_Remain"), QStringLiteral("iptr_MinorRemain")};
  SourceDS->Params().Clear();
  int n = 0;
  // Numbers the parameters in the order of the "?" marks: P1 is the fallback warehouse in the from
  // clause, then comes the sheet key or one value per chosen line. With two chosen lines these are
  // P2 and P3.
  auto add = [&](int v) {
    SourceDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(++n)).Value = v;
  };
  add(StockKey);
  if (Mode == 0) {
    add(SourceKey);
  } else {
    for (int key : ChosenKeys)
      add(key);
  }
}

// All tests are made even after one has failed, so a row counts under each reason that applies. A
// closed line with nothing left raises ClosedCount and NoRemainCount, and the counters can add up
// to more than the rows refused.
bool TInvQrtArtPreArtImporter::AcceptRow() {
  bool ok = true;
  const auto refuse = [&ok](int& count) {
    ++count;
    ok = false;
  };
  // Refuses zero as well as a negative remainder, which arises when more was taken than requested.
  if (SourceAmount("iptr_Remain") <= Currency())
    refuse(NoRemainCount);
  if (SourceInt("iptr_Confirmed") == 0)
    refuse(UnconfirmedCount);
  if (SourceInt("iptr_State") != 0)
    refuse(ClosedCount);
  if (!SourceValue("mst_Exists").isValid())
    refuse(UnrelatedCount);
  // Needed above all for mode 0, which reads a whole request sheet whatever kinds its lines have.
  if (!iqcQrtKind(SourceInt("iptr_TransKind")))
    refuse(KindCount);
  if (ok)
    ++AcceptedCount;
  return ok;
}

void TInvQrtArtPreArtImporter::CopyRow() {
  iqtr_Order->SetAsInteger(NextOrder);
  iqtr_InvPreTransKey->SetAsInteger(SourceInt("iptr_Key"));
  iqtr_TransKind->SetAsInteger(SourceInt("iptr_TransKind"));
  iqtr_MatKey->SetAsInteger(SourceInt("iptr_MatKey"));
  // The nearest centre wins: the request line's own, then the request sheet's, then the one chosen
  // for the import. If none is set, the field stays as it is.
  int center = SourceInt("iptr_InvCenterKey");
  if (center <= 0)
    center = SourceInt("ipart_InvCenterKey");
  if (center <= 0)
    center = InvCenterKey;
  iqcSetKey(iqtr_InvCenterKey, center);
  iqcSetKey(iqtr_ReturnRefKey, SourceInt("iptr_ReturnRefKey"));
  // Takes what was still open when the query ran, not the amount requested.
  iqtr_Amount->SetAsCurrency(SourceAmount("iptr_Remain"));
  // The same order as in the join of GetFromClause. If the two differed, AcceptRow would have
  // tested the link to one warehouse and the line would be booked to another.
  int stock = SourceInt("iptr_StockKey");
  if (stock <= 0)
    stock = SourceInt("ipart_StockKey");
  if (stock <= 0)
    stock = StockKey;
  iqcSetKey(iqtr_StockKey, stock);
  const int minorUnit = SourceInt("iptr_MinorUnit");
  const Currency minorRemain = SourceAmount("iptr_MinorRemain");
  // The second unit and its amount are written together or not at all. If the minor remainder is
  // zero or below, the line carries only its main amount.
  if (minorUnit > 0 && minorRemain > Currency()) {
    iqtr_MinorUnit->SetAsInteger(minorUnit);
    iqtr_MinorAmount->SetAsCurrency(minorRemain);
  }
  if (const QString spec = SourceText("iptr_MatSpec"); iqtr_MatSpec && !spec.isEmpty())
    iqtr_MatSpec->SetAsString(spec);
  if (!DescTemplate.isEmpty() && iqtr_Desc)
    iqtr_Desc->SetAsString(QString(DescTemplate).replace(QLatin1Char('$'), SourceText("iptr_Desc")));
}

bool TInvQrtArtPreArtImporter::AskSource() {
  TDynamicCDS* header = Editor->DynCDS.get();
  TField* dateField = header->FindField(QStringLiteral("iqart_Date"));
  // A header without a date falls back to today, which then also decides the fiscal year offered.
  const TDateTime artDate = dateField && !dateField->IsNull() ? dateField->AsDateTime() : Date();
  const int dept = SheetFieldInt(header, "iqart_Dept");
  if (Mode == 0)
    return RunDialog<TInvQrtArtInvPreArtImportDlg>(
        [&](TInvQrtArtInvPreArtImportDlg* d) { d->Start(*this, artDate, dept); },
        [&](TInvQrtArtInvPreArtImportDlg* d) { d->Save(*this); });
  // The open, confirmed request lines of the year up to the sheet's date,
  // of the sheet's department and centre, with something left to take.
  TInvPreTransListParams p;
  if (TInvPreTransParams* f = p.Filter.get()) {
    const TSysInf& inf = AccCltApp()->SysInf();
    // The year is named by its first day.
    f->SingleFY = true;
    f->StDate = inf.GetFiscalYearStartOf(artDate);
    f->FYDate = f->StDate;
    f->FYLocked = true;
    f->EndDate = artDate;
    f->AllDepts = false;
    f->Dept = dept;
    QString center;
    // Start and end of the centre range get the same code, which narrows the list to that one
    // centre. Without a centre, or if its code is not found, the range stays open.
    if (InvCenterKey > 0 && AccCltApp()->GetInvCenterCode(InvCenterKey, center)) {
      f->ICStCode = center;
      f->ICEndCode = center;
    }
    f->States = 1;  // open
    f->ConfirmedCtrl = 1;
    f->HasRemain = true;
    f->LineIncQrtArts = true;
    f->TransKinds = iqcQrtKindBits();
  }
  // Drops the keys of an earlier choice, since GetWhereClause and SetParams use whatever the list
  // holds.
  ChosenKeys.clear();
  if (!TInvPreTransListCDSFrame::DoMultiSelect(&ChosenKeys, &p, false) || ChosenKeys.isEmpty())
    return false;
  // Each key becomes a bound parameter of one query, so their number is limited. The choice is
  // refused as a whole instead of being cut off silently.
  if (ChosenKeys.size() > MaxChosenLines)
    throw Exception(FormatV(iqcText(SQrtPreImportTooMany), MaxChosenLines));
  return true;
}

// Mode 1 shows how many lines were chosen, mode 0 the sheet and its line count. The count is taken
// before the tests of AcceptRow, so fewer lines may be imported. A request sheet without lines
// ends in an error before any question is asked.
bool TInvQrtArtPreArtImporter::Confirm() {
  QString params;
  if (Mode == 1) {
    params = FormatV(iqcText("تعداد رخدادهاي انتخاب شده: %d"), int(ChosenKeys.size()));
  } else {
    TReqQuery q(*AccCltApp(), QStringLiteral("Count(iptr_Key) from _InvPreTranses where iptr_InvPreArtKey = ?"),
                {qpInt(SourceKey)});
    const int count = q.HasRow() ? q.Int(0) : 0;
    if (count == 0)
      throw Exception(iqcText(SQrtPreImportEmptySheet));
    params = FormatV(iqcText("برگه درخواست: %s\rتعداد سطرهاي برگه: %d"), SheetText, count);
    if (!DescTemplate.isEmpty())
      params += QStringLiteral("\r\r") + FormatV(iqcText("شرح: %s"), DescTemplate);
  }
  // Warehouse and centre here are the fallbacks; request lines or sheets that name their own keep
  // them.
  params += QStringLiteral("\r\r") + FormatV(iqcText("انبار: %s"), RequireStocksDD().GetStockName(StockKey));
  QString center;
  if (InvCenterKey > 0)
    AccCltApp()->GetInvCenterName(InvCenterKey, center);
  params += QStringLiteral("\r\r") + FormatV(iqcText("مركز: %s"), center);
  const char* frame = Mode == 1
                          ? "درخواست فراخواني تعدادي رخداد درخواست با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟"
                          : "درخواست فراخواني سطرهاي يك برگه درخواست با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟";
  return ShowMessageDlg(FormatV(iqcText(frame), params), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Gives a paragraph for each reason that occurred, in the order of the table, which is not the
// order of the tests. The two wordings differ only in speaking of chosen lines or of the lines of
// a sheet.
QString TInvQrtArtPreArtImporter::Report() const {
  const bool lines = Mode == 1;
  const struct {
    int count;
    const char* chosen;  // mode 1
    const char* sheet;   // mode 0
  } parts[] = {
      {UnrelatedCount,
       "در %d رخداد درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. رخدادهاي حاوي اين كالاها فراخواني نشدند.",
       "در %d سطر برگه درخواست، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند."},
      {UnconfirmedCount, "%d رخداد درخواست تاييد نشدهاند. اين رخدادها فراخواني نشدند.",
       "%d سطر برگه درخواست هنوز تاييد نشدهاند. سطرهاي تاييد نشده فراخواني نشدند."},
      {ClosedCount, "%d رخداد درخواست خاتمه يافته يا لغو شدهاند. اين رخدادها فراخواني نشدند.",
       "%d سطر برگه درخواست خاتمه يافته يا لغو شدهاند. اين سطرها فراخواني نشدند."},
      {NoRemainCount, "%d رخداد درخواست فاقد مانده ميباشند. اين رخدادها فراخواني نشدند.",
       "%d سطر برگه درخواست فاقد مانده ميباشند. اين سطرها فراخواني نشدند."},
      {KindCount,
       "نوع رخداد %d رخداد درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. رخدادهاي مزبور فراخواني نشدند.",
       "نوع رخداد %d سطر برگه درخواست، از انواع رخداد قابل درج در برگه مقصد نميباشند. سطرهاي مزبور فراخواني نشدند."},
  };
  QString report;
  for (const auto& p : parts)
    if (p.count > 0)
      report += FormatV(iqcText(lines ? p.chosen : p.sheet), p.count) + QStringLiteral("\r\r");
  // Added only when rows were refused and none was accepted. If the query brought no rows at all,
  // the closing sentence with its count of 0 stands alone.
  if (!report.isEmpty() && AcceptedCount == 0)
    report += iqcText(lines ? "هيچيك از رخدادهاي انتخاب شده قابل فراخواني نيستند."
                            : "هيچيك از رخدادهاي برگه انتخاب شده قابل فراخواني نيستند.") +
              QStringLiteral("\r\r");
  return report + FormatV(iqcText("%d رخداد فراخواني شدند."), AcceptedCount);
}

void TInvQrtArtPreArtImporter::Finish() {
  // The counters can overlap, so their sum only tells whether anything was refused; it is no
  // number of lines. The report is shown after every completed run, as a warning if something was
  // left out.
  const bool skipped = UnrelatedCount + UnconfirmedCount + ClosedCount + NoRemainCount + KindCount > 0;
  ShowMessageDlg(Report(), skipped ? mtWarning : mtInformation, MsgBtn(mbOK));
}

VIVUR_DEFINE_CLASS(TInvQrtArtInvPreArtImportDlg, TForm, CreatableFactory<TInvQrtArtInvPreArtImportDlg>(),
                   [](TClassBuilder<TInvQrtArtInvPreArtImportDlg>& b) {
                     using D = TInvQrtArtInvPreArtImportDlg;
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("btn_SelectSheetClick", &D::btn_SelectSheetClick);
                   })

void TInvQrtArtInvPreArtImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 500, height = 230;
  SetDialogFrame(this, width, height);
  SetCaption(iqcText("فراخواني يک برگه درخواست"));
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 300, top + 4, 190);
  };
  lbl_Sheet = label("lbl_Sheet", "برگه درخواست: ", 10);
  edt_Sheet = PlaceControl<TEdit>(this, this, "edt_Sheet", 130, 10, 160, 24);
  // The text can come only from the picker, so it stays in step with SheetKey.
  edt_Sheet->SetReadOnly(true);
  btn_SelectSheet = PlaceControl<TBitBtn>(this, this, "btn_SelectSheet", 10, 10, 110, 24);
  btn_SelectSheet->SetCaption(iqcText("انتخاب برگه درخواست"));
  btn_SelectSheet->OnClick = [this](TObject* s) { btn_SelectSheetClick(s); };
  lbl_Stock = label("lbl_Stock", "انبار (براي درخواست هاي فاقد انبار)", 40);
  edt_StockCode = PlaceControl<TZfdNumEdit>(this, this, "edt_StockCode", 130, 40, 160, 24);
  edt_StockCode->SetFracCount(0);
  lbl_Center = label("lbl_Center", "مرکز (براي درخواستهاي فاقد مرکز)", 70);
  edt_CenterCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_CenterCode", 130, 70, 160, 24);
  lbl_Desc = label("lbl_Desc", "شرح: ", 100);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 100, 280, 24);
  // Ctrl+Enter in the description chooses the sheet too.
  edt_Desc->OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) {
    if (key == 13 && SheetShiftIs(shift, {ssCtrl})) {
      // Clearing the key marks the stroke as handled, so the Enter does not go on to its usual
      // effect in the dialog.
      key = 0;
      btn_SelectSheetClick(s);
    }
  };
  lbl_DescMsg = PlaceCaptioned<TLabel>(this, this, "lbl_DescMsg", "$ با شرح سطر درخواست جايگزين ميشود", 10, 128, 280);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// The date, department and centre code are kept because PresetSheetList needs them later, when the
// button is pressed. The centre code is stored apart from the edit box, so typing another fallback
// centre does not change which sheets are offered.
void TInvQrtArtInvPreArtImportDlg::Start(const TInvQrtArtPreArtImporter& importer, TDateTime artDate, int dept) {
  artDate_ = artDate;
  dept_ = dept;
  TAccCltApp* app = AccCltApp();
  int code = 0;
  if (importer.StockKey > 0 && app->GetStockCode(importer.StockKey, code))
    edt_StockCode->SetAsInteger(code);
  QString center;
  if (importer.InvCenterKey > 0)
    app->GetInvCenterCode(importer.InvCenterKey, center);
  headerCenterCode_ = center;
  edt_CenterCode->SetText(center);
  edt_Desc->SetText(importer.DescTemplate);
}

bool (*TInvQrtArtInvPreArtImportDlg::PickSheet)(const TInvPreArtListParams&, int&, QString&) =
    [](const TInvPreArtListParams& params, int& key, QString& text) {
      return SelectInvPreArtFromList(params, false, key, text);
    };

// The year is given by its first day and locked. Department and centre narrow the list only if the
// header has them; otherwise the defaults of the filter stay.
void TInvQrtArtInvPreArtImportDlg::PresetSheetList(TInvPreArtListParams& params) const {
  TInvPreArtsParams& f = *params.Filter;
  f.SingleFY = true;
  f.FYDate = AccCltApp()->SysInf().GetFiscalYearStartOf(artDate_);
  f.FYLocked = true;
  f.HideClosedArts = true;
  if (dept_ > 0) {
    f.AllDepts = false;
    f.Dept = dept_;
  }
  if (!headerCenterCode_.isEmpty())
    f.ICStCode = f.ICEndCode = headerCenterCode_;
}

void TInvQrtArtInvPreArtImportDlg::btn_SelectSheetClick(TObject*) {
  TInvPreArtListParams params;
  PresetSheetList(params);
  int key = 0;
  QString text;
  // A cancelled pick leaves the earlier sheet in place. Key and text are taken over together, as
  // the confirmation shows the text while the query uses the key.
  if (!PickSheet(params, key, text) || key <= 0)
    return;
  SheetKey = key;
  edt_Sheet->SetText(text);
}

// Cancelling is not checked. On OK the sheet is tested first, then the codes are turned into
// stockKey_ and centerKey_ for Save.
void TInvQrtArtInvPreArtImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    if (SheetKey <= 0)
      throw Exception(iqcText(SQrtPreImportNoSheet));
    int code = edt_StockCode->GetAsInteger();
    RequireStocksDD().ValidateStockCode(code, stockKey_);
    edt_StockCode->SetAsInteger(code);
    // As in the goods set dialog, the key is cleared before each attempt and an empty centre is
    // accepted. This dialog has no kind to choose, so -1 is passed where the other one gives the
    // side of its kind.
    centerKey_ = 0;
    QString center = edt_CenterCode->GetText().trimmed();
    if (!center.isEmpty()) {
      int level = 0;
      ValidateInvCenterCode(ICPickLeaf, centerKey_, level, center, -1, true);
      edt_CenterCode->SetText(center);
    }
  });
}

// Must follow a successful FormCloseQuery, which sets the two keys. StockKey also becomes P1 of
// the query, so it takes part in the link test for request lines without a warehouse of their own.
void TInvQrtArtInvPreArtImportDlg::Save(TInvQrtArtPreArtImporter& importer) const {
  importer.SourceKey = SheetKey;
  importer.StockKey = stockKey_;
  importer.InvCenterKey = centerKey_;
  importer.DescTemplate = edt_Desc->GetText();
  importer.SheetText = edt_Sheet->GetText();
}
