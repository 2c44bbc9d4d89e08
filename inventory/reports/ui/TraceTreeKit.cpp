/*
 * Builds the image list and jump menu for a trace-tree window, turns its key presses into clicks,
 * and opens the transaction report of one line. The builders create their objects under the
 * caller's owner, and no state is kept here between calls. HandleKey reaches the window through
 * the controls and the Close callback in TKeys, so a key runs the same handler as a click.
 * OpenLineReport is independent of these: it checks the user's right, fills the parameters, then
 * opens the goods or the centre report.
 */
#include "inventory/reports/ui/TraceTreeKit_p.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvTransFamily_p.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "inventory/reports/ui/InvTransTreeFrame.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/rtl/Exception.h"

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

namespace TraceTreeKit {

TImageList* MakeImages(TComponent* owner) {
  auto* images = Create<TImageList>(owner);
  images->SetName(QStringLiteral("imgl_Main"));
  // The order sets the image indexes used by the tools: SP_ArrowRight is 0, SP_BrowserReload 2.
  // Inserting in the middle shifts the later ones.
  for (QStyle::StandardPixmap sp :
       {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft, QStyle::SP_BrowserReload, QStyle::SP_FileIcon,
        QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowUp, QStyle::SP_FileDialogDetailedView})
    images->Add(QApplication::style()->standardIcon(sp).pixmap(16, 16));
  return images;
}

void MakeJumpMenu(TComponent* owner, TPopupMenu*& menu, TMenuItem*& jump, TMenuItem*& jumpNewFrame,
                  const std::function<void(TObject*)>& onClick) {
  menu = Create<TPopupMenu>(owner);
  menu->SetName(QStringLiteral("menu_Jump"));
  auto item = [&](const char* name, const char* caption, TShortCut shortCut) {
    auto* i = Create<TMenuItem>(owner);
    i->SetName(QString::fromLatin1(name));
    i->SetCaption(QString::fromUtf8(caption));
    i->SetShortCut(shortCut);
    // Both items get the same handler, so telling them apart is left to it.
    i->OnClick = onClick;
    menu->Items()->Add(i);
    return i;
  };
  jump = item("mi_Jump", "احضار درخت رخداد تحت مكاننما", scCtrl | QtKeyToVK(Qt::Key_Return));
  jumpNewFrame =
      item("mi_JumpNewFrame", "احضار درخت رخداد تحت مكاننما در يك پنجره جديد", scShift | QtKeyToVK(Qt::Key_Return));
}

void HandleKey(quint16& key, TShiftState shift, const TKeys& k) {
  if (key == 0)
    return;
  // Other bits in shift are ignored. The tests below want an exact match: Ctrl+Shift+Enter fits no
  // branch and key stays as it was.
  const unsigned mods = shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt));
  const bool enter = key == QtKeyToVK(Qt::Key_Return) || key == QtKeyToVK(Qt::Key_Enter);
  auto click = [&key](TToolButton* b) {
    if (b->Enabled())
      b->Click();
    // Cleared even when the button is disabled, so the key still counts as handled.
    key = 0;
  };
  if (mods == 0) {
    if (enter)
      click(k.View);
    else if (key == QtKeyToVK(Qt::Key_Escape)) {
      // Cleared first, so key is not touched once Close has run.
      key = 0;
      k.Close();
    } else if (key == QtKeyToVK(Qt::Key_F5))
      click(k.Refresh);
    else if (key == QtKeyToVK(Qt::Key_F6))
      click(k.Forward);
  } else if (mods == (1u << ssCtrl) && enter) {
    click(k.Jump);
  } else if (mods == (1u << ssShift) && enter) {
    key = 0;
    if (k.JumpNewFrame->Enabled())
      k.JumpNewFrame->Click();
  } else if (mods == (1u << ssShift) && key == QtKeyToVK(Qt::Key_F6)) {
    click(k.Back);
  }
}

}  // namespace TraceTreeKit

bool TraceTreeKit::OpenLineReport(bool byGoods, int aggKind, int key, int transKey, TDateTime lineDate) {
  if (key < 1)
    return false;
  TAccCltApp* app = AccCltApp();
  // A missing application object is an error; false is returned only for a key below 1.
  if (!app)
    throw Exception(QStringLiteral("Sys Error: a line's report needs the application object"));
  app->RequireRight(byGoods ? FacMatTrans : FacICTrans);
  // The line's fiscal year and the user's department choice; the line
  // shows as itself, not merged into the line it changes.
  TInvTransRepParams from;
  from.FYStart = app->SysInf().GetFiscalYearStartOf(lineDate);
  from.AllDepts = app->HasRight(OtherDeptsReportsFacility);
  // Dept is 0 when all departments are allowed, otherwise the user's own.
  from.Dept = from.AllDepts ? 0 : app->GetUserInf().Dept;
  TInvAggedTransParams trans;
  if (byGoods)
    InvTransFamily::FromEditor<TMatTransParams>(from, trans);
  else
    InvTransFamily::FromEditor<TICTransParams>(from, trans);
  // Set after FromEditor, so its values cannot turn merging back on.
  trans.MergeRets = trans.MergeAdjPrices = trans.MergeAdjAmounts = false;
  trans.PrePeriod = false;
  if (byGoods)
    OpenMatTransReport(key, aggKind, transKey, false, true, nullptr, &trans);
  else
    OpenICTransReport(key, aggKind, transKey, false, true, nullptr, &trans);
  return true;
}
