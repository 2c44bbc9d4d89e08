#include "treasury/reconciliation/ui/ReconUi_p.h"

#include "controls/OrvaFormatter.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

#include <QStringList>

namespace reconui {

TToolButton* AddButton(TComponent* owner, TToolBar* bar, const char* name, const char* hint,
                       std::function<void()> click) {
  if (!bar)
    return nullptr;
  auto* b = Create<TToolButton>(owner);
  b->SetName(QString::fromLatin1(name));
  b->SetHint(u(hint));
  b->SetParent(bar);
  b->OnClick = [click = std::move(click)](TObject*) { click(); };
  return b;
}

TMenuItem* AddItem(TComponent* owner, TPopupMenu* menu, TMenuItem* parent, const char* name, const QString& caption,
                   const char* shortCut, std::function<void()> click) {
  auto* mi = Create<TMenuItem>(owner);
  mi->SetName(QString::fromLatin1(name));
  mi->SetCaption(caption);
  if (shortCut)
    mi->SetShortCut(TextToShortCut(QString::fromLatin1(shortCut)));
  if (click)
    mi->OnClick = [click = std::move(click)](TObject*) { click(); };
  (parent ? parent : menu->Items())->Add(mi);
  return mi;
}

QString MoneyText(Currency value, int decimals) {
  QString text;
  FormatFeeValue(decimals, dsNeutral, text, value);
  text.remove(QChar(0x1F));
  return text;
}

QString SelectionTail(const QStringList& parts) {
  return parts.isEmpty() ? QString() : QStringLiteral("  (") + parts.join(QStringLiteral(" - ")) + QLatin1Char(')');
}

}  // namespace reconui
