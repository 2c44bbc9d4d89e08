// The breakdown items of the report menus captioned with the concepts of
// detail levels: each call sets every such caption afresh, so that nothing
// of the previous account stays.
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/CptsDefDlg.h"
#include "client/TBLCptDef.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"

namespace {

// The concept that `level` carries under the pattern, or null.
const TTBLCpt* conceptOf(const TTBLCptDef* def, const TTBLDetCptPat* pat, int level) {
  // Null means no concept is known, and the callers then fall back to a caption with the bare
  // level number.
  if (!def || !pat)
    return nullptr;
  const int num = pat->GetCptNum(level);
  return num > 0 ? def->DetCpts()->FindByNum(num) : nullptr;
}

const TTBLDetCptPat* patternOf(const TTBLCptDef* def, const QString& accCode) {
  return def ? def->DetCptPats()->FindPat(accCode) : nullptr;
}

// The level of a breakdown item's name after its prefix; 0 for none.
int levelAfter(const QString& name, const char* prefix) {
  // The rest of the name must be a whole number: "mi_AccDet_3" gives 3, while "mi_AccDet_3x" gives
  // 0.
  const QString p = QString::fromLatin1(prefix);
  if (!name.startsWith(p, Qt::CaseInsensitive))
    return 0;
  bool ok = false;
  const int n = name.mid(p.size()).toInt(&ok);
  return ok ? n : 0;
}

// Walks the menu tree depth first. Items whose names match neither prefix keep their captions, but
// their children are still visited.
void captionItems(const TTBLCptDef* def, const TTBLDetCptPat* pat, TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    const int totals = levelAfter(item->Name(), "mi_AccDet_");
    const int grouped = levelAfter(item->Name(), "mi_AccTransDet_");
    // Neither prefix begins with the other, so at most one of the two numbers is nonzero for an
    // item.
    const int n = totals > 0 ? totals : grouped;
    if (n > 0) {
      const TTBLCpt* c = conceptOf(def, pat, n);
      if (totals > 0)
        item->SetCaption(c ? FormatV(u("تفكيك حساب به %s (تفصيلي %d - سرجمع)"), c->Desc, n)
                           : FormatV(u("تفكيك حساب به تفصيلي %d (سرجمع)"), n));
      else
        item->SetCaption(c ? FormatV(u("تفكيك حساب به %s (تفصيلي %d - گروهبندي شده)"), c->Desc, n)
                           : FormatV(u("تفكيك حساب به تفصيلي %d (گروهبندي شده)"), n));
    }
    // Runs for matched and unmatched items alike, so nested breakdown items are captioned at every
    // depth.
    captionItems(def, pat, item);
  }
}

}  // namespace

void TTBLCptDef::CaptionBreakdownMenu(const TTBLCptDef* def, const QString& accCode, TPopupMenu* menu) {
  captionItems(def, patternOf(def, accCode), menu->Items());
}

// Unlike the whole-menu version, this takes the level from each child's Tag instead of its name,
// and does not go below the direct children. Children with a Tag of 0 or less are left alone.
void TTBLCptDef::CaptionBreakdownSubMenu(const TTBLCptDef* def, const QString& accCode, TMenuItem* item) {
  const TTBLDetCptPat* pat = patternOf(def, accCode);
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* child = item->Items(i);
    const int n = child->Tag;
    if (n <= 0)
      continue;
    const TTBLCpt* c = conceptOf(def, pat, n);
    child->SetCaption(c ? FormatV(u("%s (تفصيلي %d)"), c->Desc, n) : FormatV(u("تفصيلي %d"), n));
  }
}

void RegisterBalanceMenuConcepts() {
  // The application is looked up when the captioner runs, not at registration, so registering
  // early is possible. Without an application the captions stay unchanged.
  RegisterBalanceMenuCaptioner([](const QString& accCode, TPopupMenu* menu) {
    if (TAccCltApp* a = AccCltApp())
      TTBLCptDef::CaptionBreakdownMenu(a->TBLCptDef(), accCode, menu);
  });
}
