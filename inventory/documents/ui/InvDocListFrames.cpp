#include "inventory/documents/ui/InvDocListFrames.h"

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "controls/ZfdDBGrid.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"

namespace {

int idlInt(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

QList<int> InvListMarkedKeys(TZfdDBGrid* grid, TDataSet* ds, const char* keyName, const char* kindName,
                             QList<int>* kinds) {
  QList<int> keys;
  TBookmarkList* marks = grid->SelectedRows();
  if (marks->Count() == 0)
    return keys;
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  struct Restore {
    TDataSet* ds;
    TBookmark at;
    ~Restore() {
      ds->GotoBookmark(at);
      ds->EnableControls();
    }
  } restore{ds, here};
  for (ds->First(); !ds->Eof(); ds->Next())
    if (marks->Contains(ds->GetBookmark())) {
      keys << idlInt(ds, keyName);
      if (kinds && kindName)
        *kinds << idlInt(ds, kindName);
    }
  return keys;
}

bool InvListFrameKey(TPickListCDSFrame* f, unsigned short key) {
  enum : unsigned short { IdlVkReturn = 13, IdlVkEscape = 27 };
  if (key == IdlVkReturn)
    return f->ClickBarButton(f->tb_Master, f->SelectMode ? f->btn_Select : f->btn_View);
  if (key != IdlVkEscape)
    return false;
  if (f->dbg_List->SelectedRows()->Count() == 0) {
    if (f->SelectMode)
      f->SetModalResult(mrCancel);
    else
      f->btn_CloseClick(f);
  }
  return true;
}
