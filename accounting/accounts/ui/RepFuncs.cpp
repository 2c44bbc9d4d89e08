#include "accounting/accounts/ui/RepFuncs.h"

#include "accounting/accounts/RepAmnt.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

namespace {

// The stoppable window with its progress and stop parts held back: reading
// from the server can be neither measured nor stopped.
TWaitForm* readingWait(TComponent* owner) {
  TWaitForm* w = ShowStoppableProgressForm(owner);
  w->lbl_Mes1->SetCaption(QString::fromUtf8(SServerReading));
  w->lbl_Progress1->SetEnabled(false);
  w->btn_Stop->SetEnabled(false);
  return w;
}

QString deptName(bool allDepts, int dept) { return allDepts ? QString() : OrvaCltApp()->GetDeptName(dept); }

}  // namespace

void UseSortFields(TDataSetDef* def, const TSortDef* sort) {
  for (int entry : sort->GetFieldList(def)) {
    QString name = def->Fields()->GetItem(entry >= SortDescending ? entry - SortDescending : entry)->FieldName;
    def->UseField(name, nullptr, QString());
  }
}

TWaitForm* ShowReadingWait(TMasterCDSFrame* frame) {
  TWaitForm* w = readingWait(frame);
  frame->SetTempCursor(crHourGlass);
  return w;
}

TWaitForm* ShowTemplateReadingWait(TPrnTemplate* tmpl) {
  TWaitForm* w = readingWait(tmpl);
  tmpl->SetTempCursor(crHourGlass);
  return w;
}

QString AccDeptScopeText(bool allDepts, int dept, bool hideDeptFree) {
  return AccDeptScopeText(allDepts, deptName(allDepts, dept), hideDeptFree);
}

QString DetDeptScopeText(bool allDepts, int dept, bool hideDeptFree) {
  return DetDeptScopeText(allDepts, deptName(allDepts, dept), hideDeptFree);
}
