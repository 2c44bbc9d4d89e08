/*
 * Builds a drop-down button with four export commands and passes each click to one registered
 * runner. The runner lives in a single slot shared by all screens; the commands only tell it the
 * kind, whether all rows are meant, and the frame. Build must come before UpdateCaptions has any
 * effect, and both set the button's visibility from the slot.
 */
#include "payroll/screens/ui/WExportCommands.h"

#include "payroll/screens/ui/WRepCDSFrame.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

namespace {

TWExportRunner& wexpRunnerSlot() {
  static TWExportRunner runner;
  return runner;
}

QString wecText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

void SetWExportRunner(TWExportRunner runner) { wexpRunnerSlot() = std::move(runner); }
const TWExportRunner& WExportRunner() { return wexpRunnerSlot(); }

void TWExportCommands::Build(TWRepCDSFrame* frame, TToolBar* bar, int dbfKind) {
  ExportMenu = Create<TPopupMenu>(frame);
  ExportMenu->SetName(QStringLiteral("ExportMenu"));
  auto item = [&](const char* name, const char* caption, int kind, bool all) {
    auto* mi = Create<TMenuItem>(frame);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wecText(caption));
    // The slot is read at click time, so a runner registered or withdrawn after Build is
    // respected.
    mi->OnClick = [frame, kind, all](TObject*) {
      if (const TWExportRunner& run = WExportRunner())
        run(kind, all, frame);
    };
    ExportMenu->Items()->Add(mi);
    return mi;
  };
  mi_WExpDBF = item("mi_WExpDBF", "صدور اطلاعات رکورد تحت مکان نما به فايل DBF", dbfKind, false);
  mi_WExpDBFAll = item("mi_WExpDBFAll", "صدور اطلاعات همه رکوردها به فايل DBF", dbfKind, true);
  mi_WExpTxt = item("mi_WExpTxt", "صدور اطلاعات رکورد تحت مکان نما به فايل Text", dbfKind + 1, false);
  mi_WExpTxtAll = item("mi_WExpTxtAll", "صدور اطلاعات همه رکوردها به فايل Text", dbfKind + 1, true);
  btn_WExp = Create<TToolButton>(frame);
  btn_WExp->SetName(QStringLiteral("btn_WExp"));
  btn_WExp->SetParent(bar);
  btn_WExp->SetStyle(tbsDropDown);
  btn_WExp->SetDropdownMenu(ExportMenu);
  btn_WExp->SetHint(wecText("صدور اطلاعات به فایل DBF یا Text"));
  // The handler keeps this, so the TWExportCommands object must stay in place as long as the
  // button can be clicked.
  btn_WExp->OnClick = [this](TObject*) { btn_WExp->DropDown(); };
  btn_WExp->SetVisible(bool(WExportRunner()));
}

void TWExportCommands::UpdateCaptions(int marked) {
  if (!mi_WExpDBF)
    return;
  // Checked again at each update, so the button appears once a runner is registered after Build.
  btn_WExp->SetVisible(bool(WExportRunner()));
  if (marked > 0) {
    mi_WExpDBF->SetCaption(FormatV(wecText("صدور اطلاعات %d رکورد انتخاب شده به فايل DBF"), marked));
    mi_WExpTxt->SetCaption(FormatV(wecText("صدور اطلاعات %d رکورد انتخاب شده به فايل Text"), marked));
  } else {
    mi_WExpDBF->SetCaption(wecText("صدور اطلاعات رکورد تحت مکان نما به فايل DBF"));
    mi_WExpTxt->SetCaption(wecText("صدور اطلاعات رکورد تحت مکان نما به فايل Text"));
  }
}
