/*
 * Supports the balance reports in three ways: it marks sort fields as used in the select, runs the
 * wait window from reading to calculation, and manages the client index that orders the rows. The
 * window starts with its progress and stop parts disabled, and StartWaitCalc turns them on later.
 * The index has one fixed name, so each build drops the previous one first.
 */
#include "accounting/accounts/ui/RepFuncs.h"

#include "accounting/accounts/RepAmnt.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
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

// With all departments chosen the number is ignored and no name is looked up.
QString deptName(bool allDepts, int dept) { return allDepts ? QString() : OrvaCltApp()->GetDeptName(dept); }

}  // namespace

void UseSortFields(TDataSetDef* def, const TSortDef* sort) {
  for (int entry : sort->GetFieldList(def)) {
    // With SortDescending at 10000, entry 10003 marks the same field as entry 3, since direction
    // does not matter to the select.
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

void StartWaitCalc(TWaitForm* wait, const char* text, int count) {
  wait->lbl_Mes1->SetCaption(QString::fromUtf8(text).replace(QLatin1String("%d"), QString::number(count)));
  wait->pnl_Guage1->SetVisible(true);
  wait->pnl_Bottom->SetVisible(true);
  wait->lbl_Progress1->SetEnabled(true);
  wait->btn_Stop->SetEnabled(true);
  ProcessMessages();
}

QString AccDeptScopeText(bool allDepts, int dept, bool hideDeptFree) {
  return AccDeptScopeText(allDepts, deptName(allDepts, dept), hideDeptFree);
}

QString DetDeptScopeText(bool allDepts, int dept, bool hideDeptFree) {
  return DetDeptScopeText(allDepts, deptName(allDepts, dept), hideDeptFree);
}

void SetRepSortIndex(TClientDataSet* ds, TDataSetDef* def, const TSortDef* sort, const QString& first,
                     const QString& tail) {
  QString fields, desc;
  sort->AsIndexFieldNames(def, fields, desc);
  // With `first` det_HasRemain, a sort on det_Name and tail det_Code, the key is
  // det_HasRemain;det_Name;det_Code. An empty sort leaves just `first` and the tail.
  QStringList all{first};
  if (!fields.isEmpty())
    all << fields;
  // The code closes the order unless the sort already names it; a set's
  // order always does.
  if (!tail.endsWith(QLatin1String("_Code")) || !fields.contains(tail))
    all << tail;
  const QString joined = all.join(QLatin1Char(';'));
  // The old index has to go before AddIndex can reuse its name.
  DropRepSortIndex(ds);
  ds->AddIndex(QString::fromLatin1(RepIndexName), joined, ixCaseInsensitive, desc, joined);
  ds->SetIndexName(QString::fromLatin1(RepIndexName));
}

void DropRepSortIndex(TClientDataSet* ds) {
  const QString name = QString::fromLatin1(RepIndexName);
  // The index is deselected before it is deleted, as it may be the one in use. The delete itself
  // depends only on the index existing, so calling this with none is harmless.
  if (ds->IndexName().compare(name, Qt::CaseInsensitive) == 0)
    ds->SetIndexName(QString());
  if (ds->GetIndexNames().contains(name, Qt::CaseInsensitive))
    ds->DeleteIndex(name);
}

void SetDetBalanceSortIndex(TClientDataSet* ds, TDataSetDef* def, const TSortDef* sort, int kind) {
  const char* tail = kind == 5 ? "dcsl_Order" : kind == 4 ? "dsl_Order" : "det_Code";
  SetRepSortIndex(ds, def, sort, QStringLiteral("det_HasRemain"), QString::fromLatin1(tail));
}

QString DetBalanceSortCaption(TDataSetDef* def, int kind, const TSortDef* sort) {
  const QString caption = sort->AsCaptionStr(def);
  if (!caption.isEmpty())
    return caption;
  // With no sort fields the tail of SetDetBalanceSortIndex orders the rows, so the caption names
  // that tail and both must choose by the same kinds.
  return QString::fromUtf8(kind == 4 || kind == 5 ? "رديف سطرهاي مجموعه در زمان تعريف" : "كد تفصيلي");
}
