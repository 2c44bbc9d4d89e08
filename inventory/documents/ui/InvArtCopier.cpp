/*
 * Fills rows of the sheet editor's datasets from a source dataset, column by column, as the
 * target's definition allows. CopyArt runs the whole copy in a fixed order: SelectSource lets the
 * user pick a sheet, TConfirmInvArtCopyDlg::Execute writes the choices back into the copier, and
 * Copy opens a second dataset on the picked sheet and moves its parts over. The rows go through
 * CopyRows, which hands a row to iacCopyRow, which in turn calls CopyRows for the nested
 * definitions, so a line arrives with its details. SelectParams carries the picked key from the
 * first step to the last.
 */
#include "inventory/documents/ui/InvArtCopier.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

#include <vector>

VIVUR_DEFINE_CLASS(TConfirmInvArtCopyDlg, TForm, nullptr, [](TClassBuilder<TConfirmInvArtCopyDlg>&) {})

namespace {

bool iacIs(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Whether the definition's field is one a copy writes: a plain writable
// column of the row itself that is no key or order of the row, nor a value
// the server gives (a row's key or number). Hidden
// columns are copied too: the keys a line names (goods, warehouse,
// centre, account) are hidden, and they are what a copy carries, their
// validators bringing the joined columns.
bool iacCopies(const TDDField* fd, TDataSetDef* target) {
  // A definition field with no bound field has nowhere to put a value. iacCopyFields relies on
  // this test when it uses BoundField() without checking it again.
  TField* to = fd->BoundField();
  if (!to || fd->Kind() != dfkData || !fd->SQLExpr.isEmpty() || fd->ReadOnly || to->ReadOnly ||
      !fd->JoinTableName().isEmpty() || fd->IsAggregate || !fd->MasterFieldName.isEmpty() ||
      fd->AutoGenerateValue() != TAutoRefreshFlag::arNone || to->DataType() == TFieldType::ftDataSet)
    return false;
  // These keys and the line order belong to the new row, so copying them would tie it to the
  // source row's identity or place.
  for (const char* kept : {"tr_Order", "tr_ArtKey", "tr_Key", "itr_Key"})
    if (iacIs(fd->FieldName, kept))
      return false;
  // The extra lines of a transfer keep their place among their own.
  return !iacIs(fd->FieldName, "itr_Order") || iacIs(target->DSName, "XOTransesDS");
}

// Walks the target's fields, not the source's, so a source column that the target's definition
// does not know is ignored. The kind is read from the source row before the loop, so the price
// rule does not depend on whether itr_TransKind has been written to the target yet.
void iacCopyFields(TDataSet* source, TDataSetDef* target) {
  const int kind = SheetFieldInt(source, "itr_TransKind");
  TDDFields* fields = target->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    const TDDField* fd = fields->GetItem(i);
    if (!iacCopies(fd, target))
      continue;
    // A price the sheet computes is not carried over.
    if (iacIs(fd->FieldName, "itr_Price") && !InvKindTakesPrice(kind))
      continue;
    // A column that the source lacks or holds as null is passed over. The target keeps what it
    // already has there, such as a default set when the row was begun, instead of being
    // overwritten with null.
    TField* from = source->FindField(fd->FieldName);
    if (from && !from->IsNull())
      fd->BoundField()->SetValue(from->Value());
  }
}

// The nested dataset of the source row that the definition names.
TDataSet* iacNestedSource(TDataSet* source, const TDataSetDef* def) {
  // The cast yields null both when the source has no such field and when the field is not a nested
  // dataset; iacCopyRow then skips that detail.
  auto* f = dynamic_cast<TDataSetField*>(source->FindField(def->DSName));
  return f ? f->NestedDataSet() : nullptr;
}

// Whether a nested source row belongs to its master's current row by the
// definition's links (a field of the row naming its master's field): a
// nested dataset may show a row of another master row.
bool iacBelongs(TDataSet* source, TDataSetDef* target) {
  // A source that is no client dataset, or one without a master, has nothing to be compared with,
  // so its rows count as belonging.
  auto* nested = dynamic_cast<TClientDataSet*>(source);
  TClientDataSet* master = nested ? nested->MasterDataSet() : nullptr;
  if (!master)
    return true;
  TDDFields* fields = target->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    const TDDField* fd = fields->GetItem(i);
    if (fd->MasterFieldName.isEmpty())
      continue;
    TField* own = source->FindField(fd->FieldName);
    TField* link = master->FindField(fd->MasterFieldName);
    // One differing link is enough to reject the row: a link of 12 under a master row whose field
    // holds 15 returns false. A null or absent field on either side does not reject, and the next
    // link is tried.
    if (own && link && !own->IsNull() && !link->IsNull() && own->AsLargeInt() != link->AsLargeInt())
      return false;
  }
  return true;
}

