/*
 * Builds the pieces that report parameter objects share, as static helpers that keep no state. The
 * LIKE builders escape the given text, add their own wildcards and pass the result through
 * SqlText, so a caller hands in raw text, not text already quoted or escaped. The rest make
 * display texts, a progress window and a checked way to the application object.
 */
#include "ui/framework/VivURParams.h"

#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/framework/WaitForm.h"

#include <memory>

void TVivURParams::AddDataDefVirtualField(TDataDef* dataDef, const QString& caption, int contentId, bool visible,
                                          bool mainCurrBased, int tag, TDDFieldDataType dataType,
                                          TDDUsageCtrl usage) {
  dataDef->VirtualFields()->AddVirtualField(caption, contentId, usage, dataType, tag, mainCurrBased, visible);
}

QString TVivURParams::FormatArtNumDate(int num, bool isEnd, TDateTime date) {
  // The date counts only with a non-zero number; for 0 the answer is just the word that isEnd
  // picks.
  if (num != 0)
    return QStringLiteral("شماره %1 تاريخ %2").arg(num).arg(SolarDateText(date));
  return isEnd ? QStringLiteral("انتها") : QStringLiteral("ابتدا");
}

TWaitForm* TVivURParams::ShowTwoLineProgressForm(TComponent* owner) {
  auto* form = Create<TWaitForm>(owner);
  try {
    form->pnl_Mes1->SetVisible(true);
    form->pnl_Mes2->SetVisible(true);
    form->pnl_Guage1->SetVisible(true);
    form->pnl_Guage2->SetVisible(false);
    form->pnl_Bottom->SetVisible(true);
    // FitHeight adds up the visible panels, so it has to follow the SetVisible calls.
    form->FitHeight();
    form->Show();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

TAccCltApp& TVivURParams::App() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("The accounting application object is missing"));
  return *a;
}

QString TVivURParams::SqlDate(TDateTime date) { return DateLiteral(date); }

QString TVivURParams::SqlText(const QString& text) {
  // Both backends (and the definitions' SQL) quote alike.
  return DbDialect::forBackend(DbBackend::SQLite).quote(text);
}

namespace {

// The text with every LIKE wildcard and the escape itself escaped.
QString likeEscaped(const QString& text) {
  QString escaped;
  for (QChar c : text) {
    // The escape character is special too: otherwise a text ending in "\" would disarm the
    // wildcard the callers append. The text 5%_a becomes 5\%\_a.
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      escaped += QLatin1Char('\\');
    escaped += c;
  }
  return escaped;
}

}  // namespace

QString TVivURParams::SqlLikePrefix(const QString& column, const QString& prefix) {
  // Both values go in with one arg call, so a "%1" inside the text is not taken for a placeholder.
  return QStringLiteral("%1 like %2 escape '\\'").arg(column, SqlText(likeEscaped(prefix) + QLatin1Char('%')));
}

QString TVivURParams::SqlLikeContains(const QString& column, const QString& text) {
  return QStringLiteral("%1 like %2 escape '\\'")
      .arg(column, SqlText(QLatin1Char('%') + likeEscaped(text) + QLatin1Char('%')));
}

QString SolarDateText(TDateTime date) { return QChar(RLMChar) + SolarDateToStr(DateTimeToSolar(date)); }
