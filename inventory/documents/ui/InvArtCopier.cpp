#include "inventory/documents/ui/InvArtCopier.h"

#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/WaitForm.h"

namespace {

bool iacIs(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Whether the definition's field is one a copy writes: a plain writable
// column of the row itself that is no key or order of the row. Hidden
// columns are copied too: the keys a line names (goods, warehouse,
// centre, account) are hidden, and they are what a copy carries, their
// validators bringing the joined columns.
bool iacCopies(const TDDField* fd, TDataSetDef* target) {
  TField* to = fd->BoundField();
  if (!to || fd->Kind() != dfkData || !fd->SQLExpr.isEmpty() || fd->ReadOnly || to->ReadOnly ||
      !fd->JoinTableName().isEmpty() || fd->IsAggregate || !fd->MasterFieldName.isEmpty() ||
      fd->AutoGenerateValue() == TAutoRefreshFlag::arAutoInc || to->DataType() == TFieldType::ftDataSet)
    return false;
  for (const char* kept : {"tr_Order", "tr_ArtKey", "tr_Key", "itr_Key"})
    if (iacIs(fd->FieldName, kept))
      return false;
  // The extra lines of a transfer keep their place among their own.
  return !iacIs(fd->FieldName, "itr_Order") || iacIs(target->DSName, "XOTransesDS");
}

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
    TField* from = source->FindField(fd->FieldName);
    if (from && !from->IsNull())
      fd->BoundField()->SetValue(from->Value());
  }
}

// The nested dataset of the source row that the definition names.
TDataSet* iacNestedSource(TDataSet* source, const TDataSetDef* def) {
  auto* f = dynamic_cast<TDataSetField*>(source->FindField(def->DSName));
  return f ? f->NestedDataSet() : nullptr;
}

void iacCopyRow(bool singleRow, TDataSet* source, TDataSetDef* target) {
  TClientDataSet* ds = target->BoundDataSet();
  if (!singleRow) {
    ds->Last();
    ds->Append();
  }
  iacCopyFields(source, target);
  ds->Post();
  for (int i = 0; i < target->DetailCount(); ++i) {
    TDataSetDef* nested = target->GetDetailDef(i);
    // The estimate's counterparty is made again from the copied line.
    if (!nested->BoundDataSet() || iacIs(nested->DSName, "EstToRealOppTransDS"))
      continue;
    if (TDataSet* from = iacNestedSource(source, nested))
      TInvArtCopier::CopyRows(false, from, nullptr, nested);
  }
}

}  // namespace

void TInvArtCopier::CopyRows(bool singleRow, TDataSet* source, TWaitForm* wait, TDataSetDef* target) {
  if (!target || !target->BoundDataSet() || !source || !source->Active())
    return;
  TClientDataSet* ds = target->BoundDataSet();
  const bool lines = iacIs(target->DSName, "InHandTransesDS");
  // Rows written by the copy are not the user's: a refused one goes
  // without the cancel question, and the grid repaints once at the end.
  if (!singleRow) {
    ds->DisableControls();
    source->First();
  }
  Finally enable{[ds, singleRow] {
    if (!singleRow)
      ds->EnableControls();
  }};
  int done = 0;
  while (singleRow || !source->Eof()) {
    const int kind = SheetFieldInt(source, "itr_TransKind");
    const bool effect = lines && (kind == 43 || kind == 48 || kind == 51);
    if (singleRow || !effect) {
      try {
        iacCopyRow(singleRow, source, target);
      } catch (const EAbort&) {
        // A new line the user is typing stays for him to correct.
        if (!singleRow)
          ds->Cancel();
        throw;
      } catch (const Exception& e) {
        if (singleRow)
          throw;
        ds->Cancel();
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
      ++done;
      if (wait->Cancelled())
        Abort();
      wait->SetProgress(source->RecordCount(), done);
      wait->repaint();
    }
  }
}
