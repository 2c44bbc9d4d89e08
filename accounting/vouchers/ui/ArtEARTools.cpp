// The voucher editor's exchange-file commands: saving the voucher or its
// marked lines to an exchange file (on the save menu, facility 135) and
// appending the lines of an exchange file or of an older system's .EAR
// file to the voucher being edited.
#include "accounting/vouchers/ui/ArtEAR.h"
#include "accounting/vouchers/ui/ArtKDMImport.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

namespace {

// Both save commands check this right on the click itself; updateEARTools does not look at it, so
// the save items may be enabled for a user who lacks it.
constexpr int FacSaveEAR = 135;

}  // namespace

// The two save items are made when the editor has a SaveMenu, the button when it has tb_Detail.
// Where either is missing the members are not set here, which is why updateEARTools tests each
// pointer before use.
void TUpdateArtFrame::createEARTools() {
  // Appends one item to the given menu and returns it; a null click, as the separator passes,
  // leaves the item without an action.
  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    mi->OnClick = std::move(click);
    menu->Items()->Add(mi);
    return mi;
  };
  if (SaveMenu) {
    item(SaveMenu, "mi_SaveEARLine", "-", nullptr);
    mi_SaveEAR =
        item(SaveMenu, "mi_SaveEAR", "ذخيره سند در فايل \"وارده VQ\"", [this](TObject* s) { mi_SaveEARClick(s); });
    mi_SaveSelectedEAR = item(SaveMenu, "mi_SaveSelectedEAR", "ذخيره سطرهاي علامتگذاري شده در فايل \"وارده VQ\"",
                              [this](TObject* s) { mi_SaveSelectedEARClick(s); });
  }
  ImportEARMenu = Create<TPopupMenu>(this);
  ImportEARMenu->SetName(QStringLiteral("ImportEARMenu"));
  mi_ImportVQEArt = item(ImportEARMenu, "mi_ImportVQEArt", "فراخواني فايل \"وارده VQ\"",
                         [this](TObject* s) { mi_ImportVQEArtClick(s); });
  mi_ImportKDMEArt = item(ImportEARMenu, "mi_ImportKDMEArt", "فراخواني سند وارده KDM",
                          [this](TObject* s) { mi_ImportKDMEArtClick(s); });
  if (tb_Detail) {
    btn_ImportEAR = addButton(tb_Detail, "btn_ImportEAR", u("فراخواني فايل وارده"));
    btn_ImportEAR->SetStyle(tbsDropDown);
    btn_ImportEAR->SetDropdownMenu(ImportEARMenu);
    // A click on the button itself runs the VQ import; the KDM import is reached through the
    // drop-down part.
    btn_ImportEAR->OnClick = [this](TObject* s) { mi_ImportVQEArtClick(s); };
  }
}

// Takes the number of marked lines: 0 disables the marked-lines save, 1 or more enables it. Both
// imports and their button follow the editing state, as they append to the voucher.
void TUpdateArtFrame::updateEARTools(int marked) {
  if (mi_SaveSelectedEAR)
    mi_SaveSelectedEAR->SetEnabled(marked > 0);
  const bool editing = Editing();
  for (TMenuItem* mi : {mi_ImportVQEArt, mi_ImportKDMEArt})
    if (mi)
      mi->SetEnabled(editing);
  if (btn_ImportEAR)
    btn_ImportEAR->SetEnabled(editing);
}

void TUpdateArtFrame::mi_SaveEARClick(TObject*) {
  CheckRight(FacSaveEAR);
  // Must come before the saver, which walks the lines the editor holds.
  LoadAllLines();
  TArtEARSaver(this).SaveToFile();
}

void TUpdateArtFrame::mi_SaveSelectedEARClick(TObject*) {
  CheckRight(FacSaveEAR);
  TArtSelectedEARSaver(this).SaveToFile();
}

void TUpdateArtFrame::mi_ImportVQEArtClick(TObject*) {
  // Tested again here because the enabled state is as old as the last updateEARTools call.
  if (!Editing())
    return;
  TArtEARImporter(this, mi_ImportVQEArt ? mi_ImportVQEArt->Caption() : QString()).ImportFromFile();
}

void TUpdateArtFrame::mi_ImportKDMEArtClick(TObject*) {
  if (!Editing())
    return;
  TArtKDMEARImporter(this).Execute();
}
