/*
 * Supplies the pieces that tree prints have in common: row margins, range titles, row conditions
 * for a query, answers to report variables and small page controls. The functions share no state
 * and do not call one another. A level bound of 0 or less is open in the title as in the
 * conditions, so the same pair of numbers can go to both.
 */
#include "ui/framework/TreePrnIndent.h"
#include "client/VQParams.h"
#include "controls/ZfdBaseEdit.h"

#include "core/DataDef.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>

double TreePrnMargin(int level, int startLevel, double indent) {
  const int base = startLevel > 0 ? startLevel : 1;
  // With start level 2 and indent 5, level 4 gives (4 - 2) * 5 + 1 = 11; levels above the start
  // are held at 1 instead of going negative.
  return std::max(0.0, (level - base) * indent) + 1;
}

QString TreePrnLevelsTitle(const QString& head, int stLevel, int endLevel) {
  auto u = [](const char* s) { return QString::fromUtf8(s); };
  if (stLevel > 0 && endLevel > 0)
    return Format(head + u(" - از سطح %d تا %d"), {stLevel, endLevel});
  if (stLevel > 0)
    return Format(head + u(" - از سطح %d به بعد"), {stLevel});
  if (endLevel > 0)
    return Format(head + u(" - تا سطح %d"), {endLevel});
  return head + u(" - تمام سطوح");
}

void GetPrnVarFromTemplate(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  auto* t = dynamic_cast<IPrnReportVars*>(AComp);
  // The climb begins with the sender itself and ends at the first component that answers; when
  // none does, VData keeps its value.
  for (auto* c = dynamic_cast<TComponent*>(Sender); !t && c; c = c->Owner())
    t = dynamic_cast<IPrnReportVars*>(c);
  if (t)
    t->GetReportVariable(VField->ContentId, VData);
}

void AddTreePrnRowsWhere(QString& where, const QString& prefix, bool tree, int stLevel, int endLevel, int listMode,
                         int level, bool withEarlier, const QString& stCode, const QString& endCode) {
  auto add = [&where](const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); };
  const QString lv = prefix + QStringLiteral("_Level"), leaf = prefix + QStringLiteral("_CDC = 0");
  if (tree) {
    if (stLevel > 0)
      add(QStringLiteral("%1 >= %2").arg(lv).arg(stLevel));
    if (endLevel > 0)
      add(QStringLiteral("%1 <= %2").arg(lv).arg(endLevel));
  } else if (listMode == 0) {
    add(leaf);
  } else if (withEarlier) {
    // For prefix "acc" and level 3 this reads (acc_Level = 3) or ((acc_Level < 3) and (acc_CDC =
    // 0)).
    add(QStringLiteral("(%1 = %2) or ((%1 < %2) and (%3))").arg(lv).arg(level).arg(leaf));
  } else {
    add(QStringLiteral("%1 = %2").arg(lv).arg(level));
  }
  const QString code = prefix + QStringLiteral("_Code");
  // The code range applies to the tree and the list alike, and both its ends are included.
  if (!stCode.isEmpty())
    add(code + QStringLiteral(" >= ") + TVivURParams::SqlText(stCode));
  if (!endCode.isEmpty())
    add(code + QStringLiteral(" <= ") + TVivURParams::SqlText(endCode));
}

TLabel* TreePrnLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left, int top,
                     int width) {
  auto* lb = PlaceControl<TLabel>(owner, parent, name, left, top, width, 20);
  lb->SetCaption(QString::fromUtf8(caption));
  return lb;
}

TZfdNumEdit* TreePrnNumEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int fracs) {
  auto* e = PlaceControl<TZfdNumEdit>(owner, parent, name, left, top, 70, 24);
  e->SetFracCount(fracs);
  return e;
}

TPanel* TreePrnPanel(TComponent* owner, TWinControl* parent, const char* name, int height) {
  auto* p = MakeControl<TPanel>(owner, parent, QString::fromLatin1(name));
  p->SetAlign(alTop);
  p->SetHeight(height);
  p->SetBevelOuter(bvNone);
  return p;
}