// Writes one source row and then its details. With singleRow the target must already be in an
// inserted or edited row, because nothing is begun here; otherwise a new row is appended at the
// end.
void iacCopyRow(bool singleRow, TDataSet* source, TDataSetDef* target) {
  TClientDataSet* ds = target->BoundDataSet();
  if (!singleRow) {
    ds->Last();
    ds->Append();
  }
  iacCopyFields(source, target);
  // The row is posted before its details are added, so the nested rows are appended under a master
  // row that is already in the dataset.
  ds->Post();
  for (int i = 0; i < target->DetailCount(); ++i) {
    TDataSetDef* nested = target->GetDetailDef(i);
    // The estimate's counterparty is made again from the copied line.
    if (!nested->BoundDataSet() || iacIs(nested->DSName, "EstToRealOppTransDS"))
      continue;
    // Details are copied with singleRow false even when the line itself is a single row, so its
    // nested rows are appended one after another. No wait form is passed, which keeps the progress
    // count to the outer rows.
    if (TDataSet* from = iacNestedSource(source, nested))
      TInvArtCopier::CopyRows(false, from, nullptr, nested);
  }
}

}  // namespace

// Does nothing when the target has no dataset or the source is closed, so callers need not test
// for either. A failure inside a nested copy is asked about at that level first; the outer row
// sees it only if the user answers No, as an abort.
void TInvArtCopier::CopyRows(bool singleRow, TDataSet* source, TWaitForm* wait, TDataSetDef* target) {
  if (!target || !target->BoundDataSet() || !source || !source->Active())
    return;
  TClientDataSet* ds = target->BoundDataSet();
  // The test for effect kinds applies to the goods lines alone; in other datasets the kind read
  // from the row is not considered.
  const bool lines = iacIs(target->DSName, "InHandTransesDS");
  // Rows written by the copy are not the user's: a refused one goes
  // without the cancel question, and the grid repaints once at the end.
  if (!singleRow) {
    ds->DisableControls();
    source->First();
  }
  // Pairs with DisableControls above on each way out, including an abort. A single row leaves the
  // controls and the source's position untouched.
  Finally enable{[ds, singleRow] {
    if (!singleRow)
      ds->EnableControls();
  }};
  int done = 0;
  // A single row enters the loop whatever Eof says and returns after one pass, so the source's
  // cursor does not move.
  while (singleRow || !source->Eof()) {
    const int kind = SheetFieldInt(source, "itr_TransKind");
    // For example, a goods line of kind 43 is stepped over in a full copy, yet it still counts
    // towards the progress. In single-row mode the kind is not checked.
    const bool effect = lines && (kind == 43 || kind == 48 || kind == 51);
    if (singleRow || (!effect && iacBelongs(source, target))) {
      try {
        // EAbort is itself an Exception, so its handler has to stand first. Otherwise a silent
        // abort would turn into the question whether to go on.
        iacCopyRow(singleRow, source, target);
      } catch (const EAbort&) {
        // A new line the user is typing stays for him to correct.
        if (!singleRow)
          ds->Cancel();
        throw;
      } catch (const Exception& e) {
        if (singleRow)
          throw;
        // The refused row is dropped before the question is asked. If the user goes on, the next
        // Append starts from a settled dataset and does not try to post the bad row again.
        ds->Cancel();
        // The wait form is taken down while the question is open and put back afterwards,
        // whichever answer was given.
        if (wait)
          wait->Hide();
        const bool goOn = ShowMessageDlg(FormatV(u8(SInvCopyRowError), target->Desc, e.message()), mtWarning,
                                         MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
        if (wait)
          wait->Show();
        if (!goOn)
          Abort();
      }
    }
    if (singleRow)
      return;
    source->Next();
    if (wait) {
      // Skipped rows are counted too, so the count reaches RecordCount at the last row. Stop takes
      // effect between rows: the current row is finished, then Abort leaves the loop and the rows
      // already posted stay.
      ++done;
      if (wait->Cancelled())
        Abort();
      wait->SetProgress(source->RecordCount(), done);
      wait->repaint();
    }
  }
}

// ---- the whole copy ----

namespace {

// The source definition reads what the editor's reads: the same fields and
// join tables in use, over the nested definitions of the same names.
void iacCopyUsage(TDataSetDef* from, TDataSetDef* to) {
  // Usage is only switched on here, so a field already used in the target stays used. Nested
  // definitions are paired by name without regard to case, and one with no partner is passed over.
  if (!from || !to)
    return;
  TDDFields* fields = from->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    if (fields->GetItem(i)->Used())
      to->UseFieldByName(fields->GetItem(i)->FieldName, true);
  TDSDJoinTables* joins = from->JoinTables();
  for (int i = 0; i < joins->Count(); ++i)
    if (joins->GetItem(i)->Used())
      if (TDSDJoinTable* jt = to->FindJoinTable(joins->GetItem(i)->TableName))
        jt->SetUsed(true);
  for (int i = 0; i < from->DetailCount(); ++i) {
    TDataSetDef* nested = from->GetDetailDef(i);
    for (int j = 0; j < to->DetailCount(); ++j)
      if (iacIs(to->GetDetailDef(j)->DSName, nested->DSName.toLatin1().constData()))
        iacCopyUsage(nested, to->GetDetailDef(j));
  }
}

// The editor's datasets of the definition and its nested ones, each with
// its controls off until the copy ends.
void iacSuspend(TDataSetDef* def, std::vector<TClientDataSet*>& suspended) {
  if (!def)
    return;
  if (TClientDataSet* ds = def->BoundDataSet()) {
    ds->DisableControls();
    suspended.push_back(ds);
  }
  for (int i = 0; i < def->DetailCount(); ++i)
    iacSuspend(def->GetDetailDef(i), suspended);
}

// Accepts a null source or definition, unlike iacNestedSource, so Copy can pass the editor's
// DetDSD without testing it first.
TDataSet* iacNestedOf(TDataSet* source, TDataSetDef* def) {
  if (!source || !def)
    return nullptr;
  auto* f = dynamic_cast<TDataSetField*>(source->FindField(def->DSName));
  return f ? f->NestedDataSet() : nullptr;
}

// Turns a menu caption into plain text by removing the accelerator marks and a trailing shortcut
// in brackets. "&Copy (F5)" becomes "Copy (F5)", the bracket is found at 4, and "Copy" is
// returned. A caption that begins with the bracket is kept whole.
QString iacMenuCaption(TMenuItem* item) {
  QString c = item ? item->Caption() : QString();
  c.remove(QLatin1Char('&'));
  const int paren = c.indexOf(QStringLiteral(" ("));
  return paren > 0 ? c.left(paren) : c;
}

}  // namespace

TInvArtCopier::TInvArtCopier(TBaseInvArtCDSFrame* editor)
    : Editor(editor), SelectParams(std::make_unique<TInvArtSelectParams>()) {}

// Copy frees the form and clears the pointer itself. This covers an exception raised after the
// form is shown but before Copy has set up its own clean-up.
TInvArtCopier::~TInvArtCopier() {
  if (WaitForm)
    WaitForm->Free();
}

void TInvArtCopier::CopyArt(TBaseInvArtCDSFrame* editor) {
  if (!editor || editor->IsReadOnly())
    return;
  TInvArtCopier copier(editor);
  if (!copier.SelectSource())
    return;
  if (!TConfirmInvArtCopyDlg::Execute(copier))
    return;
  copier.Copy();
}

bool TInvArtCopier::SelectSource() {
  TInvArtSelectParams& p = *SelectParams;
  TOrvaCDS* head = Editor->DynCDS.get();
  p.SetArtKind(Editor->InvArtParams().KindKey);
  // The picker is narrowed to the sheet's department only when one is set; with 0 the picker's own
  // default stands.
  if (const int dept = SheetFieldInt(head, "art_Dept"); dept > 0) {
    p.AllDepts = false;
    p.Dept = dept;
  }
  const int cls = Editor->InvArtParams().Class;
  if (cls == 2 || cls == 4) {
    p.AllStocks = false;
    p.StockKey = SheetFieldInt(head, "iart_StockKey");
    p.FixedStock = true;
  }
  if (TField* date = SheetField(head, "art_Date"); date && !date->IsNull())
    p.ArtDate = date->AsDateTime();
  p.StartAtLast = true;
  const bool chosen = PickSheet ? PickSheet(p) : TInvArtSelectDlg::SelectInvArt(p);
  if (!chosen)
    return false;
  // Checked after the picker returns, because p.InvArtKey then holds the choice. It raises instead
  // of returning false, so the user gets a message and not what looks like a cancel.
  if (p.InvArtKey == SheetFieldInt(head, "iart_Key"))
    throw Exception(u8(SInvCopySelf));
  return true;
}

void TInvArtCopier::Copy() {
  WaitForm = ShowStoppableProgressForm(nullptr);
  WaitForm->lbl_Mes1->SetCaption(iacMenuCaption(Editor->mi_CopyArt));
  WaitForm->lbl_Mes2->SetCaption(u8(SInvCopyReadingSource));
  // Stop stays off while the source is read and the general counterparty is copied, since neither
  // step looks at Cancelled(). It is enabled just before the line copies, which do.
  WaitForm->btn_Stop->SetEnabled(false);
  WaitForm->repaint();
  TDynamicCDS* editorDS = Editor->DynCDS.get();
  SourceDS = std::make_unique<TDynamicCDS>();
  Finally done{[this] {
    SourceDS.reset();
    if (WaitForm)
      WaitForm->Free();
    WaitForm = nullptr;
  }};
  SourceDS->ProviderName = editorDS->ProviderName;
  SourceDS->AppServer = editorDS->AppServer;
  SourceDS->Host = editorDS->Host;
  SourceDS->SetDataDef(editorDS->DataDef());
  // -1 asks for the records in one packet, so the source is read in full before copying starts.
  SourceDS->PacketRecords = -1;
  editorDS->RegenerateXMLIfStale();
  TDataSetDef* header = editorDS->RuntimeDataDef()->_DataSetDef();
  // The fields in use must be marked before Open, because they decide what the source query
  // brings. A column left unmarked would not be there for iacCopyFields to find.
  iacCopyUsage(header, SourceDS->RuntimeDataDef()->_DataSetDef());
  SourceDS->SetWhereStr(QStringLiteral("iart_Key = %1").arg(SelectParams->InvArtKey));
  SourceDS->Open();

  // The copied rows keep their values: the price a line's parts come with
  // is the line's price.
  Editor->CopyingLines = true;
  std::vector<TClientDataSet*> suspended;
  // Declared after the clean-up of the source and after the vector, so it runs first: controls
  // come back on from the innermost dataset outwards, then the source is released.
  Finally resume{[this, &suspended] {
    for (auto it = suspended.rbegin(); it != suspended.rend(); ++it)
      (*it)->EnableControls();
    Editor->CopyingLines = false;
  }};
  iacSuspend(header, suspended);
  if (CopyDescs) {
    TOrvaCDS* head = Editor->DynCDS.get();
    // A header already being edited or inserted is left in that state; only a browsing one is put
    // into edit.
    if (head->State() == TDataSetState::dsBrowse)
      head->Edit();
    for (const char* n : {"art_Desc", "art_OtherDesc"})
      if (TField* to = SheetField(head, n))
        if (TField* from = SourceDS->FindField(QString::fromLatin1(n)))
          to->SetValue(from->Value());
  }
  if (CopyGenOpp && Editor->GenOppTransDSD && Editor->GenOppTransDSD->BoundDataSet()) {
    // The sheet's present general counterparty is removed first, so the copied one takes its place
    // and is not added beside it.
    Editor->mi_DelGenOppClick(nullptr);
    CopyRows(false, iacNestedOf(SourceDS.get(), Editor->GenOppTransDSD), nullptr, Editor->GenOppTransDSD);
  }
  WaitForm->btn_Stop->SetEnabled(true);
  if (CopyFreeLines && Editor->FreeOppTransesDSD && Editor->FreeOppTransesDSD->BoundDataSet())
    if (auto* free = dynamic_cast<TClientDataSet*>(iacNestedOf(SourceDS.get(), Editor->FreeOppTransesDSD))) {
      // tr_Order is not copied, so the sequence of the new rows comes from the sequence in which
      // they are appended. Sorting the source by it is what preserves the order.
      free->SetIndexFieldNames(QStringLiteral("tr_Order"));
      WaitForm->lbl_Mes2->SetCaption(u8(SInvCopyFreeLines));
      CopyRows(false, free, WaitForm, Editor->FreeOppTransesDSD);
    }
  if (auto* lines = dynamic_cast<TClientDataSet*>(iacNestedOf(SourceDS.get(), Editor->DetDSD))) {
    // Same reason as for the free lines: outside the extra lines of a transfer itr_Order is not
    // carried over, so the goods lines must be read in that order.
    lines->SetIndexFieldNames(QStringLiteral("itr_Order"));
    WaitForm->lbl_Mes2->SetCaption(u8(SInvCopyLines));
    CopyRows(false, lines, WaitForm, Editor->DetDSD);
  }
  // An empty address in the source leaves the editor's own address alone. When the editor's form
  // has no address field the user is told so, and the rest of the copy stands.
  if (TField* addr = SourceDS->FindField(QStringLiteral("iart_DelivAddr"));
      CopyDelivAddr && addr && !addr->AsString().isEmpty()) {
    TOrvaCDS* head = Editor->DynCDS.get();
    if (TField* to = SheetField(head, "iart_DelivAddr")) {
      if (head->State() == TDataSetState::dsBrowse)
        head->Edit();
      to->SetAsString(addr->AsString());
    } else {
      ShowMessageDlg(u8(SInvCopyNoDelivAddr), mtInformation, MsgBtn(mbOK));
    }
  }
}

// ---- TConfirmInvArtCopyDlg ----

namespace {

constexpr int kIacWidth = 440, kIacHeight = 300;

// Lays out one right-to-left row: the caption takes 290 to 430 and the value 10 to 280, which
// leaves a gap of 10 between them in a form 440 wide. Returns the value label for LoadFrom to
// fill.
TLabel* iacRow(TForm* f, const char* name, const char* caption, int top) {
  PlaceCaptioned<TLabel>(f, f, (QByteArray(name) + "_C").constData(), caption, kIacWidth - 150, top, 140);
  return PlaceControl<TLabel>(f, f, name, 10, top, kIacWidth - 170, 20);
}

// Gives 0 when there is no application object or the query returns no row, so the dialog can still
// be shown.
int iacCount(const char* sql, int sheetKey) {
  TAccCltApp* a = AccCltApp();
  if (!a)
    return 0;
  TReqQuery q(*a, QString::fromLatin1(sql), {qpInt(sheetKey)});
  return q.HasRow() ? q.Int(0) : 0;
}

}  // namespace

void TConfirmInvArtCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kIacWidth, kIacHeight);
  SetPosition(poMainFormCenter);
  SetText(u8(SConfirmInvArtCopyCaption));
  PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني (كپي) برگه با مشخصات زير:", 10, 8, kIacWidth - 20);
  lbl_InvArtNum = iacRow(this, "lbl_InvArtNum", "شماره سري برگه: ", 34);
  lbl_InvArtDate = iacRow(this, "lbl_InvArtDate", "تاريخ برگه: ", 58);
  lbl_InvArtDesc = iacRow(this, "lbl_InvArtDesc", "شرح عمومي: ", 82);
  lbl_TransCount = iacRow(this, "lbl_TransCount", "تعداد سطرها: ", 106);
  lbl_FreeTransCount = iacRow(this, "lbl_FreeTransCount", "تعداد سطرهاي آزاد: ", 130);
  cb_CopyInvArtDesc =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyInvArtDesc", "شرح عمومي برگه كپي شود", 10, 160, kIacWidth - 20);
  cb_CopyGenOpp =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyGenOpp", "طرف حساب عمومي برگه كپي شود", 10, 184, kIacWidth - 20);
  cb_CopyFreeOpp =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyFreeOpp", "سطرهاي آزاد برگه كپي شوند", 10, 208, kIacWidth - 20);
  cb_CopyDelivAddr =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 232, kIacWidth - 20);
  AddOkCancel(this, kIacWidth, kIacHeight, btn_OK, btn_Cancel);
}

