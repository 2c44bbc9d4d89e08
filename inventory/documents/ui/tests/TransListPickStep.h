// The modal step of the inventory line list shown as a picker: the keys of
// its rows are recorded in their order and the row of `choose` (0: the
// first) is taken; the window is cancelled when it is not the list, when
// the row is missing, or when nothing was taken.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "platform/data/DataSet.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QList>

inline void PickInTransList(ModalSteps& steps, QList<int>& offered, int choose = 0) {
  steps.Then([&offered, choose](TCustomForm* form) {
    auto* window = dynamic_cast<TFloatChildForm*>(form);
    auto* list = window ? dynamic_cast<TInvTransListCDSFrame*>(window->Frame) : nullptr;
    if (list) {
      TDataSet* ds = list->DynCDS.get();
      for (ds->First(); !ds->Eof(); ds->Next())
        offered << SheetFieldInt(ds, "itr_Key");
      ds->First();
      if (choose <= 0 || ds->Locate(QStringLiteral("itr_Key"), choose))
        list->btn_SelectClick(nullptr);
    }
    if (form->ModalResult() == mrNone)
      form->SetModalResult(mrCancel);
  });
}
