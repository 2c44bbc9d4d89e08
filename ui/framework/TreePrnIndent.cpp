#include "ui/framework/TreePrnIndent.h"

#include "core/DataDef.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/ZpdLabel.h"

#include <algorithm>

double TreePrnMargin(int level, int startLevel, double indent) {
  const int base = startLevel > 0 ? startLevel : 1;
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
  for (auto* c = dynamic_cast<TComponent*>(Sender); !t && c; c = c->Owner())
    t = dynamic_cast<IPrnReportVars*>(c);
  if (t)
    t->GetReportVariable(VField->ContentId, VData);
}