void TConfirmInvArtCopyDlg::LoadFrom(const TInvArtCopier& c) {
  const TInvArtSelectParams& p = *c.SelectParams;
  // Both counts are for display; Copy does not use them. Goods lines are those with no
  // itr_OppRefKey, and free lines are the sheet's entries with no tr_InvKind.
  const int lines = iacCount(
      "count(itr_Key) from _InvArts inner join _Arts on iart_ArtKey = art_Key inner join _InvTranses on itr_ArtKey = "
      "art_Key inner join _Transes on (tr_Key = itr_TransKey) where (iart_Key = ?) and (itr_OppRefKey is null)",
      p.InvArtKey);
  const int free = iacCount(
      "count(tr_Key) from _InvArts inner join _Arts on iart_ArtKey = art_Key inner join _Transes on tr_OrgArtKey = "
      "art_Key where (iart_Key = ?) and (tr_InvKind is null)",
      p.InvArtKey);
  lbl_InvArtNum->SetCaption(p.GetSeriesNumText());
  lbl_InvArtDate->SetCaption(p.ArtDate != 0 ? SolarDateToStr(DateTimeToSolar(p.ArtDate)) : QString());
  lbl_InvArtDesc->SetCaption(p.ArtDesc);
  lbl_TransCount->SetCaption(QString::number(lines));
  lbl_FreeTransCount->SetCaption(QString::number(free));
  // A sheet without a description gets this box disabled and unchecked, whatever CopyDescs holds.
  cb_CopyInvArtDesc->SetEnabled(!p.ArtDesc.isEmpty());
  cb_CopyInvArtDesc->SetChecked(!p.ArtDesc.isEmpty() && c.CopyDescs);
  cb_CopyGenOpp->SetChecked(c.CopyGenOpp);
  cb_CopyFreeOpp->SetChecked(c.CopyFreeLines);
  cb_CopyDelivAddr->SetChecked(c.CopyDelivAddr);
}

// The first function fills the dialog from the copier before it is shown, the second takes the
// choices back. The description choice also requires the box to be enabled, so an empty source
// description cannot replace the one in the editor.
bool TConfirmInvArtCopyDlg::Execute(TInvArtCopier& copier) {
  return RunDialog<TConfirmInvArtCopyDlg>([&](TConfirmInvArtCopyDlg* d) { d->LoadFrom(copier); },
                                          [&](TConfirmInvArtCopyDlg* d) {
                                            copier.CopyDescs =
                                                d->cb_CopyInvArtDesc->Enabled() && d->cb_CopyInvArtDesc->Checked();
                                            copier.CopyGenOpp = d->cb_CopyGenOpp->Checked();
                                            copier.CopyFreeLines = d->cb_CopyFreeOpp->Checked();
                                            copier.CopyDelivAddr = d->cb_CopyDelivAddr->Checked();
                                          });
}
